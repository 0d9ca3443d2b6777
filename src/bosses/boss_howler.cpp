/*
 * Drives a boss fight as a state machine run from Update. A stand waits out a drawn time, then
 * Decide picks a walk or an attack from the hero's distance, height and visibility.
 * EnemyChangeStatus closes one status and opens the next, and walks and attacks lead back to a
 * stand. Clip events do the rest: they switch the claw, make minions and end attacks. Appear must
 * come first because it fills the health; EndAnimationAppear then starts the first stand.
 */
#include "bosses/boss_howler.h"

#include <cmath>

#include "bosses/boss_howler_attack_near.h"
#include "bosses/enemy_fly_boss_howler.h"
#include "bosses/gui_map_boss.h"
#include "bosses/limit_fly_enemy_boss_howler.h"
#include "core/game_playing.h"
#include "core/layer_manager.h"
#include "heroes/character_collision.h"
#include "platform/anim/animator.h"
#include "platform/core/codec.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/physics/capsule_collider_2d.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/collision_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/sprite_renderer.h"

HT_DEFINE_COMPONENT(BossHowler)

void BossHowler::Describe(engine::TypeBuilder<BossHowler>& t) {
  t.Field("_guiMapBoss", &BossHowler::_guiMapBoss)
      .Field("_hp", &BossHowler::_hp)
      .Field("_damageCollision", &BossHowler::_damageCollision)
      .Field("_damageAttackRun", &BossHowler::_damageAttackRun)
      .Field("_goldReward", &BossHowler::_goldReward)
      .Field("_eventAttackRun", &BossHowler::_eventAttackRun)
      .Field("_eventTakeDamage", &BossHowler::_eventTakeDamage)
      .Field("_eventDie", &BossHowler::_eventDie)
      .Field("_speedMoveChase", &BossHowler::_speedMoveChase)
      .Field("_speedMoveFree", &BossHowler::_speedMoveFree)
      .Field("_meleeRange", &BossHowler::_meleeRange)
      .Field("_viewDistance", &BossHowler::_viewDistance)
      .Field("_viewDirection", &BossHowler::_viewDirection)
      .Field("_viewFov", &BossHowler::_viewFov)
      .Field("_timeWaitNextStatus", &BossHowler::_timeWaitNextStatus)
      .Field("_spriteRenderer", &BossHowler::_spriteRenderer)
      .Field("_scriptAttackNear", &BossHowler::_scriptAttackNear)
      .Field("_eventAttackNear", &BossHowler::_eventAttackNear)
      .Field("_objEnemy", &BossHowler::_objEnemy)
      .Field("_limitFly", &BossHowler::_limitFly)
      .Field("_objEnemyFly", &BossHowler::_objEnemyFly)
      .Field("_eventAttackEnemy", &BossHowler::_eventAttackEnemy)
      .Field("_enemyStatus", &BossHowler::_enemyStatus)
      .Field("_localTarget", &BossHowler::_localTarget)
      .Field("_nextMovement", &BossHowler::_nextMovement)
      .Field("_localEntryPointAttackBullet", &BossHowler::_localEntryPointAttackBullet)
      .Field("_hpCurrent", &BossHowler::_hpCurrent)
      .Field("_timeWaitNextStatusCurrent", &BossHowler::_timeWaitNextStatusCurrent)
      .Field("_timeWaitStatusCurrent", &BossHowler::_timeWaitStatusCurrent)
      .Field("_isAttackRunFast", &BossHowler::_isAttackRunFast)
      .Field("_timeWaitAttackRunFast", &BossHowler::_timeWaitAttackRunFast)
      .Field("_stypeAttack", &BossHowler::_stypeAttack)
      .Method("Appear", &BossHowler::Appear)
      .Method("Hide", &BossHowler::Hide)
      .Method("EndAnimationAppear", &BossHowler::EndAnimationAppear)
      .Method("CharacterStartAttackNear", &BossHowler::CharacterStartAttackNear)
      .Method("CharacterEndAttackNear", &BossHowler::CharacterEndAttackNear)
      .Method("CharacterInsEnemy", &BossHowler::CharacterInsEnemy)
      .Method("CharacterInsEnemyFly", &BossHowler::CharacterInsEnemyFly)
      .Method("CharacterEndAnimationAtack", &BossHowler::CharacterEndAnimationAtack)
      .Method("EndAnimationAttack", &BossHowler::EndAnimationAttack)
      .Method("EndAnimationDie", &BossHowler::EndAnimationDie);
}

