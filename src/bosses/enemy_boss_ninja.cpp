/*
 * Runs a walking minion that sets out toward the hero's side, chases the hero once seen and
 * strikes up close. While the game is playing, Update does the idle wait or the walk; Attack waits
 * for the animation to call EndAnimationAttack. EnemyChangeStatus switches the status and the
 * animator flags but leaves alone the timer that Idle and Move share. Each walking step moves
 * first and scans last, so a newly seen hero is chased from the next step. Damage counts only
 * during play, and a minion out of health is switched off.
 */
#include "bosses/enemy_boss_ninja.h"

#include "bosses/boss_ninja_attack_near.h"
#include "bosses/script_boss_base.h"
#include "core/game_playing.h"
#include "heroes/character_collision.h"
#include "heroes/player_manager.h"
#include "platform/anim/animator.h"
#include "platform/core/codec.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/physics/collision_2d.h"
#include "platform/render/sprite_renderer.h"

HT_DEFINE_COMPONENT(EnemyBossNinja)

void EnemyBossNinja::Describe(engine::TypeBuilder<EnemyBossNinja>& t) {
  t.Field("_hp", &EnemyBossNinja::_hp)
      .Field("_damageCollision", &EnemyBossNinja::_damageCollision)
      .Field("_eventDie", &EnemyBossNinja::_eventDie)
      .Field("_speedMoveChase", &EnemyBossNinja::_speedMoveChase)
      .Field("_speedMoveFree", &EnemyBossNinja::_speedMoveFree)
      .Field("_meleeRange", &EnemyBossNinja::_meleeRange)
      .Field("_viewDistance", &EnemyBossNinja::_viewDistance)
      .Field("_viewDirection", &EnemyBossNinja::_viewDirection)
      .Field("_viewFov", &EnemyBossNinja::_viewFov)
      .Field("_timeWaitNextStatus", &EnemyBossNinja::_timeWaitNextStatus)
      .Field("_timeBeforeTargetLost", &EnemyBossNinja::_timeBeforeTargetLost)
      .Field("_scriptDamageNear", &EnemyBossNinja::_scriptDamageNear)
      .Field("_eventAttackNear", &EnemyBossNinja::_eventAttackNear)
      .Field("_spriteRenderer", &EnemyBossNinja::_spriteRenderer)
      .Field("_enemyStatus", &EnemyBossNinja::_enemyStatus)
      .Field("_localTarget", &EnemyBossNinja::_localTarget)
      .Field("_nextMovement", &EnemyBossNinja::_nextMovement)
      .Field("_timeWaitNextStatusCurrent", &EnemyBossNinja::_timeWaitNextStatusCurrent)
      .Field("_timeWaitStatusCurrent", &EnemyBossNinja::_timeWaitStatusCurrent)
      .Field("_timeBeforeTargetLostCurrent", &EnemyBossNinja::_timeBeforeTargetLostCurrent)
      .Field("_isTargetPlayer", &EnemyBossNinja::_isTargetPlayer)
      .Field("_localOriginCheck", &EnemyBossNinja::_localOriginCheck)
      .Field("_rotationCharacterCurrent", &EnemyBossNinja::_rotationCharacterCurrent)
      .Method("CharacterStartAttackNear", &EnemyBossNinja::CharacterStartAttackNear)
      .Method("CharacterEndAttackNear", &EnemyBossNinja::CharacterEndAttackNear)
      .Method("EndAnimationAttack", &EnemyBossNinja::EndAnimationAttack);
}

void EnemyBossNinja::Awake() {
  if (auto* c = GetComponent<CharacterCollision>()) _characterCollision = c->handle<CharacterCollision>();
  if (auto* a = GetComponent<engine::Animator>()) _animator = a->handle<engine::Animator>();
}

void EnemyBossNinja::Start() { EnemyChangeStatus(Enum::EnemyStatus::Idle); }

void EnemyBossNinja::Update() {
  if (!IsGamePlaying()) return;
  if (_enemyStatus == Enum::EnemyStatus::Idle) {
    StayStatusIdle();
  } else if (_enemyStatus == Enum::EnemyStatus::Move) {
    StayStatusMove();
  }
}

void EnemyBossNinja::EnemyChangeStatus(Enum::EnemyStatus _statusNext) {
  // Repeating the current status changes nothing, so the flags and the drawn wait are kept.
  if (_statusNext == _enemyStatus) return;
  if (_enemyStatus == Enum::EnemyStatus::Attack) SetBool(kParamAttack, false);
  if (_enemyStatus == Enum::EnemyStatus::Move) SetBool(kParamMove, false);
  _enemyStatus = _statusNext;
  switch (_enemyStatus) {
    case Enum::EnemyStatus::Idle:
      // The status timer runs on across statuses; only a pacing turn or a long walk resets it.
      _timeWaitNextStatusCurrent = world().random().Range(_timeWaitNextStatus.x, _timeWaitNextStatus.y);
      SetBool(kParamMove, false);
      SetBool(kParamAttack, false);
      break;
    case Enum::EnemyStatus::Move:
      SetBool(kParamMove, true);
      break;
    case Enum::EnemyStatus::Attack:
      SetBool(kParamAttack, true);
      break;
    default:
      break;
  }
}

