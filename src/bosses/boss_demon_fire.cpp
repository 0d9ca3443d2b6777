/*
 * Runs the demon's fight as a cycle of Idle, Fly and Attack. Update steps the current status: Idle
 * waits out a random time and then draws an attack or a flight, Fly closes in on _localTarget in
 * small steps, and Attack leaves both the firing and the return to Idle to clip events. Status
 * changes go through EnemyChangeStatus, which pairs the end and start steps. A fight opens with
 * Appear, then EndAnimationAppear, then BossAction. Idle and Fly share _timeWaitStatusCurrent,
 * while the ring recharges on a timer of its own.
 */
#include "bosses/boss_demon_fire.h"

#include <algorithm>
#include <cmath>

#include "bosses/bullet_boss_demon_fire.h"
#include "bosses/gui_map_boss.h"
#include "bosses/limit_fly_boss_demon_fire.h"
#include "core/game_playing.h"
#include "heroes/character_collision.h"
#include "platform/anim/animator.h"
#include "platform/core/codec.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/physics/collision_2d.h"
#include "platform/physics/rigidbody_2d.h"

HT_DEFINE_COMPONENT(BossDemonFire)

void BossDemonFire::Describe(engine::TypeBuilder<BossDemonFire>& t) {
  // The strings are keys separate from the C++ names, so renaming a member here does not rename
  // its key. The three component handles are left out because Awake looks them up.
  t.Field("_hp", &BossDemonFire::_hp)
      .Field("_damageCollision", &BossDemonFire::_damageCollision)
      .Field("_goldReward", &BossDemonFire::_goldReward)
      .Field("_eventTakeDamage", &BossDemonFire::_eventTakeDamage)
      .Field("_eventDie", &BossDemonFire::_eventDie)
      .Field("_guiMapBoss", &BossDemonFire::_guiMapBoss)
      .Field("_speedFly", &BossDemonFire::_speedFly)
      .Field("_timeWaitNextStatus", &BossDemonFire::_timeWaitNextStatus)
      .Field("_limitFlyBoss", &BossDemonFire::_limitFlyBoss)
      .Field("_speedMoveBullet", &BossDemonFire::_speedMoveBullet)
      .Field("_objBullet", &BossDemonFire::_objBullet)
      .Field("_pointAttackBulle", &BossDemonFire::_pointAttackBulle)
      .Field("_enemyStatus", &BossDemonFire::_enemyStatus)
      .Field("_stypeAttack", &BossDemonFire::_stypeAttack)
      .Field("_localTarget", &BossDemonFire::_localTarget)
      .Field("_nextMovement", &BossDemonFire::_nextMovement)
      .Field("_hpCurrent", &BossDemonFire::_hpCurrent)
      .Field("_timeWaitNextStatusCurrent", &BossDemonFire::_timeWaitNextStatusCurrent)
      .Field("_timeWaitStatusCurrent", &BossDemonFire::_timeWaitStatusCurrent)
      .Field("_isBossAngry", &BossDemonFire::_isBossAngry)
      .Field("_isWaitAttackMultiBullet", &BossDemonFire::_isWaitAttackMultiBullet)
      .Field("_timeWaitAttackMultiBulletCurrent", &BossDemonFire::_timeWaitAttackMultiBulletCurrent)
      .Method("Appear", &BossDemonFire::Appear)
      .Method("Hide", &BossDemonFire::Hide)
      .Method("EndAnimationAppear", &BossDemonFire::EndAnimationAppear)
      .Method("CharacterInsBullet", &BossDemonFire::CharacterInsBullet)
      .Method("CharacterInsMultiBullet", &BossDemonFire::CharacterInsMultiBullet)
      .Method("EndAnimationAttack", &BossDemonFire::EndAnimationAttack)
      .Method("EndAnimationDie", &BossDemonFire::EndAnimationDie);
}

void BossDemonFire::Awake() {
  ScriptBossBase::Awake();
  // A component that is not found leaves its handle empty. Flight then skips the wall probes.
  if (auto* c = GetComponent<CharacterCollision>()) _characterCollision = c->handle<CharacterCollision>();
  if (auto* rb = GetComponent<engine::Rigidbody2D>()) _rigidbody = rb->handle<engine::Rigidbody2D>();
  if (auto* a = GetComponent<engine::Animator>()) _animator = a->handle<engine::Animator>();
}

void BossDemonFire::Start() {
  ScriptBossBase::Start();
  Hide();
}

void BossDemonFire::Hide() { BossHide(_guiMapBoss.get(), gameObject()); }

void BossDemonFire::Appear() {
  ScriptBossBase::Appear();
  // Health and anger are reset here, so a demon brought on again starts calm and at full health.
  _hpCurrent = _hp;
  _isBossAngry = false;
  BossAppear(gameObject(), _guiMapBoss.get(), _hp, _rigidbody.get(), _animator.get());
}

