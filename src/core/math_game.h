#pragma once
// The vision-cone test of enemies and bosses. One instance per process keeps the values of the
// last test; copies in later scenes remove themselves.

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/singleton.h"

class MathGame final : public engine::Component {
  HT_COMPONENT(MathGame, engine::Component)

 public:
  static engine::ProcessSingleton<MathGame> _instance;

  // True when `_localObjView` lies within `_viewDistance` of `_localObj` (the reach itself
  // included) and strictly less than half of `_wideView` degrees off the facing
  // `_viewDirection` (degrees, counter-clockwise from +x).
  static bool ScanObject(engine::Vec2 _localObj, engine::Vec2 _localObjView, float _viewDistance,
                         float _viewDirection, float _wideView);

  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Vec2 _distance{};
  engine::Vec2 _forward{};
  float _angle = 0;
};
