#pragma once
// The flight both enemy bullets share: they age by the frame time and move straight along
// their own axes; one past its lifetime is removed but still moves on that frame.

#include "platform/core/math.h"
#include "platform/core/transform.h"

namespace BulletEnemyFlight {

// One frame of flight; true when the bullet has outlived `_timeExist`.
inline bool Step(engine::Transform& tf, engine::Vec2 _directionMove, float _speedBullet, float _timeExist,
                 float& _timeExistCurrent, float _deltaTime) {
  _timeExistCurrent += _deltaTime;
  const bool expired = _timeExist < _timeExistCurrent;
  tf.Translate(_directionMove * _deltaTime * _speedBullet, true);
  return expired;
}

}  // namespace BulletEnemyFlight