// The fight begins from the clip's event, not from Appear; without that event the demon would not
// get its first Idle from here.
void BossDemonFire::EndAnimationAppear() {
  BossSetBool(_animator.get(), kParamAppear, false);
  BossAction();
}

// A flyer: the body stays kinematic for the whole fight.
void BossDemonFire::BossAction() {
  BossStartFight(_guiMapBoss.get(), nullptr);
  EnemyChangeStatus(Enum::EnemyStatus::Idle);
}

void BossDemonFire::Update() {
  // Outside play both the status timer and the ring's recharge stand still.
  if (!IsGamePlaying()) return;
  UpdateStatusAction();
  // Despite its name, true means the ring is ready. The timer then rests until
  // ChooseMultiBulletOrBullet clears the flag, so unused time is not saved up. The flag starts
  // false, so the first ring also has to charge.
  if (_isWaitAttackMultiBullet) return;
  _timeWaitAttackMultiBulletCurrent += world().time().deltaTime;
  if (_timeWaitAttackMultiBulletCurrent > kTimeWaitAttackMultiBullet) {
    _timeWaitAttackMultiBulletCurrent = 0;
    _isWaitAttackMultiBullet = true;
  }
}

void BossDemonFire::UpdateStatusAction() {
  BossOnStatus(_enemyStatus, Enum::EnemyStatus::Fly, [this] { StayStatusIdle(); },
               [this] { StayStatusFly(); }, [this] { StayStatusAttack(); });
}

void BossDemonFire::EnemyChangeStatus(Enum::EnemyStatus _statusNext) {
  // Asking for the current status does nothing: its start step is not run again and no new wait is
  // drawn.
  if (_statusNext == _enemyStatus) return;
  BossOnStatus(_enemyStatus, Enum::EnemyStatus::Fly, [this] { EndStatusIdle(); },
               [this] { EndStatusFly(); }, [this] { EndStatusAttack(); });
  // The old status ends before the new one starts, so a flag cleared by the end step cannot undo
  // what the start step sets.
  _enemyStatus = _statusNext;
  BossOnStatus(_enemyStatus, Enum::EnemyStatus::Fly, [this] { StartStatusIdle(); },
               [this] { StartStatusFly(); }, [this] { StartStatusAttack(); });
}

// The status timer runs on into Idle.
void BossDemonFire::StartStatusIdle() {
  RandomWaitNextStatus();
  BossSetBool(_animator.get(), kParamFly, false);
  BossSetBool(_animator.get(), kParamAttack, false);
}

void BossDemonFire::StartStatusFly() {
  BossSetBool(_animator.get(), kParamFly, true);
  _timeWaitStatusCurrent = 0;
}

void BossDemonFire::StartStatusAttack() {
  // The number chooses the attack in the animator, 0 for Bullet and 1 for MultiBullet. Nothing is
  // fired here: the clip's events call CharacterInsBullet or CharacterInsMultiBullet, and
  // EndAnimationAttack leads back to Idle.
  BossSetBool(_animator.get(), kParamAttack, true);
  BossSetFloat(_animator.get(), kParamStypeAttack, static_cast<float>(_stypeAttack));
}

void BossDemonFire::EndStatusFly() { BossSetBool(_animator.get(), kParamFly, false); }

void BossDemonFire::EndStatusAttack() {
  BossSetBool(_animator.get(), kParamAttack, false);
  BossSetFloat(_animator.get(), kParamStypeAttack, static_cast<float>(_stypeAttack));
}

void BossDemonFire::RandomWaitNextStatus() {
  // x is the lower bound and y the upper, by default a wait between 2 and 3 seconds.
  _timeWaitNextStatusCurrent = world().random().Range(_timeWaitNextStatus.x, _timeWaitNextStatus.y);
}

void BossDemonFire::RandomNewLocalTarget() {
  const LimitFlyBossDemonFire* box = _limitFlyBoss.get();
  // Without a box the target is the demon's own position, which a flight counts as already
  // reached.
  if (!box) {
    _localTarget = transform().position();
    return;
  }
  engine::Random& random = world().random();
  const float x = random.Range(box->LocaltionLimitLeft(), box->LocaltionLimitRight());
  const float y = random.Range(box->LocaltionLimitUp(), box->LocaltionLimitDown());
  _localTarget = {x, y};
}

void BossDemonFire::ChooseAttack(StypeAttack _stype) {
  // The kind must be set before the status changes, because StartStatusAttack passes it to the
  // animator at once.
  _stypeAttack = _stype;
  EnemyChangeStatus(Enum::EnemyStatus::Attack);
}