void BossHowler::Awake() {
  ScriptBossBase::Awake();
  // A missing component leaves its handle empty. Without CharacterCollision, for instance,
  // WallAhead reports no wall and a run finds no hero to hit.
  if (auto* c = GetComponent<engine::CapsuleCollider2D>()) _capsuleCollider2D = c->handle<engine::CapsuleCollider2D>();
  if (auto* c = GetComponent<CharacterCollision>()) _characterCollision = c->handle<CharacterCollision>();
  if (auto* rb = GetComponent<engine::Rigidbody2D>()) _rigidbody = rb->handle<engine::Rigidbody2D>();
  if (auto* a = GetComponent<engine::Animator>()) _animator = a->handle<engine::Animator>();
}

void BossHowler::Start() {
  ScriptBossBase::Start();
  Hide();
  _localEntryPointAttackBullet = transform().localPosition();
}

void BossHowler::Hide() { BossHide(_guiMapBoss.get(), gameObject()); }

void BossHowler::Appear() {
  ScriptBossBase::Appear();
  _hpCurrent = _hp;
  BossAppear(gameObject(), _guiMapBoss.get(), _hp, _rigidbody.get(), _animator.get());
}

void BossHowler::EndAnimationAppear() {
  BossSetBool(_animator.get(), kParamAppear, false);
  BossAction();
}

void BossHowler::BossAction() {
  BossStartFight(_guiMapBoss.get(), _rigidbody.get());
  // _enemyStatus begins as Other, so the first change to Idle passes the same-status check and a
  // wait is drawn.
  EnemyChangeStatus(Enum::EnemyStatus::Idle);
}

void BossHowler::Update() {
  if (!IsGamePlaying()) return;
  UpdateStatusAction();
  // The recharge counts only while the run is not ready, whatever the status. It follows the
  // status step, so a run spent by Decide starts counting in the same Update, and one that gets
  // ready here can be chosen from the next Update on.
  if (_isAttackRunFast) return;
  _timeWaitAttackRunFast += world().time().deltaTime;
  if (_timeWaitAttackRunFast > kTimeAttackRunFast) {
    _timeWaitAttackRunFast = 0;
    _isAttackRunFast = true;
  }
}

void BossHowler::UpdateStatusAction() {
  BossOnStatus(_enemyStatus, Enum::EnemyStatus::Move, [this] { StayStatusIdle(); },
               [this] { StayStatusMove(); }, [this] { StayStatusAttack(); });
}

// Asking for the current status does nothing, so repeated calls don't restart timers. Otherwise
// the old status ends before _enemyStatus is overwritten, and the start handler already sees the
// new value.
void BossHowler::EnemyChangeStatus(Enum::EnemyStatus _statusNext) {
  if (_statusNext == _enemyStatus) return;
  if (_enemyStatus == Enum::EnemyStatus::Move) EndStatusMove();
  if (_enemyStatus == Enum::EnemyStatus::Attack) EndStatusAttack();
  _enemyStatus = _statusNext;
  BossOnStatus(_enemyStatus, Enum::EnemyStatus::Move, [this] { StartStatusIdle(); },
               [this] { StartStatusMove(); }, [this] { StartStatusAttack(); });
}

void BossHowler::StartStatusIdle() {
  _timeWaitNextStatusCurrent = world().random().Range(_timeWaitNextStatus.x, _timeWaitNextStatus.y);
  BossSetBool(_animator.get(), kParamMove, false);
  BossSetBool(_animator.get(), kParamAttack, false);
  _timeWaitStatusCurrent = 0;
}

