/*
 * Tests whether a point lies inside a view cone, first by distance, then by angle from the facing
 * direction. The test is static and works without an instance; a registered one only receives the
 * values.
 */
#include "core/math_game.h"

#include "platform/core/codec.h"

HT_DEFINE_COMPONENT(MathGame)

engine::ProcessSingleton<MathGame> MathGame::_instance;

void MathGame::Describe(engine::TypeBuilder<MathGame>& t) {
  t.Field("_distance", &MathGame::_distance).Field("_forward", &MathGame::_forward).Field("_angle", &MathGame::_angle);
}

void MathGame::Awake() { _instance.Register(*this); }

void MathGame::OnDestroy() { _instance.Release(*this); }

bool MathGame::ScanObject(engine::Vec2 _localObj, engine::Vec2 _localObjView, float _viewDistance,
                          float _viewDirection, float _wideView) {
  engine::Vec2 distance = _localObjView - _localObj;
  if (_instance) _instance->_distance = distance;
  // Comparing squares avoids a square root: a reach of 5 accepts the offset (3, 4), as 25 is not
  // above 25. A point out of reach leaves _forward and _angle from an earlier test.
  if (distance.SqrMagnitude() > _viewDistance * _viewDistance) return false;
  engine::Vec2 forward = engine::Vec2{1, 0}.Rotated(_viewDirection);
  // Vec2::Angle gives 0 for a zero-length side, so a point on the watcher counts as ahead.
  float angle = engine::Vec2::Angle(distance, forward);
  if (_instance) {
    _instance->_forward = forward;
    _instance->_angle = angle;
  }
  return angle < _wideView * 0.5f;
}
