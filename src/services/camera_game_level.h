#pragma once
// The level's camera controller: follows a point or an object with a dead zone and a soft
// catch-up, never following onto or past the limit box, and can be stepped straight towards a
// point from outside (the boss introduction). Acts after every other update of the frame.

#include "platform/core/component.h"
#include "platform/core/enum_traits.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/singleton.h"

namespace engine {
struct Bounds2D;
}

class CameraGameLevel final : public engine::Component {
  HT_COMPONENT(CameraGameLevel, engine::Component)

 public:
  enum class StypeMove { Null = 0, Target = 1, Localtion = 2, Animation = 3 };

  static constexpr float kDepth = -10.0f;
  static constexpr float kMinimumCatchUpRate = 0.25f;

  // The level's camera; null when the level has none.
  static engine::LevelSingleton<CameraGameLevel> Instance;

  void SetLocaltionCamera(engine::Vec2 _location);
  void SetLimitView(const engine::Bounds2D& _boundsLimitView);
  void SetRangeTarget(engine::Vec2 _radiusView);
  void SetLocaltionTarget(engine::Vec2 _localtionTarget);
  void SetTarget(engine::GameObject* tf);
  void ResetTarget();
  void CameraViewAnimation(engine::Vec2 _localtion, float _distanceMove);

  StypeMove stypeMove() const { return _stypeMove; }
  float speedMove() const { return _speedMove; }
  void SetSpeedMove(float speed) { _speedMove = speed; }

  void Awake() override;
  void OnDestroy() override;
  void LateUpdate() override;

 private:
  void ViewCameraHero(engine::Vec2 _localtionView);
  void ViewAniamtionCamera(engine::Vec2 _localtionView, float _distanceMove);
  // One axis of the follow step; returns the camera's next coordinate on it.
  float FollowAxis(float current, float followed, float range, float limitMin, float limitMax, float dt,
                   float& viewMin, float& viewMax);
  void PlaceCamera();

  float _speedMove = 1;
  StypeMove _stypeMove = StypeMove::Null;
  engine::Handle<engine::GameObject> _tfTarget;
  float _localtionNextX = 0;
  float _localtionNextY = 0;
  float _localtionNextZ = kDepth;
  float _rangeTargetX = 0;
  float _rangeTargetY = 0;
  float _limitMaxX = 0;
  float _limitMinX = 0;
  float _limitMaxY = 0;
  float _limitMinY = 0;
  float _limitViewMaxX = 0;
  float _limitViewMinX = 0;
  float _limitViewMaxY = 0;
  float _limitViewMinY = 0;
  engine::Vec2 _localtionTarget{};
  float _localNextMovement = 0;
  float _speedCurrent = 0;
};

HT_ENUM_NAMES(CameraGameLevel::StypeMove, {"Null", 0}, {"Target", 1}, {"Localtion", 2}, {"Animation", 3})