void BossHowler::StartStatusMove() {
  BossSetBool(_animator.get(), kParamMove, true);
  _timeWaitStatusCurrent = 0;
}

// The status timer runs on into an attack.
void BossHowler::StartStatusAttack() {
  BossSetBool(_animator.get(), kParamAttack, true);
  // The animator gets the attack as a number: Near 0, RunFast 1, Enemy 2.
  BossSetFloat(_animator.get(), kParamStypeAttack, static_cast<float>(_stypeAttack));
}

void BossHowler::EndStatusMove() { BossSetBool(_animator.get(), kParamMove, false); }

void BossHowler::EndStatusAttack() {
  BossSetBool(_animator.get(), kParamAttack, false);
  BossSetFloat(_animator.get(), kParamStypeAttack, static_cast<float>(_stypeAttack));
}

void BossHowler::ChooseAttack(StypeAttack _stype) {
  // Stored before the change, because StartStatusAttack sends it to the animator at once.
  _stypeAttack = _stype;
  EnemyChangeStatus(Enum::EnemyStatus::Attack);
}

void BossHowler::StayStatusIdle() {
  // Each Update adds one fixed step, so the wait is a number of calls: with a step of 0.02, a wait
  // of 3 takes about 150.
  _timeWaitStatusCurrent += world().time().fixedDeltaTime;
  if (!(_timeWaitStatusCurrent > _timeWaitNextStatusCurrent)) return;
  // Zeroed before the decision because StartStatusAttack leaves the timer alone; a run chosen now
  // gets its full time limit.
  _timeWaitStatusCurrent = 0;
  const engine::Vec2 hero = BossHeroPosition();
  const engine::Vec2 self = transform().position();
  ChangeDirectionMove(hero.x > self.x);
  // Decide changes the status itself and returns only an x. The target keeps the hero's place at
  // this moment; neither walk nor run follows the hero later.
  const float targetX = Decide(hero, self);
  _localTarget = {targetX, hero.y};
}

// Tries three cases in order: hero in strike reach, hero unseen, hero seen but out of reach.
// Height splits each case, then mostly a random draw. Each path leaves the boss in Move or Attack.
float BossHowler::Decide(engine::Vec2 hero, engine::Vec2 self) {
  engine::Random& random = world().random();
  const float dy = std::fabs(hero.y - self.y);
  // Two units from the hero on the boss's side: hero at 5 and boss at 4.5 give 3, so the target
  // lies behind the boss.
  const float shortOfHero = hero.x > self.x ? hero.x - kDistanceShort : hero.x + kDistanceShort;
  if (ScanfCheckAttackNear()) {
    const int r = random.Range(0, 100);
    // A gap of exactly 1 is not level. For a level hero a draw of 20 walks and 21 strikes; off
    // level the strike is rarer and needs 81.
    if (dy < kHeightLevel) {
      if (r < 21) {
        EnemyChangeStatus(Enum::EnemyStatus::Move);
        return shortOfHero;
      }
      ChooseAttack(StypeAttack::Near);
      return hero.x;
    }
    if (r < 81) {
      EnemyChangeStatus(Enum::EnemyStatus::Move);
      return shortOfHero;
    }
    EnemyChangeStatus(Enum::EnemyStatus::Move);
    ChooseAttack(StypeAttack::Near);
    return hero.x;
  }
  if (!ScanForPlayerCurrent()) {
    const int r = random.Range(0, 100);
    // Less than 2 units off in height, an unseen hero is walked to. A draw up to 30 blurs the
    // target: a hero at 10 gives an x around 6 to 14.
    if (dy < kHeightOutOfSight) {
      EnemyChangeStatus(Enum::EnemyStatus::Move);
      return r <= 30 ? hero.x + random.Range(-4.0f, 4.0f) : hero.x;
    }
    if (r <= 20) {
      ChooseAttack(StypeAttack::Enemy);
      return hero.x;
    }
    EnemyChangeStatus(Enum::EnemyStatus::Move);
    return hero.x + random.Range(-5.0f, 5.0f);
  }
  if (dy < kHeightLevel) {
    // A ready run is taken without a draw. Clearing the flag lets Update start the recharge.
    if (_isAttackRunFast) {
      ChooseAttack(StypeAttack::RunFast);
      _isAttackRunFast = false;
      return hero.x;
    }
    if (random.Range(0, 100) >= 51) {
      EnemyChangeStatus(Enum::EnemyStatus::Move);
    } else {
      ChooseAttack(StypeAttack::Enemy);
    }
    return hero.x;
  }
  if (random.Range(0, 100) >= 71) {
    ChooseAttack(StypeAttack::Enemy);
    return hero.x;
  }
  EnemyChangeStatus(Enum::EnemyStatus::Move);
  // Aims beside the hero: with the hero at 10 and s at 2.5, a side of 50 gives 12.5 and 51 gives
  // 7.5.
  const int side = random.Range(0, 100);
  const float s = random.Range(1.0f, 4.0f);
  return side <= 50 ? hero.x + s : hero.x - s;
}

