/*
 * Drives a flyer that alternates between a timed hover and a straight flight to a point picked
 * when the hover ends. FixedUpdate runs the handler of the current status while the game is
 * playing: StayStatusIdle picks the target and switches to Fly, StayStatusFly moves and switches
 * back on arrival. EnemyChangeStatus sets up the timers, the animator flag and the facing for
 * both. Damage, stomps and touches are passed on to helpers shared with other enemies.
 */
#include "bosses/enemy_fly_boss_howler.h"

#include "bosses/limit_fly_enemy_boss_howler.h"
#include "bosses/script_boss_base.h"
#include "core/game_playing.h"
#include "enemies/enemy_touch_hero.h"
#include "platform/anim/animator.h"
#include "platform/core/codec.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/sprite_renderer.h"

HT_DEFINE_COMPONENT(EnemyFlyBossHowler)

void EnemyFlyBossHowler::Describe(engine::TypeBuilder<EnemyFlyBossHowler>& t) {
  t.Field("_timeExits", &EnemyFlyBossHowler::_timeExits)
      .Field("_hp", &EnemyFlyBossHowler::_hp)
      .Field("_damageCollision", &EnemyFlyBossHowler::_damageCollision)
      .Field("_eventTakeDamage", &EnemyFlyBossHowler::_eventTakeDamage)
      .Field("_eventDie", &EnemyFlyBossHowler::_eventDie)
      .Field("_speedMoveChase", &EnemyFlyBossHowler::_speedMoveChase)
      .Field("_speedMoveFree", &EnemyFlyBossHowler::_speedMoveFree)
      .Field("_timeWaitNextStatusIDle", &EnemyFlyBossHowler::_timeWaitNextStatusIDle)
      .Field("_spriteRenderer", &EnemyFlyBossHowler::_spriteRenderer)
      .Field("_enemyStatus", &EnemyFlyBossHowler::_enemyStatus)
      .Field("_limitFly", &EnemyFlyBossHowler::_limitFly)
      .Field("_localMoveTarget", &EnemyFlyBossHowler::_localMoveTarget)
      .Field("_isMovePlayer", &EnemyFlyBossHowler::_isMovePlayer)
      .Field("_timeWaitNextStatusCurrent", &EnemyFlyBossHowler::_timeWaitNextStatusCurrent)
      .Field("_timeWaitStatusCurrent", &EnemyFlyBossHowler::_timeWaitStatusCurrent);
}

void EnemyFlyBossHowler::Awake() {
  if (auto* a = GetComponent<engine::Animator>()) _animator = a->handle<engine::Animator>();
}

// The status defaults to Other, so this counts as a real change and draws the first wait.
void EnemyFlyBossHowler::Start() { EnemyChangeStatus(Enum::EnemyStatus::Idle); }

void EnemyFlyBossHowler::AddProperty(LimitFlyEnemyBossHowler* _limitFly) {
  // A null box clears the handle, after which flights have no bounds.
  this->_limitFly = _limitFly ? _limitFly->handle<LimitFlyEnemyBossHowler>() : engine::Handle<LimitFlyEnemyBossHowler>();
}

void EnemyFlyBossHowler::FixedUpdate() {
  if (!IsGamePlaying()) return;
  if (_enemyStatus == Enum::EnemyStatus::Fly) {
    StayStatusFly();
  } else if (_enemyStatus == Enum::EnemyStatus::Idle) {
    StayStatusIdle();
  }
}

void EnemyFlyBossHowler::EnemyChangeStatus(Enum::EnemyStatus _statusNext) {
  // Asking for the current status again does nothing, so a running wait is not drawn anew.
  if (_statusNext == _enemyStatus) return;
  _enemyStatus = _statusNext;
  if (_enemyStatus == Enum::EnemyStatus::Fly) {
    BossSetBool(_animator.get(), kParamMove, true);
    // Facing is set once per flight from the target, so _localMoveTarget must be written before
    // switching to Fly. A target with the same x gives false, not right.
    ChangeCharacterDirection(_localMoveTarget.x > transform().position().x);
  } else if (_enemyStatus == Enum::EnemyStatus::Idle) {
    _timeWaitNextStatusCurrent = world().random().Range(_timeWaitNextStatusIDle.x, _timeWaitNextStatusIDle.y);
    _timeWaitStatusCurrent = 0;
    BossSetBool(_animator.get(), kParamMove, false);
  }
}