void EnemyBossNinja::StayStatusIdle() {
  _timeWaitStatusCurrent += world().time().fixedDeltaTime;
  // Time already on the timer counts here: after 2.5 s of walking and an attack, a drawn wait of 2
  // is over at the first update.
  if (!(_timeWaitStatusCurrent > _timeWaitNextStatusCurrent)) return;
  _timeWaitStatusCurrent = 0;
  const float x = transform().position().x;
  // The hero's side is used whether or not the hero is seen; at the same x the minion goes left.
  const bool right = HeroPosition().x > x;
  ChangeDirectionMove(right);
  // The target is measured from the minion's own place, so each walk starts out with
  // kDistanceTarget to go.
  _localTarget.x = right ? x + kDistanceTarget : x - kDistanceTarget;
  EnemyChangeStatus(Enum::EnemyStatus::Move);
}

void EnemyBossNinja::StayStatusMove() {
  const engine::Vec2 hero = HeroPosition();
  const engine::Vec2 self = transform().position();
  const float dtStep = world().time().fixedDeltaTime;
  if (_isTargetPlayer) {
    const float reach = _speedMoveChase * dtStep;
    // The step is signed and limited to one reach: with a reach of 0.02, a hero 5 to the left
    // gives -0.02 and one 0.01 to the right gives 0.01.
    const float step = engine::Clamp(hero.x - self.x, -reach, reach);
    _nextMovement.x += step;
    // The step is wiped only if the wall lies in its direction, and the minion stays in Move.
    if ((step > 0 && Wall(true)) || (step < 0 && Wall(false))) _nextMovement.x = 0;
    // Height counts too, so a hero at the same x but more than _meleeRange above is not attacked.
    if ((hero - self).SqrMagnitude() < _meleeRange * _meleeRange) EnemyChangeStatus(Enum::EnemyStatus::Attack);
  } else {
    const float reach = _speedMoveFree * dtStep;
    const float step = engine::Clamp(_localTarget.x - self.x, -reach, reach);
    _nextMovement.x += step;
    if (step > 0 && Wall(true)) {
      // The minion turns back at a wall instead of resting: stopped on the right at x 3, it heads
      // for 3 minus kDistanceTarget.
      _localTarget.x = self.x - kDistanceTarget;
    } else if (step < 0 && Wall(false)) {
      _localTarget.x = self.x + kDistanceTarget;
    }
  }
  _timeWaitStatusCurrent += world().time().deltaTime;
  // Zeroing the timer gives the rest that follows its full length, unlike a rest after an attack.
  if (_timeWaitStatusCurrent > kTimeMoveLimit) {
    _timeWaitStatusCurrent = 0;
    EnemyChangeStatus(Enum::EnemyStatus::Idle);
  }
  Movement();
  ScanForPlayer();
}

bool EnemyBossNinja::Wall(bool right) {
  CharacterCollision* probes = _characterCollision.get();
  // A minion with no probes walks as if there were no walls.
  return probes && probes->CheckGroundedHorizontal(right);
}

void EnemyBossNinja::Movement() { BossApplyMovement(transform(), _nextMovement, _spriteRenderer.get()); }

void EnemyBossNinja::ChangeDirectionMove(bool _isRight) { BossChangeDirection(_spriteRenderer.get(), _isRight); }

bool EnemyBossNinja::IsFacingRight() const { return BossIsFacingRight(_spriteRenderer.get()); }

float EnemyBossNinja::GetViewDirectionCurrent() const {
  return BossViewDirection(_spriteRenderer.get(), _viewDirection);
}

bool EnemyBossNinja::ScanForPlayerCurrent() const {
  return BossSeesHero(transform().position(), _spriteRenderer.get(), _viewDistance, _viewDirection, _viewFov);
}

void EnemyBossNinja::ScanForPlayer() {
  BossTrackTarget(ScanForPlayerCurrent(), _isTargetPlayer, _timeBeforeTargetLostCurrent, _timeBeforeTargetLost,
                  world().time().fixedDeltaTime);
}

engine::Vec2 EnemyBossNinja::HeroPosition() const { return BossHeroPosition(); }

void EnemyBossNinja::CharacterStartAttackNear() {
  // Facing is read when the event arrives, so the strike goes to the side faced at that moment.
  if (BossNinjaAttackNear* near = _scriptDamageNear.get()) near->StartAttack(IsFacingRight());
  _eventAttackNear.Invoke();
}

void EnemyBossNinja::CharacterEndAttackNear() {
  if (BossNinjaAttackNear* near = _scriptDamageNear.get()) near->EndAttack();
}

void EnemyBossNinja::EndAnimationAttack() {
  SetBool(kParamAttack, false);
  EnemyChangeStatus(Enum::EnemyStatus::Idle);
}

void EnemyBossNinja::TakeDamage(Enum::SourceDamage, engine::GameObject*, engine::Vec2, float _damage, bool) {
  // Zero, negative and NaN damage is dropped, and so is any hit while the game is not playing.
  if (!(_damage > 0) || !IsGamePlaying()) return;
  _hp -= _damage;
  // Exactly zero counts as dead: 10 health and a hit of 10 end it.
  if (_hp <= 0) EnemyDie();
}

void EnemyBossNinja::EnemyDie() {
  // Listeners are called while the object is still active; it is then switched off, not destroyed.
  _eventDie.Invoke();
  gameObject().SetActive(false);
}

void EnemyBossNinja::ForceVertical(engine::GameObject* _obj, float _forceDamage) {
  BossMinionStomped(*this, gameObject(), _obj, kForceCollision, _forceDamage);
}

void EnemyBossNinja::OnCollisionEnter2D(const engine::Collision2D& collision) {
  BossHitHeroOnContact(collision.gameObject, gameObject(), Enum::SourceDamage::Enemy, kForceCollision,
                       _damageCollision);
}

void EnemyBossNinja::SetBool(const char* name, bool value) { BossSetBool(_animator.get(), name, value); }