void BossHowler::StayStatusMove() {
  // Caps the step both ways: at speed 1 and a fixed step of 0.02, a gap of 0.5 gives 0.02 and a
  // gap of -0.01 gives -0.01. The last step is the remaining gap, which the arrival test below
  // relies on.
  const float reach = _speedMoveFree * world().time().fixedDeltaTime;
  ChangeNextMovementX(engine::Clamp(_localTarget.x - transform().position().x, -reach, reach));
  if (WallAhead()) SetNextMovementX(0);
  // Reaching the hero ends in a stand; whether to strike is left to the next Decide.
  if (ScanfCheckAttackNear()) EnemyChangeStatus(Enum::EnemyStatus::Idle);
  Movement();
  _timeWaitStatusCurrent += world().time().deltaTime;
  if (_timeWaitStatusCurrent > kTimeMoveLimit) {
    EnemyChangeStatus(Enum::EnemyStatus::Idle);
    _timeWaitStatusCurrent = 0;
  }
  if (transform().position().x == _localTarget.x) EnemyChangeStatus(Enum::EnemyStatus::Idle);
}

// Only the run moves by itself; the strike and the howl wait for their clips' events.
void BossHowler::StayStatusAttack() {
  if (_stypeAttack != StypeAttack::RunFast) return;
  // Reaching the target's x does not end the run. Touching the hero, the time limit or an end
  // event from the clip does.
  const float reach = _speedMoveChase * world().time().fixedDeltaTime;
  ChangeNextMovementX(engine::Clamp(_localTarget.x - transform().position().x, -reach, reach));
  if (WallAhead()) SetNextMovementX(0);
  CharacterCollision* probes = _characterCollision.get();
  // The touch ends the run even when the hit is refused. DamageRunFast reads the same component's
  // collider list, so it comes right after the probe.
  if (probes && probes->CheckDirectionForward(LayerManager::layerMaskPlayer, IsFacingRight())) {
    DamageRunFast();
    EnemyChangeStatus(Enum::EnemyStatus::Idle);
  }
  Movement();
  if (_timeWaitStatusCurrent > kTimeMoveLimit) {
    EnemyChangeStatus(Enum::EnemyStatus::Idle);
    _timeWaitStatusCurrent = 0;
  }
  _timeWaitStatusCurrent += world().time().deltaTime;
  if (_timeWaitStatusCurrent > kTimeMoveLimit) {
    EnemyChangeStatus(Enum::EnemyStatus::Idle);
    _timeWaitStatusCurrent = 0;
  }
}

void BossHowler::DamageRunFast() {
  CharacterCollision* probes = _characterCollision.get();
  if (!probes || probes->listColliderCollision.empty()) return;
  // Only the first collider counts, and the event fires only if the contact is reported as a hit.
  engine::Collider2D* hit = probes->listColliderCollision.front().get();
  if (!hit) return;
  if (BossHitHeroOnContact(&hit->gameObject(), gameObject(), Enum::SourceDamage::Boss, kForceCollision,
                           _damageAttackRun)) {
    _eventAttackRun.Invoke();
  }
}

