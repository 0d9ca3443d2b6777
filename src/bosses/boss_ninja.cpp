/*
 * Drives a boss that stands, walks and attacks, one status at a time, from Update. A stand ends in
 * a random choice that depends on whether the hero is seen. A walk either chases the hero or heads
 * for a stored target, and ScanForPlayer at its end decides which comes next. An attack first
 * waits, then sets the animator, and clip events make the hits, bullets and minions and return the
 * boss to a stand. The status timer is shared by all three, so where it is zeroed matters.
 */
#include "bosses/boss_ninja.h"

#include <cmath>

#include "bosses/boss_ninja_attack_near.h"
#include "bosses/boss_ninja_attack_voice.h"
#include "bosses/bullet_boss_ninja.h"
#include "bosses/gui_map_boss.h"
#include "core/game_playing.h"
#include "heroes/character_collision.h"
#include "heroes/player_manager.h"
#include "platform/anim/animator.h"
#include "platform/core/codec.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/physics/capsule_collider_2d.h"
#include "platform/physics/collision_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/sprite_renderer.h"

HT_DEFINE_COMPONENT(BossNinja)

void BossNinja::Describe(engine::TypeBuilder<BossNinja>& t) {
  t.Field("_guiMapBoss", &BossNinja::_guiMapBoss)
      .Field("_hp", &BossNinja::_hp)
      .Field("_damageCollision", &BossNinja::_damageCollision)
      .Field("_goldReward", &BossNinja::_goldReward)
      .Field("_eventTakeDamage", &BossNinja::_eventTakeDamage)
      .Field("_eventDie", &BossNinja::_eventDie)
      .Field("_speedMoveChase", &BossNinja::_speedMoveChase)
      .Field("_speedMoveFree", &BossNinja::_speedMoveFree)
      .Field("_meleeRange", &BossNinja::_meleeRange)
      .Field("_viewDistance", &BossNinja::_viewDistance)
      .Field("_viewDirection", &BossNinja::_viewDirection)
      .Field("_viewFov", &BossNinja::_viewFov)
      .Field("_timeWaitNextStatus", &BossNinja::_timeWaitNextStatus)
      .Field("_timeWaitAttack", &BossNinja::_timeWaitAttack)
      .Field("_timeBeforeTargetLost", &BossNinja::_timeBeforeTargetLost)
      .Field("_spriteRenderer", &BossNinja::_spriteRenderer)
      .Field("_scriptAttackNear", &BossNinja::_scriptAttackNear)
      .Field("_eventAttackNear", &BossNinja::_eventAttackNear)
      .Field("_scriptAttackVoice", &BossNinja::_scriptAttackVoice)
      .Field("_eventAttackVoice", &BossNinja::_eventAttackVoice)
      .Field("_speedMoveBullet", &BossNinja::_speedMoveBullet)
      .Field("_objBulet", &BossNinja::_objBulet)
      .Field("_pointAttackBullet", &BossNinja::_pointAttackBullet)
      .Field("_eventAttackBullet", &BossNinja::_eventAttackBullet)
      .Field("_objEnemy", &BossNinja::_objEnemy)
      .Field("_enemyStatus", &BossNinja::_enemyStatus)
      .Field("_localTarget", &BossNinja::_localTarget)
      .Field("_nextMovement", &BossNinja::_nextMovement)
      .Field("_localEntryPointAttackBullet", &BossNinja::_localEntryPointAttackBullet)
      .Field("_hpCurrent", &BossNinja::_hpCurrent)
      .Field("_timeWaitNextStatusCurrent", &BossNinja::_timeWaitNextStatusCurrent)
      .Field("_timeWaitStatusCurrent", &BossNinja::_timeWaitStatusCurrent)
      .Field("_timeBeforeTargetLostCurrent", &BossNinja::_timeBeforeTargetLostCurrent)
      .Field("_timeWaitUpdateLocalTarget", &BossNinja::_timeWaitUpdateLocalTarget)
      .Field("_isTargetPlayer", &BossNinja::_isTargetPlayer)
      .Field("_isStatusAttack", &BossNinja::_isStatusAttack)
      .Field("_stypeAttack", &BossNinja::_stypeAttack)
      .Method("Appear", &BossNinja::Appear)
      .Method("Hide", &BossNinja::Hide)
      .Method("EndAnimationAppear", &BossNinja::EndAnimationAppear)
      .Method("CharacterStartAttackNear", &BossNinja::CharacterStartAttackNear)
      .Method("CharacterEndAttackNear", &BossNinja::CharacterEndAttackNear)
      .Method("CharacterStartAttackVoice", &BossNinja::CharacterStartAttackVoice)
      .Method("CharacterEndAttackVoice", &BossNinja::CharacterEndAttackVoice)
      .Method("CharacterInsBullet", &BossNinja::CharacterInsBullet)
      .Method("CharacterInsEnemy", &BossNinja::CharacterInsEnemy)
      .Method("CharacterEndAnimationAtack", &BossNinja::CharacterEndAnimationAtack)
      .Method("EndAnimationAttack", &BossNinja::EndAnimationAttack)
      .Method("EndAnimationDie", &BossNinja::EndAnimationDie);
}

