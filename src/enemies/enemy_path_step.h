#pragma once
// One physics step of an enemy along its path, measured: the position before and after the
// mover's step and the direction travelled (zero when it did not move).

#include "level/object_move_path.h"
#include "platform/core/math.h"
#include "platform/core/transform.h"

namespace EnemyPathStep {

inline engine::Vec2 Step(ObjectMovePath* path, engine::Transform& tf, engine::Vec2& _localLate,
                         engine::Vec2& _localCurrent) {
  _localLate = tf.position();
  if (path) path->Movement();
  _localCurrent = tf.position();
  return (_localCurrent - _localLate).Normalized();
}

// Back to the first-frame position, in the plane.
inline void PlaceAtEntry(engine::Transform& tf, engine::Vec2 _localEntry) { tf.SetPosition3({_localEntry, 0}); }

}  // namespace EnemyPathStep
