/*
 * Drives a walking minion through Idle, Move and Attack. While the game is playing, FixedUpdate
 * runs the idle wait or the walk; Attack has no step of its own and ends when the animation calls
 * EndAnimationAttack. Status changes go through EnemyChangeStatus, which keeps the animator flags
 * in step. A walk chases the hero when _isTargetPlayer is set and otherwise heads for
 * _localTarget; the scan at the end of each walking step settles which applies next. Hits and
 * touches are handed to shared helpers.
 */
#include "bosses/enemy_boss_howler.h"

#include "bosses/boss_howler_attack_near.h"
#include "bosses/script_boss_base.h"
#include "core/game_playing.h"
#include "enemies/enemy_touch_hero.h"
#include "heroes/character_collision.h"
#include "platform/anim/animator.h"
#include "platform/core/codec.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/physics/collision_2d.h"
#include "platform/render/sprite_renderer.h"

HT_DEFINE_COMPONENT(EnemyBossHowler)

void EnemyBossHowler::Describe(engine::TypeBuilder<EnemyBossHowler>& t) {
  t.Field("_hp", &EnemyBossHowler::_hp)
      .Field("_damageAttackRun", &EnemyBossHowler::_damageAttackRun)
      .Field("_damageCollision", &EnemyBossHowler::_damageCollision)
      .Field("_eventTakeDamage", &EnemyBossHowler::_eventTakeDamage)
      .Field("_eventDie", &EnemyBossHowler::_eventDie)
      .Field("_speedMoveChase", &EnemyBossHowler::_speedMoveChase)
      .Field("_speedMoveFree", &EnemyBossHowler::_speedMoveFree)
      .Field("_meleeRange", &EnemyBossHowler::_meleeRange)
      .Field("_viewDistance", &EnemyBossHowler::_viewDistance)
      .Field("_viewDirection", &EnemyBossHowler::_viewDirection)
      .Field("_viewFov", &EnemyBossHowler::_viewFov)
      .Field("_timeWaitNextStatus", &EnemyBossHowler::_timeWaitNextStatus)
      .Field("_timeBeforeTargetLost", &EnemyBossHowler::_timeBeforeTargetLost)
      .Field("_scriptDamageNear", &EnemyBossHowler::_scriptDamageNear)
      .Field("_eventAttackNear", &EnemyBossHowler::_eventAttackNear)
      .Field("_spriteRenderer", &EnemyBossHowler::_spriteRenderer)
      .Field("_enemyStatus", &EnemyBossHowler::_enemyStatus)
      .Field("_localTarget", &EnemyBossHowler::_localTarget)
      .Field("_nextMovement", &EnemyBossHowler::_nextMovement)
      .Field("_timeWaitNextStatusCurrent", &EnemyBossHowler::_timeWaitNextStatusCurrent)
      .Field("_timeWaitStatusCurrent", &EnemyBossHowler::_timeWaitStatusCurrent)
      .Field("_timeBeforeTargetLostCurrent", &EnemyBossHowler::_timeBeforeTargetLostCurrent)
      .Field("_isTargetPlayer", &EnemyBossHowler::_isTargetPlayer)
      .Field("_localOriginCheck", &EnemyBossHowler::_localOriginCheck)
      .Field("_rotationCharacterCurrent", &EnemyBossHowler::_rotationCharacterCurrent)
      .Method("CharacterStartAttackNear", &EnemyBossHowler::CharacterStartAttackNear)
      .Method("CharacterEndAttackNear", &EnemyBossHowler::CharacterEndAttackNear)
      .Method("EndAnimationAttack", &EnemyBossHowler::EndAnimationAttack);
}

void EnemyBossHowler::Awake() {
  // These two references are not among the described fields, so they have to be looked up here.
  if (auto* c = GetComponent<CharacterCollision>()) _characterCollision = c->handle<CharacterCollision>();
  if (auto* a = GetComponent<engine::Animator>()) _animator = a->handle<engine::Animator>();
}

void EnemyBossHowler::Start() { EnemyChangeStatus(Enum::EnemyStatus::Idle); }

void EnemyBossHowler::FixedUpdate() {
  if (!IsGamePlaying()) return;
  if (_enemyStatus == Enum::EnemyStatus::Idle) {
    StayStatusIdle();
  } else if (_enemyStatus == Enum::EnemyStatus::Move) {
    StayStatusMove();
  }
}

void EnemyBossHowler::EnemyChangeStatus(Enum::EnemyStatus _statusNext) {
  // A change to the same status does nothing: the flags stay and no new wait is drawn.
  if (_statusNext == _enemyStatus) return;
  if (_enemyStatus == Enum::EnemyStatus::Attack) BossSetBool(_animator.get(), kParamAttack, false);
  if (_enemyStatus == Enum::EnemyStatus::Move) BossSetBool(_animator.get(), kParamMove, false);
  _enemyStatus = _statusNext;
  switch (_enemyStatus) {
    case Enum::EnemyStatus::Idle:
      // With the default range of 1 to 3, the rest lasts a random time in that span, counted from
      // zero.
      _timeWaitNextStatusCurrent = world().random().Range(_timeWaitNextStatus.x, _timeWaitNextStatus.y);
      _timeWaitStatusCurrent = 0;
      BossSetBool(_animator.get(), kParamMove, false);
      BossSetBool(_animator.get(), kParamAttack, false);
      break;
    case Enum::EnemyStatus::Move:
      BossSetBool(_animator.get(), kParamMove, true);
      _timeWaitStatusCurrent = 0;
      break;
    case Enum::EnemyStatus::Attack:
      BossSetBool(_animator.get(), kParamAttack, true);
      break;
    default:
      break;
  }
}