void BossDemonFire::ChooseMultiBulletOrBullet() {
  if (_isWaitAttackMultiBullet) {
    // Clearing the flag here spends the ring and lets Update begin the next recharge, even while
    // the attack clip is still playing.
    _isWaitAttackMultiBullet = false;
    ChooseAttack(StypeAttack::MultiBullet);
    return;
  }
  ChooseAttack(StypeAttack::Bullet);
}

void BossDemonFire::StayStatusIdle() {
  _timeWaitStatusCurrent += world().time().deltaTime;
  if (!(_timeWaitStatusCurrent > _timeWaitNextStatusCurrent)) return;
  _timeWaitStatusCurrent = 0;
  const engine::Vec2 hero = BossHeroPosition();
  const engine::Vec2 self = transform().position();
  const float dx = std::fabs(self.x - hero.x);
  const float dy = std::fabs(self.y - hero.y);
  engine::Random& random = world().random();
  const int r = random.Range(0, 100);
  // The lowest draws fly, the highest check the ring; the bands differ with the hero's place.
  int ringFrom = 81, bulletFrom = 61, besideFrom = 41;
  bool onBossSide = false;
  if (dx > 4) {
    besideFrom = 31;
    onBossSide = true;
  } else if (dy <= 2) {
    ringFrom = 71, bulletFrom = 31, besideFrom = 76;
  }
  engine::Vec2 target = hero;
  if (r >= ringFrom) {
    // A draw in the ring's band still gives a single aimed bullet while the ring is recharging.
    ChooseMultiBulletOrBullet();
  } else if (r >= bulletFrom) {
    ChooseAttack(StypeAttack::Bullet);
  } else {
    EnemyChangeStatus(Enum::EnemyStatus::Fly);
    target = random.Range(0, 100) >= besideFrom ? BesideHero(hero, self, onBossSide) : FreeTarget(hero, self);
  }
  // The target may be set after the change to Fly because StartStatusFly does not read it;
  // StayStatusFly does. Clamping matters since a point near the hero can lie outside the box.
  _localTarget = ClampToBox(target);
}

engine::Vec2 BossDemonFire::BesideHero(engine::Vec2 hero, engine::Vec2 self, bool onBossSide) {
  engine::Random& random = world().random();
  const float s = random.Range(0.5f, 2.0f);
  // With onBossSide the point lies between 0.5 and 2 units from the hero on the demon's side: hero
  // at 3, demon at 8 and s of 1 give 4. Without it the point is to the hero's left, here 2.
  const float x = onBossSide && !(hero.x > self.x) ? hero.x + s : hero.x - s;
  const float t = random.Range(0.0f, 1.0f);
  // Vertically the point is shifted by up to a unit from the hero toward the demon's height.
  const float y = hero.y > self.y ? hero.y - t : hero.y + t;
  return {x, y};
}

// On the boss's side of the hero, at least a unit away from it, anywhere up to the box's edge.
engine::Vec2 BossDemonFire::FreeTarget(engine::Vec2 hero, engine::Vec2 self) {
  const LimitFlyBossDemonFire* box = _limitFlyBoss.get();
  // Returning the demon's own position makes the flight end at its first step.
  if (!box) return self;
  engine::Random& random = world().random();
  const float x = hero.x > self.x ? random.Range(box->LocaltionLimitLeft(), hero.x - 1)
                                  : random.Range(hero.x + 1, box->LocaltionLimitRight());
  const float y = random.Range(box->LocaltionLimitDown(), box->LocaltionLimitUp());
  return {x, y};
}

engine::Vec2 BossDemonFire::ClampToBox(engine::Vec2 p) const {
  const LimitFlyBossDemonFire* box = _limitFlyBoss.get();
  if (!box) return p;
  return {std::min(std::max(p.x, box->LocaltionLimitLeft()), box->LocaltionLimitRight()),
          std::min(std::max(p.y, box->LocaltionLimitDown()), box->LocaltionLimitUp())};
}