bool BossHowler::WallAhead() {
  CharacterCollision* probes = _characterCollision.get();
  return probes && probes->CheckGroundedHorizontal(IsFacingRight());
}

bool BossHowler::ScanfCheckAttackNear() const {
  // Squared on both sides, so no root is needed. Height counts too, and the bound is strict: with
  // a reach of 1, a hero exactly 1 above is out.
  return (BossHeroPosition() - transform().position()).SqrMagnitude() < _meleeRange * _meleeRange;
}

bool BossHowler::ScanForPlayerCurrent() const {
  return BossSeesHero(transform().position(), _spriteRenderer.get(), _viewDistance, _viewDirection, _viewFov);
}

float BossHowler::GetViewDirectionCurrent() const { return BossViewDirection(_spriteRenderer.get(), _viewDirection); }

void BossHowler::Movement() { BossApplyMovement(transform(), _nextMovement, _spriteRenderer.get()); }

void BossHowler::ChangeDirectionMove(bool _isRight) { BossChangeDirection(_spriteRenderer.get(), _isRight); }

bool BossHowler::IsFacingRight() const { return BossIsFacingRight(_spriteRenderer.get()); }

void BossHowler::TakeDamage(Enum::SourceDamage, engine::GameObject*, engine::Vec2, float _damage, bool _isTimer) {
  BossTakeDamage(_hpCurrent, _hp, _damage, _isTimer, _eventTakeDamage, _guiMapBoss.get(), [this] { EnemyDie(); });
}

void BossHowler::EnemyDie() {
  BossDie(_eventDie, _guiMapBoss.get(), _goldReward, gameObject(), _rigidbody.get(), _animator.get());
}

void BossHowler::OnCollisionEnter2D(const engine::Collision2D& collision) {
  BossHitHeroOnContact(collision.gameObject, gameObject(), Enum::SourceDamage::Boss, kForceCollision,
                       _damageCollision);
}

void BossHowler::CharacterStartAttackNear() {
  // The side is read when the clip event arrives, not when the attack was chosen.
  if (BossHowlerAttackNear* near = _scriptAttackNear.get()) near->StartAttack(IsFacingRight());
  _eventAttackNear.Invoke();
}

void BossHowler::CharacterEndAttackNear() {
  if (BossHowlerAttackNear* near = _scriptAttackNear.get()) near->EndAttack();
}

engine::GameObject* BossHowler::MakeMinion(const engine::ObjectTemplate& minion, float height) {
  // An unset template makes nothing, yet the callers still raise their event.
  if (minion.empty()) return nullptr;
  const engine::Vec2 self = transform().position();
  return world().Instantiate(minion, {self.x, self.y + height}, 0);
}

void BossHowler::CharacterInsEnemy() {
  MakeMinion(_objEnemy, kHeightEnemy);
  _eventAttackEnemy.Invoke();
}

void BossHowler::CharacterInsEnemyFly() {
  if (engine::GameObject* copy = MakeMinion(_objEnemyFly, kHeightEnemyFly)) {
    if (auto* fly = copy->GetComponent<EnemyFlyBossHowler>()) fly->AddProperty(_limitFly.get());
  }
  _eventAttackEnemy.Invoke();
}

// Does nothing when the boss already stands, so a late event does not restart the wait.
void BossHowler::CharacterEndAnimationAtack() { EnemyChangeStatus(Enum::EnemyStatus::Idle); }

void BossHowler::EndAnimationAttack() {
  // Written here too, because EnemyChangeStatus skips EndStatusAttack when the status is no longer
  // Attack.
  BossSetBool(_animator.get(), kParamAttack, false);
  BossSetFloat(_animator.get(), kParamStypeAttack, static_cast<float>(_stypeAttack));
  EnemyChangeStatus(Enum::EnemyStatus::Idle);
}

void BossHowler::EndAnimationDie() { BossSetBool(_animator.get(), kParamDie, false); }
