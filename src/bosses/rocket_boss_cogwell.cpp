/*
 * Flies a rocket in small steps. AddPropertyRocket gives it a target and speed and restarts its
 * age; each Update during play then turns, moves and ages it, and passes it to Hide once
 * _timeExist is exceeded. Outside play Update returns at once, so position and age both freeze.
 */
#include "bosses/rocket_boss_cogwell.h"

#include <cmath>

#include "bosses/bullet_boss_cogwell.h"
#include "core/game_playing.h"
#include "platform/core/codec.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"

HT_DEFINE_COMPONENT(RocketBossCogwell)

void RocketBossCogwell::Describe(engine::TypeBuilder<RocketBossCogwell>& t) {
  t.Field("_damageBullet", &RocketBossCogwell::_damageBullet)
      .Field("_eventCollision", &RocketBossCogwell::_eventCollision)
      .Field("_timeExist", &RocketBossCogwell::_timeExist)
      .Field("_speedRotation", &RocketBossCogwell::_speedRotation)
      .Field("_localTarget", &RocketBossCogwell::_localTarget)
      .Field("_speedMove", &RocketBossCogwell::_speedMove)
      .Field("_timeExistCurrent", &RocketBossCogwell::_timeExistCurrent)
      .Field("_isMoveRotaion", &RocketBossCogwell::_isMoveRotaion)
      .Field("_lockRotaion", &RocketBossCogwell::_lockRotaion)
      .Method("Hide", &RocketBossCogwell::Hide);
}

void RocketBossCogwell::AddPropertyRocket(float _speed, engine::Vec2 _localTarget_) {
  _timeExistCurrent = 0;
  _localTarget = _localTarget_;
  _speedMove = _speed;
  _isMoveRotaion = true;
}

void RocketBossCogwell::Update() {
  if (!IsGamePlaying()) return;
  const float step = world().time().fixedDeltaTime;
  engine::Transform& t = transform();
  if (_isMoveRotaion) {
    const engine::Vec2 d = _localTarget - t.position();
    // The squared length is compared, so 0.1 means a distance of about 0.32 units.
    if (d.SqrMagnitude() > kDistanceStopRotation) {
      _lockRotaion = std::atan2(d.y, d.x) * engine::kRadToDeg;
      // The turn per call is capped: at 90 degrees per second and a step of 0.02 s the heading
      // changes by at most 1.8 degrees, which makes the path a curve.
      t.SetRotation(engine::MoveTowardsAngle(t.rotation(), _lockRotaion, _speedRotation * step));
    } else {
      // Close by once: from here on it flies straight, even if it misses.
      _isMoveRotaion = false;
    }
  }
  t.SetPosition(t.position() + t.right() * (_speedMove * step));
  _timeExistCurrent += world().time().deltaTime;
  if (_timeExistCurrent > _timeExist) Hide();
}

void RocketBossCogwell::Hide() {
  // A second call on a rocket already destroyed does nothing.
  if (!gameObject().destroyed()) world().Destroy(gameObject());
}

void RocketBossCogwell::OnTriggerEnter2D(engine::Collider2D& other) {
  CogwellShotContact(*this, other, _eventCollision, _damageBullet);
}