void BossNinja::Awake() {
  ScriptBossBase::Awake();
  if (auto* c = GetComponent<engine::CapsuleCollider2D>()) _capsuleCollider2D = c->handle<engine::CapsuleCollider2D>();
  // Handles stay empty for absent components; without CharacterCollision the walk meets no walls.
  if (auto* c = GetComponent<CharacterCollision>()) _characterCollision = c->handle<CharacterCollision>();
  if (auto* rb = GetComponent<engine::Rigidbody2D>()) _rigidbody = rb->handle<engine::Rigidbody2D>();
  if (auto* a = GetComponent<engine::Animator>()) _animator = a->handle<engine::Animator>();
}

void BossNinja::Start() {
  ScriptBossBase::Start();
  Hide();
  if (const engine::GameObject* point = _pointAttackBullet.get()) {
    // Recorded once, before the point is first mirrored. CharacterInsBullet mirrors from this
    // value, so turning back and forth does not shift it.
    _localEntryPointAttackBullet = point->transform().localPosition();
  }
}

void BossNinja::Hide() { BossHide(_guiMapBoss.get(), gameObject()); }

void BossNinja::Appear() {
  ScriptBossBase::Appear();
  _hpCurrent = _hp;
  BossAppear(gameObject(), _guiMapBoss.get(), _hp, _rigidbody.get(), _animator.get());
}

void BossNinja::EndAnimationAppear() {
  SetBool(kParamAppear, false);
  BossAction();
}

void BossNinja::BossAction() {
  BossStartFight(_guiMapBoss.get(), _rigidbody.get());
  EnemyChangeStatus(Enum::EnemyStatus::Idle);
}

void BossNinja::Update() {
  if (IsGamePlaying()) UpdateStatusAction();
}

void BossNinja::UpdateStatusAction() {
  BossOnStatus(_enemyStatus, Enum::EnemyStatus::Move, [this] { StayStatusIdle(); },
               [this] { StayStatusMove(); }, [this] { StayStatusAttack(); });
}

void BossNinja::EnemyChangeStatus(Enum::EnemyStatus _statusNext) {
  // Asking again for the current status is ignored, so its timer keeps running. Otherwise the end
  // handler runs under the old status and the start handler under the new one.
  if (_statusNext == _enemyStatus) return;
  BossOnStatus(_enemyStatus, Enum::EnemyStatus::Move, [this] { EndStatusIdle(); },
               [this] { EndStatusMove(); }, [this] { EndStatusAttack(); });
  _enemyStatus = _statusNext;
  BossOnStatus(_enemyStatus, Enum::EnemyStatus::Move, [this] { StartStatusIdle(); },
               [this] { StartStatusMove(); }, [this] { StartStatusAttack(); });
}

void BossNinja::RandomWaitNextStatus() {
  _timeWaitNextStatusCurrent = world().random().Range(_timeWaitNextStatus.x, _timeWaitNextStatus.y);
}

void BossNinja::StartStatusIdle() {
  RandomWaitNextStatus();
  SetBool(kParamMove, false);
  SetBool(kParamAttack, false);
  _timeWaitStatusCurrent = 0;
}