void EnemyBossHowler::StayStatusIdle() {
  _timeWaitStatusCurrent += world().time().fixedDeltaTime;
  if (!(_timeWaitStatusCurrent > _timeWaitNextStatusCurrent)) return;
  _timeWaitStatusCurrent = 0;
  const engine::Vec2 hero = BossHeroPosition();
  // The turn comes first because the sight test is given the sprite, whose facing it may depend
  // on.
  ChangeDirectionMove(hero.x > transform().position().x);
  const bool seen = ScanfPlayerCurrent();
  EnemyChangeStatus(Enum::EnemyStatus::Move);
  // A wander is measured from the last target, not from where the minion stands: after a target of
  // 10, the next lies between 6 and 14.
  _localTarget.x = seen ? hero.x : _localTarget.x + world().random().Range(-kDistanceWander, kDistanceWander);
}

void EnemyBossHowler::StayStatusMove() {
  const engine::Vec2 self = transform().position();
  const float dtStep = world().time().fixedDeltaTime;
  if (_isTargetPlayer) {
    const engine::Vec2 hero = BossHeroPosition();
    const float reach = _speedMoveChase * dtStep;
    // The clamp prevents overshooting: at speed 1 and a step of 0.02 s the minion moves at most
    // 0.02, and less if the hero is nearer than that.
    const float step = engine::Clamp(hero.x - self.x, -reach, reach);
    _nextMovement.x += step;
    // A wall cancels the movement but not the chase, which goes on once the way is clear or the
    // hero changes side.
    if ((step > 0 && Wall(true)) || (step < 0 && Wall(false))) _nextMovement.x = 0;
    // Squares are compared, which saves a square root. With a range of 1, a hero 0.6 across and
    // 0.6 up gives 0.72 and is attacked; 0.8 and 0.8 gives 1.28 and is not.
    if ((hero - self).SqrMagnitude() < _meleeRange * _meleeRange) EnemyChangeStatus(Enum::EnemyStatus::Attack);
  } else {
    const float reach = _speedMoveFree * dtStep;
    const float step = engine::Clamp(_localTarget.x - self.x, -reach, reach);
    _nextMovement.x += step;
    // On a wander a wall ends the walk. At the target the step is 0, so the minion stands there
    // until the time limit unless it sees the hero first.
    if ((step > 0 && Wall(true)) || (step < 0 && Wall(false))) EnemyChangeStatus(Enum::EnemyStatus::Idle);
  }
  _timeWaitStatusCurrent += world().time().deltaTime;
  // This is checked after the melee test, so when both hold in one step Idle replaces Attack.
  if (_timeWaitStatusCurrent > kTimeMoveLimit) {
    _timeWaitStatusCurrent = 0;
    EnemyChangeStatus(Enum::EnemyStatus::Idle);
  }
  Movement();
  ScanForPlayer();
}

bool EnemyBossHowler::Wall(bool right) {
  CharacterCollision* probes = _characterCollision.get();
  // Without probes no wall is ever reported.
  return probes && probes->CheckGroundedHorizontal(right);
}

void EnemyBossHowler::Movement() { BossApplyMovement(transform(), _nextMovement, _spriteRenderer.get()); }

void EnemyBossHowler::ChangeDirectionMove(bool _isRight) { BossChangeDirection(_spriteRenderer.get(), _isRight); }

bool EnemyBossHowler::IsFacingRight() const { return BossIsFacingRight(_spriteRenderer.get()); }

bool EnemyBossHowler::ScanfPlayerCurrent() const {
  return BossSeesHero(transform().position(), _spriteRenderer.get(), _viewDistance, _viewDirection, _viewFov);
}

void EnemyBossHowler::ScanForPlayer() {
  BossTrackTarget(ScanfPlayerCurrent(), _isTargetPlayer, _timeBeforeTargetLostCurrent, _timeBeforeTargetLost,
                  world().time().fixedDeltaTime);
}

void EnemyBossHowler::CharacterStartAttackNear() {
  if (BossHowlerAttackNear* near = _scriptDamageNear.get()) near->StartAttack(IsFacingRight());
  _eventAttackNear.Invoke();
}

void EnemyBossHowler::CharacterEndAttackNear() {
  if (BossHowlerAttackNear* near = _scriptDamageNear.get()) near->EndAttack();
}

void EnemyBossHowler::EndAnimationAttack() {
  BossSetBool(_animator.get(), kParamAttack, false);
  // Going back through Idle draws a new wait, so one attack does not lead straight into another.
  EnemyChangeStatus(Enum::EnemyStatus::Idle);
}

void EnemyBossHowler::TakeDamage(Enum::SourceDamage, engine::GameObject*, engine::Vec2, float _damage, bool _isTimer) {
  // The negated test turns away NaN as well as zero and negative damage.
  if (!(_damage > 0)) return;
  EnemyTouchHero::LoseHp(_hp, _damage, _isTimer, _eventTakeDamage, _eventDie, gameObject());
}

void EnemyBossHowler::EnemyDie() { EnemyTouchHero::Die(_eventDie, gameObject()); }

void EnemyBossHowler::ForceVertical(engine::GameObject* _obj, float _forceDamage) {
  BossMinionStomped(*this, gameObject(), _obj, kForceCollision, _forceDamage);
}

void EnemyBossHowler::OnCollisionEnter2D(const engine::Collision2D& collision) {
  // Touch damage does not depend on the status. The result is unused, since the minion is not
  // spent by a hit as a bullet is.
  BossHitHeroOnContact(collision.gameObject, gameObject(), Enum::SourceDamage::Enemy, kForceCollision,
                       _damageCollision);
}
