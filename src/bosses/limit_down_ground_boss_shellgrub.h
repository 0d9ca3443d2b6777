#pragma once
// The band the burrowing boss travels in under ground: two points relative to this object, the
// left and right ends of the band; the right one also gives the burrow height. The limits follow
// the object wherever it is at the time of asking.

#include "platform/core/component.h"
#include "platform/core/math.h"

class LimitDownGroundBossShellgrub final : public engine::Component {
  HT_COMPONENT(LimitDownGroundBossShellgrub, engine::Component)

 public:
  float GetHeight() const;
  float GetLimitRight() const;
  float GetLimitLeft() const;

  void SetBand(engine::Vec2 left, engine::Vec2 right) {
    _localtionLeft = left;
    _localtionRight = right;
  }

 private:
  engine::Vec2 _localtionRight{};
  engine::Vec2 _localtionLeft{};
};