void EnemyFlyBossHowler::StayStatusIdle() {
  _timeWaitStatusCurrent += world().time().fixedDeltaTime;
  if (!(_timeWaitStatusCurrent > _timeWaitNextStatusCurrent)) return;
  _timeWaitStatusCurrent = 0;
  engine::Random& random = world().random();
  const LimitFlyEnemyBossHowler* box = _limitFly.get();
  // A roll of 20 or less, about one in five, wanders at random; the rest go for the hero.
  if (random.Range(0, 100) <= 20) {
    _isMovePlayer = false;
    // Without a box there is nowhere to wander to: it hovers where it is.
    if (box) {
      _localMoveTarget.x = random.Range(box->LocaltionLimitLeft(), box->LocaltionLimitRight());
      _localMoveTarget.y = random.Range(box->LocaltionLimitDown(), box->LocaltionLimitUp());
    } else {
      _localMoveTarget = transform().position();
    }
  } else {
    _isMovePlayer = true;
    // The hero's position is read once here, so the flight does not follow a hero who moves away.
    // With a box from -5 to 5, a hero at x = 7 gives a target x of 5.
    _localMoveTarget = BossHeroPosition();
    if (box) {
      _localMoveTarget.x = engine::Clamp(_localMoveTarget.x, box->LocaltionLimitLeft(), box->LocaltionLimitRight());
      _localMoveTarget.y = engine::Clamp(_localMoveTarget.y, box->LocaltionLimitDown(), box->LocaltionLimitUp());
    }
  }
  EnemyChangeStatus(Enum::EnemyStatus::Fly);
}

void EnemyFlyBossHowler::StayStatusFly() {
  const float speed = _isMovePlayer ? _speedMoveChase : _speedMoveFree;
  // MoveTowards stops at the target instead of passing it, which lets the tiny arrival tolerance
  // be met. At speed 1 and a step of 0.02 s, it covers 0.02 units.
  const engine::Vec2 at =
      engine::Vec2::MoveTowards(transform().position(), _localMoveTarget, speed * world().time().fixedDeltaTime);
  transform().SetPosition3({at.x, at.y, 0});
  if ((_localMoveTarget - at).SqrMagnitude() < kArrivedSqr) EnemyChangeStatus(Enum::EnemyStatus::Idle);
}

void EnemyFlyBossHowler::ChangeCharacterDirection(bool _isRight) {
  BossChangeDirection(_spriteRenderer.get(), _isRight);
}

void EnemyFlyBossHowler::TakeDamage(Enum::SourceDamage, engine::GameObject*, engine::Vec2, float _damage,
                                    bool _isTimer) {
  // Written as a negation so that NaN is refused along with zero and negative damage, which would
  // otherwise add hit points.
  if (!(_damage > 0)) return;
  EnemyTouchHero::LoseHp(_hp, _damage, _isTimer, _eventTakeDamage, _eventDie, gameObject());
}

void EnemyFlyBossHowler::EnemyDie() { EnemyTouchHero::Die(_eventDie, gameObject()); }

void EnemyFlyBossHowler::ForceVertical(engine::GameObject* _obj, float _forceDamage) {
  BossMinionStomped(*this, gameObject(), _obj, kForceCollision, _forceDamage);
}

void EnemyFlyBossHowler::OnTriggerEnter2D(engine::Collider2D& other) {
  BossHitHeroOnContact(&other.gameObject(), gameObject(), Enum::SourceDamage::Enemy, kForceCollision,
                       _damageCollision);
}
