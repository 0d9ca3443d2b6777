#pragma once
// A background layer that shifts a little with the hero passing near it (parallax): up to
// `_movementEffectX` sideways and `_movementEffectY` times the height offset, while the hero
// is within `_rangeView` horizontally of where the layer started.

#include "platform/core/component.h"
#include "platform/core/math.h"

class BackGroundEffect final : public engine::Component {
  HT_COMPONENT(BackGroundEffect, engine::Component)

 public:
  static constexpr float kRangeView = 5;
  static constexpr float kMovementEffectX = 0.5f;
  static constexpr float kMovementEffectY = 0.25f;

  void Start() override;
  void FixedUpdate() override;

  engine::Vec2 localEntry() const { return _localEntry; }

 private:
  float _rangeView = kRangeView;
  float _movementEffectX = kMovementEffectX;
  float _movementEffectY = kMovementEffectY;
  float distanceX = 0;
  float distanceY = 0;
  engine::Vec2 _localEntry{};
};
