/*
 * Steers a bat towards a target point and blows it up on contact or damage. Each physics step
 * first flies towards _locationTarget, then runs the sight check, which may replace that point for
 * the next step. While wandering, the point is a random spot near the post; while chasing, it is a
 * periodically refreshed hero position. Start has to record the post before any wander point is
 * drawn. Flight needs ActiObject, but explosions do not: a dormant bat still goes off when touched
 * or hurt.
 */
#include "enemies/enemy_bat_hug_boom.h"

#include <array>
#include <cmath>

#include "core/game_playing.h"
#include "core/layer_manager.h"
#include "core/math_game.h"
#include "enemies/enemy_touch_hero.h"
#include "heroes/player_manager.h"
#include "platform/core/codec.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/collision_2d.h"
#include "platform/physics/contact_filter_2d.h"
#include "platform/physics/physics_system.h"
#include "platform/render/sprite_renderer.h"

HT_DEFINE_COMPONENT(EnemyBatHugBoom)

void EnemyBatHugBoom::Describe(engine::TypeBuilder<EnemyBatHugBoom>& t) {
  t.Field("_speedMoveChase", &EnemyBatHugBoom::_speedMoveChase);
  t.Field("_speedMoveFree", &EnemyBatHugBoom::_speedMoveFree);
  t.Field("_speedRotation", &EnemyBatHugBoom::_speedRotation);
  t.Field("_rangeAction", &EnemyBatHugBoom::_rangeAction);
  t.Field("_viewDistance", &EnemyBatHugBoom::_viewDistance);
  t.Field("_viewDirection", &EnemyBatHugBoom::_viewDirection);
  t.Field("_viewFov", &EnemyBatHugBoom::_viewFov);
  t.Field("_timeWaitUpdateLocaltionPlayer", &EnemyBatHugBoom::_timeWaitUpdateLocaltionPlayer);
  t.Field("_timeBeforeTargetLost", &EnemyBatHugBoom::_timeBeforeTargetLost);
  t.Field("_spriteRenderer", &EnemyBatHugBoom::_spriteRenderer);
  t.Field("_damage", &EnemyBatHugBoom::_damage);
  t.Field("_rangeDamage", &EnemyBatHugBoom::_rangeDamage);
  t.Field("_eventExplosion", &EnemyBatHugBoom::_eventExplosion);
  t.Field("_isActi", &EnemyBatHugBoom::_isActi);
  t.Field("_localEntry", &EnemyBatHugBoom::_localEntry);
  t.Field("_isTargetPlayer", &EnemyBatHugBoom::_isTargetPlayer);
  t.Field("_locationTarget", &EnemyBatHugBoom::_locationTarget);
  t.Field("_lockRotaion", &EnemyBatHugBoom::_lockRotaion);
  t.Field("_timeBeforeTargetLostCurrent", &EnemyBatHugBoom::_timeBeforeTargetLostCurrent);
  t.Field("_timeWaitUpdateLocaltionPlayerCurrent", &EnemyBatHugBoom::_timeWaitUpdateLocaltionPlayerCurrent);
  t.Method("ResetObject", &EnemyBatHugBoom::ResetObject);
  t.Method("ActiObject", &EnemyBatHugBoom::ActiObject);
  t.Method("BoomExplossion", &EnemyBatHugBoom::BoomExplossion);
}

void EnemyBatHugBoom::Start() {
  _localEntry = transform().position();
  // Primes the counter so that the first sighting aims at the hero at once instead of after a full
  // interval.
  _timeWaitUpdateLocaltionPlayerCurrent = kRefreshNow;
  NewTargetFree();
}

// Picks a point in a square around the post, not a circle: with a range of 2 each axis is offset
// by up to 2, so a corner lies about 2.83 away.
void EnemyBatHugBoom::NewTargetFree() {
  // Two draws of the game's generator, x first: the same seed wanders the same way.
  engine::Random& random = world().random();
  const float r1 = random.Range(-_rangeAction, _rangeAction);
  const float r2 = random.Range(-_rangeAction, _rangeAction);
  _locationTarget = _localEntry + engine::Vec2{r1, r2};
}

void EnemyBatHugBoom::ActiObject() { _isActi = true; }

void EnemyBatHugBoom::ResetObject() {
  _isActi = false;
  _timeWaitUpdateLocaltionPlayerCurrent = kRefreshNow;
  NewTargetFree();
}

void EnemyBatHugBoom::FixedUpdate() {
  if (!IsGamePlaying() || !_isActi) return;
  const float dt = world().time().deltaTime;
  FlyStep(dt);
  SightCheck(dt);
}