void BossNinja::StartStatusMove() {
  // Here the drawn time limits the walk, while in StartStatusIdle it is the length of the stand.
  RandomWaitNextStatus();
  SetBool(kParamMove, true);
  _timeWaitStatusCurrent = 0;
  // A free walk keeps its earlier target until this timer passes kTimeUpdateLocalTarget.
  _timeWaitUpdateLocalTarget = 0;
}

// The status timer runs on: an attack chosen late in a walk may start at once.
void BossNinja::StartStatusAttack() { _isStatusAttack = false; }

void BossNinja::EndStatusMove() { SetBool(kParamMove, false); }

void BossNinja::EndStatusAttack() {
  SetBool(kParamAttack, false);
  SetFloat(kParamStypeAttack, static_cast<float>(_stypeAttack));
}

void BossNinja::ChooseAttack(StypeAttack _stype) {
  // Stored first; StayStatusAttack sends it to the animator after the wait. When the status is
  // already Attack, only the type is replaced, and wait and timer go on.
  _stypeAttack = _stype;
  EnemyChangeStatus(Enum::EnemyStatus::Attack);
}

void BossNinja::StayStatusIdle() {
  _timeWaitStatusCurrent += world().time().fixedDeltaTime;
  if (!(_timeWaitStatusCurrent > _timeWaitNextStatusCurrent)) return;
  // Zeroed so that an attack chosen below waits its full _timeWaitAttack.
  _timeWaitStatusCurrent = 0;
  const engine::Vec2 hero = HeroPosition();
  const float x = transform().position().x;
  // With equal x the boss keeps the side it faces.
  if (hero.x > x) {
    ChangeDirectionMove(true);
  } else if (hero.x < x) {
    ChangeDirectionMove(false);
  }
  if (ScanForPlayerCurrent()) {
    RandomStatusIdle();
    return;
  }
  // Hero unseen: a draw of 11 or more walks, 0 to 10 summons a minion.
  if (world().random().Range(0, 100) >= 11) {
    EnemyChangeStatus(Enum::EnemyStatus::Move);
  } else {
    ChooseAttack(StypeAttack::Enemy);
  }
}

void BossNinja::RandomStatusIdle() {
  // One draw checked from the top down: 61 and up walks, 41 to 60 shoots, 21 to 40 summons, 0 to
  // 20 uses the voice. The order of the tests matters, since each relies on the ones above having
  // failed.
  const int r = world().random().Range(0, 100);
  if (r >= 61) {
    EnemyChangeStatus(Enum::EnemyStatus::Move);
  } else if (r >= 41) {
    ChooseAttack(StypeAttack::Bullet);
  } else if (r >= 21) {
    ChooseAttack(StypeAttack::Enemy);
  } else {
    ChooseAttack(StypeAttack::Voice);
  }
}

void BossNinja::StayStatusMove() {
  const engine::Vec2 hero = HeroPosition();
  const engine::Vec2 self = transform().position();
  const float step = world().time().fixedDeltaTime;
  // The flag comes from the ScanForPlayer call of an earlier update, so a hero seen now is chased
  // from the next one.
  if (_isTargetPlayer) {
    StayChase(hero, self, step);
  } else {
    StayFree(hero, self, step);
  }
  _timeWaitStatusCurrent += world().time().deltaTime;
  // Comes after the handlers, so when the walk's time is up Idle replaces even an attack they have
  // just chosen.
  if (_timeWaitStatusCurrent > _timeWaitNextStatusCurrent) EnemyChangeStatus(Enum::EnemyStatus::Idle);
  Movement();
  ScanForPlayer();
}

void BossNinja::StayChase(engine::Vec2 hero, engine::Vec2 self, float step) {
  const float reach = _speedMoveChase * step;
  ChangeNextMovementX(engine::Clamp(hero.x - self.x, -reach, reach));
  CharacterCollision* probes = _characterCollision.get();
  // A wall on the facing side stops the boss, but the chase goes on and the reach test below still
  // runs.
  if (probes && probes->CheckGroundedHorizontal(IsFacingRight())) SetNextMovementX(0);
  if ((hero - self).SqrMagnitude() < _meleeRange * _meleeRange) {
    // A hero in reach but more than kHeightNear above is answered with a shot (41 and up) or the
    // voice; a hero level or below gets the near strike.
    if (hero.y > self.y + kHeightNear) {
      ChooseAttack(world().random().Range(0, 100) >= 41 ? StypeAttack::Bullet : StypeAttack::Voice);
    } else {
      ChooseAttack(StypeAttack::Near);
    }
  }
}