void BossDemonFire::StayStatusFly() {
  const engine::Vec2 self = transform().position();
  // Each axis is limited on its own. At speed 1 and a fixed step of 0.02 s, a target 3 right and
  // 0.01 up gives a step of 0.02 by 0.01, so the last step lands on the target instead of passing
  // it.
  const float reach = _speedFly * world().time().fixedDeltaTime;
  ChangeNextMovementX(engine::Clamp(_localTarget.x - self.x, -reach, reach));
  ChangeNextMovementY(engine::Clamp(_localTarget.y - self.y, -reach, reach));
  if (CharacterCollision* probes = _characterCollision.get()) {
    // A blocked axis is zeroed by itself, so the demon can still slide along a wall or floor. If
    // that keeps it from arriving, the time limit below ends the flight.
    if (_nextMovement.x != 0 && probes->CheckGroundedHorizontal(_nextMovement.x > 0)) SetNextMovementX(0);
    if ((_nextMovement.y > 0 && probes->CheckGroundedVertical(true)) ||
        (_nextMovement.y < 0 && probes->CheckGroundedVertical(false))) {
      SetNextMovementY(0);
    }
  }
  // self was read before this call's step, so a landing is noticed on the following call.
  if ((self - _localTarget).SqrMagnitude() < kArrived) {
    EnemyChangeStatus(Enum::EnemyStatus::Idle);
    // StartStatusIdle does not reset the shared timer, so it is cleared here; otherwise the
    // flight's time would shorten the wait. The line after this block still adds the current frame
    // to it.
    _timeWaitStatusCurrent = 0;
  }
  _timeWaitStatusCurrent += world().time().deltaTime;
  if (_timeWaitStatusCurrent > kTimeFly) {
    _timeWaitStatusCurrent = 0;
    EnemyChangeStatus(Enum::EnemyStatus::Idle);
  }
  // Movement runs even when the flight has just ended, so no gathered step is left over for the
  // next flight.
  Movement();
}

// No facing: the demon looks the same both ways.
void BossDemonFire::Movement() {
  transform().SetPosition(transform().position() + _nextMovement);
  // The step setters add to this value, so without the reset earlier steps would be applied again.
  _nextMovement = {0, 0};
}

void BossDemonFire::TakeDamage(Enum::SourceDamage, engine::GameObject*, engine::Vec2, float _damage, bool _isTimer) {
  // Kept to see whether the hit changed the health at all; one that did not cannot turn the demon
  // angry. With _hp at 100, a hit from 60 to 50 does, as exactly half counts.
  const float before = _hpCurrent;
  BossTakeDamage(_hpCurrent, _hp, _damage, _isTimer, _eventTakeDamage, _guiMapBoss.get(), [this] {
    _isBossAngry = true;
    EnemyDie();
  });
  // Anger is one-way: once at half health or below it stays for the fight.
  if (_hpCurrent != before && _hpCurrent <= _hp * kShareAngry) _isBossAngry = true;
}

void BossDemonFire::EnemyDie() {
  BossDie(_eventDie, _guiMapBoss.get(), _goldReward, gameObject(), _rigidbody.get(), _animator.get());
}

void BossDemonFire::OnCollisionEnter2D(const engine::Collision2D& collision) {
  BossHitHeroOnContact(collision.gameObject, gameObject(), Enum::SourceDamage::Boss, kForceCollision,
                       _damageCollision);
}

void BossDemonFire::FireBullet(engine::Vec2 at, float degrees) {
  if (_objBullet.empty()) return;
  engine::GameObject* copy = world().Instantiate(_objBullet, at, 0);
  if (!copy) return;
  const float a = degrees * engine::kDegToRad;
  if (auto* bullet = copy->GetComponent<BulletBossDemonFire>()) {
    // The angle becomes a unit direction, 0 degrees to the right and 90 up, so the speed alone
    // sets the pace.
    bullet->AddPropertyBullet(_speedMoveBullet, {std::cos(a), std::sin(a)});
  }
}

// Aimed at the hero within 45 degrees of the horizontal on the hero's side.
void BossDemonFire::CharacterInsBullet() {
  const engine::Vec2 self = transform().position();
  const engine::Vec2 hero = BossHeroPosition();
  const engine::GameObject* point = _pointAttackBulle.get();
  const engine::Vec2 at = point ? point->transform().position() : self;
  // The angle is measured from the demon's own position even when the bullet leaves from the
  // attack point. A hero straight above or below counts as being on the right.
  FireBullet(at, BossAimAngle(self, hero, !(hero.x < self.x), kAngleBullet));
}

void BossDemonFire::CharacterInsMultiBullet() {
  const int n = _isBossAngry ? kCountMultiBulletAngry : kCountMultiBullet;
  const engine::Vec2 self = transform().position();
  // The ring is spaced evenly from 0 degrees: calm gives steps of 72 (0, 72, 144, 216, 288), angry
  // steps of 36.
  for (int i = 0; i < n; ++i) FireBullet(self, 360.0f / static_cast<float>(n) * static_cast<float>(i));
}

void BossDemonFire::EndAnimationAttack() {
  // These are set here as well as in EndStatusAttack, because EnemyChangeStatus skips the end step
  // when the status is already Idle.
  BossSetBool(_animator.get(), kParamAttack, false);
  BossSetFloat(_animator.get(), kParamStypeAttack, static_cast<float>(_stypeAttack));
  EnemyChangeStatus(Enum::EnemyStatus::Idle);
}

void BossDemonFire::EndAnimationDie() { BossSetBool(_animator.get(), kParamDie, false); }