// Turns towards the target by a limited angle, then moves along the bat's own x axis, so it flies
// in curves instead of heading straight for the point. At a turn speed of 90 and a dt of 0.02 it
// turns at most 1.8 degrees in a step.
void EnemyBatHugBoom::FlyStep(float dt) {
  const engine::Vec2 toTarget = _locationTarget - transform().position();
  const float angleTarget = std::atan2(toTarget.y, toTarget.x) * engine::kRadToDeg;
  _lockRotaion = engine::MoveTowardsAngle(transform().rotation(), angleTarget, _speedRotation * dt);
  transform().SetRotation(_lockRotaion);
  transform().Translate({(_isTargetPlayer ? _speedMoveChase : _speedMoveFree) * dt, 0}, true);
  // Compares squared lengths to avoid a square root: 0.1 squared units means arrival within about
  // 0.32 units.
  if ((_locationTarget - transform().position()).SqrMagnitude() < kArrivedSqr) {
    if (_isTargetPlayer) {
      // Reaching the last known position while chasing fetches a new one immediately, without
      // waiting for the refresh interval. With no roster the old target stays.
      if (PlayerManager* roster = PlayerManager::Instance) _locationTarget = roster->GetLocalPlayer();
    } else {
      NewTargetFree();
    }
  }
}

// Handles noticing, losing and tracking the hero. A hero out of sight is still tracked until
// _timeBeforeTargetLost has passed, and any sighting in between restarts that grace period.
void EnemyBatHugBoom::SightCheck(float dt) {
  PlayerManager* roster = PlayerManager::Instance;
  if (!roster) return;
  const engine::Vec2 hero = roster->GetLocalPlayer();
  // The view cone is set relative to the body, so it swings round as the bat turns.
  const float direction = _viewDirection + transform().rotation();
  if (MathGame::ScanObject(transform().position(), hero, _viewDistance, direction, _viewFov)) {
    _isTargetPlayer = true;
    _timeBeforeTargetLostCurrent = 0;
  } else if (_isTargetPlayer) {
    _timeBeforeTargetLostCurrent += dt;
    if (_timeBeforeTargetLost < _timeBeforeTargetLostCurrent) {
      _isTargetPlayer = false;
      // Primes the refresh for the next sighting. _locationTarget is left alone, so the bat flies
      // on to where it last aimed and draws a wander point only on arrival.
      _timeWaitUpdateLocaltionPlayerCurrent = kRefreshNow;
      return;
    }
  }
  if (!_isTargetPlayer) return;
  _timeWaitUpdateLocaltionPlayerCurrent += dt;
  // The primed value of 100 passes this test at once for any interval up to 100. After that the
  // aim is renewed about every _timeWaitUpdateLocaltionPlayer seconds, 2 by default, so a hero can
  // dodge between updates.
  if (_timeWaitUpdateLocaltionPlayer < _timeWaitUpdateLocaltionPlayerCurrent) {
    _timeWaitUpdateLocaltionPlayerCurrent = 0;
    _locationTarget = hero;
  }
}

void EnemyBatHugBoom::OnCollisionEnter2D(const engine::Collision2D& collision) {
  engine::GameObject* other = collision.gameObject;
  if (!other) return;
  const int layer = other->layer();
  if (layer == LayerManager::layerBox || layer == LayerManager::layerGround ||
      layer == LayerManager::layerIgnorePlayer || PlayerManager::CheckObjectPlayer(other)) {
    BoomExplossion();
  }
}

void EnemyBatHugBoom::TakeDamage(Enum::SourceDamage, engine::GameObject*, engine::Vec2, float _damageTake, bool) {
  // The amount only matters as zero or not zero, since there are no hit points to subtract from.
  if (_damageTake != 0 && IsGamePlaying()) BoomExplossion();
}

// Fires the event, damages what lies within _rangeDamage and then switches the bat off. Without a
// physics system the event and the switch-off still happen, but nothing is hurt.
void EnemyBatHugBoom::BoomExplossion() {
  // Two bats in each other's blast would set each other off for ever.
  if (_depthExplosion >= kBlastDepth || !gameObject().activeInHierarchy()) return;
  // Raised before the event and the damage because either may call back into this method. A first
  // blast makes the depth 1, a nested one makes it 2, and a third call returns at the guard. Each
  // path past the guard must reach the matching decrement.
  ++_depthExplosion;
  _eventExplosion.Invoke();
  if (const engine::PhysicsSystem* physics = world().GetSystem<engine::PhysicsSystem>()) {
    engine::ContactFilter2D filter;
    filter.useTriggers = physics->queriesHitTriggers();
    // On the stack: a blast inside this blast has its own.
    std::array<engine::Collider2D*, kBlastBuffer> found{};
    const engine::Vec2 centre = transform().position();
    const int count = physics->OverlapCircle(centre, _rangeDamage, filter, found);
    for (int i = 0; i < count; ++i) {
      engine::Collider2D* c = found[static_cast<size_t>(i)];
      // The bat's own collider lies inside its blast and must not be damaged by it.
      if (!c || &c->gameObject() == &gameObject()) continue;
      if (ITakeDamage* target = c->gameObject().GetComponent<ITakeDamage>()) {
        target->TakeDamage(Enum::SourceDamage::TrapBoom, &gameObject(),
                           EnemyTouchHero::KnockBack(centre, c->gameObject().transform().position(), kKnockBack),
                           _damage, false);
      }
    }
  }
  // Switched off last, so the bat is still active while its targets react; until then it is the
  // depth guard that limits re-entry.
  gameObject().SetActive(false);
  --_depthExplosion;
}