void BossNinja::StayFree(engine::Vec2 hero, engine::Vec2 self, float step) {
  _timeWaitUpdateLocalTarget += world().time().deltaTime;
  // The target is refreshed only at intervals, so a free walk heads for where the hero was, not
  // where it is.
  if (_timeWaitUpdateLocalTarget > kTimeUpdateLocalTarget) {
    _timeWaitUpdateLocalTarget = 0;
    if (hero.y > self.y + kHeightStepAway) {
      // Steps one unit away from a hero high above: hero at 5 and boss at 3 give 2. With equal x
      // the boss goes right.
      _localTarget.x = hero.x > self.x ? self.x - 1 : self.x + 1;
      // Steepness above the horizontal, the same to either side: 3 across and 3 up is 45 degrees,
      // straight above is 90. Shots are chosen only below kAngleBullet, the limit
      // CharacterInsBullet also passes on when aiming.
      const float elevation = std::atan2(std::fabs(hero.y - self.y), std::fabs(hero.x - self.x)) * engine::kRadToDeg;
      if (elevation < kAngleBullet) ChooseAttack(StypeAttack::Bullet);
      // A summon drawn now wins over the shot just chosen.
      if (world().random().Range(0, 100) >= 91) ChooseAttack(StypeAttack::Enemy);
    } else {
      _localTarget = hero;
    }
  }
  const float reach = _speedMoveFree * step;
  ChangeNextMovementX(engine::Clamp(_localTarget.x - self.x, -reach, reach));
  // Probes the side the step goes to, not the side the boss faces; a zero step probes neither. A
  // wall ends the free walk, unlike the chase.
  if (CharacterCollision* probes = _characterCollision.get()) {
    if ((_nextMovement.x > 0 && probes->CheckGroundedHorizontal(true)) ||
        (_nextMovement.x < 0 && probes->CheckGroundedHorizontal(false))) {
      EnemyChangeStatus(Enum::EnemyStatus::Idle);
    }
  }
  // self was read before this update's step, so arrival is noticed one update later.
  if (self.x == _localTarget.x) EnemyChangeStatus(Enum::EnemyStatus::Idle);
}

void BossNinja::StayStatusAttack() {
  // Set once the clip is started; from then on this handler leaves the attack to the clip events.
  if (_isStatusAttack) return;
  _timeWaitStatusCurrent += world().time().fixedDeltaTime;
  // The timer may come from a walk: with 2 already on it and a _timeWaitAttack of 1, the clip
  // starts on the first call.
  if (!(_timeWaitStatusCurrent > _timeWaitAttack)) return;
  _timeWaitStatusCurrent = 0;
  SetBool(kParamAttack, true);
  SetFloat(kParamStypeAttack, static_cast<float>(_stypeAttack));
  // Turns to the hero as the clip starts, so a hero who crossed over during the wait is still
  // faced.
  ChangeDirectionMove(HeroPosition().x > transform().position().x);
  _isStatusAttack = true;
}

void BossNinja::Movement() { BossApplyMovement(transform(), _nextMovement, _spriteRenderer.get()); }

void BossNinja::ChangeDirectionMove(bool _isRight) { BossChangeDirection(_spriteRenderer.get(), _isRight); }

bool BossNinja::IsFacingRight() const { return BossIsFacingRight(_spriteRenderer.get()); }

float BossNinja::GetViewDirectionCurrent() const { return BossViewDirection(_spriteRenderer.get(), _viewDirection); }

engine::Vec2 BossNinja::GetLocalTarget() const { return _isTargetPlayer ? HeroPosition() : _localTarget; }

bool BossNinja::ScanForPlayerCurrent() const {
  return BossSeesHero(transform().position(), _spriteRenderer.get(), _viewDistance, _viewDirection, _viewFov);
}

void BossNinja::ScanForPlayer() {
  BossTrackTarget(ScanForPlayerCurrent(), _isTargetPlayer, _timeBeforeTargetLostCurrent, _timeBeforeTargetLost,
                  world().time().fixedDeltaTime);
}

engine::Vec2 BossNinja::HeroPosition() const { return BossHeroPosition(); }

void BossNinja::TakeDamage(Enum::SourceDamage, engine::GameObject*, engine::Vec2, float _damage, bool _isTimer) {
  BossTakeDamage(_hpCurrent, _hp, _damage, _isTimer, _eventTakeDamage, _guiMapBoss.get(), [this] { EnemyDie(); });
}

void BossNinja::EnemyDie() {
  BossDie(_eventDie, _guiMapBoss.get(), _goldReward, gameObject(), _rigidbody.get(), _animator.get());
}

void BossNinja::OnCollisionEnter2D(const engine::Collision2D& collision) {
  BossHitHeroOnContact(collision.gameObject, gameObject(), Enum::SourceDamage::Boss, kForceCollision,
                       _damageCollision);
}

void BossNinja::CharacterStartAttackNear() {
  // The strike takes its side from the facing at this moment; the voice below needs no side.
  if (BossNinjaAttackNear* near = _scriptAttackNear.get()) near->StartAttack(IsFacingRight());
  _eventAttackNear.Invoke();
}

void BossNinja::CharacterEndAttackNear() {
  if (BossNinjaAttackNear* near = _scriptAttackNear.get()) near->EndAttack();
}

void BossNinja::CharacterStartAttackVoice() {
  if (BossNinjaAttackVoice* voice = _scriptAttackVoice.get()) voice->StartAttack();
  _eventAttackVoice.Invoke();
}

void BossNinja::CharacterEndAttackVoice() {
  if (BossNinjaAttackVoice* voice = _scriptAttackVoice.get()) voice->EndAttack();
}

void BossNinja::CharacterInsBullet() {
  _eventAttackBullet.Invoke();
  const bool right = IsFacingRight();
  engine::Vec2 at = transform().position();
  // Places the point from its recorded offset: (0.5, 1) stays so when facing right and becomes
  // (-0.5, 1) facing left. Its world position is read after that, since the move changes it.
  // Without a point the bullet starts at the boss.
  if (engine::GameObject* point = _pointAttackBullet.get()) {
    const engine::Vec2 e = _localEntryPointAttackBullet;
    point->transform().SetLocalPosition(right ? e : engine::Vec2{-e.x, e.y});
    point->transform().SetLocalScale(right ? engine::Vec2{1, 1} : engine::Vec2{-1, 1});
    at = point->transform().position();
  }
  if (_objBulet.empty()) return;
  engine::GameObject* copy = world().Instantiate(_objBulet, at, 0);
  if (!copy) return;
  // The aim is taken from the boss's own position, not from the muzzle point. Degrees become
  // radians, then a direction of length 1: 60 degrees gives about (0.5, 0.87).
  const float a = BossAimAngle(transform().position(), HeroPosition(), right, kAngleBullet) * engine::kDegToRad;
  if (auto* bullet = copy->GetComponent<BulletBossNinja>()) {
    bullet->AddPropertyBullet(_speedMoveBullet, {std::cos(a), std::sin(a)});
  }
}

void BossNinja::CharacterInsEnemy() {
  if (_objEnemy.empty()) return;
  const engine::Vec2 self = transform().position();
  // One unit above the boss: at y 3 the minion starts at 4.
  world().Instantiate(_objEnemy, {self.x, self.y + 1}, 0);
}

void BossNinja::CharacterEndAnimationAtack() { EnemyChangeStatus(Enum::EnemyStatus::Idle); }

void BossNinja::EndAnimationAttack() {
  // Cleared directly too, since EndStatusAttack runs only when the status is still Attack.
  SetBool(kParamAttack, false);
  SetFloat(kParamStypeAttack, static_cast<float>(_stypeAttack));
  EnemyChangeStatus(Enum::EnemyStatus::Idle);
}

void BossNinja::EndAnimationDie() { SetBool(kParamDie, false); }

void BossNinja::SetBool(const char* name, bool value) { BossSetBool(_animator.get(), name, value); }

void BossNinja::SetFloat(const char* name, float value) { BossSetFloat(_animator.get(), name, value); }
