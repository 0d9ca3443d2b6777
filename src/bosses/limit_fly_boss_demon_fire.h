#pragma once
// The box the fire demon flies in: its flights are drawn and kept inside it. The limits follow
// the component's object wherever it is at the time of asking.

#include "platform/core/component.h"
#include "platform/core/math.h"

class LimitFlyBossDemonFire final : public engine::Component {
  HT_COMPONENT(LimitFlyBossDemonFire, engine::Component)

 public:
  float LocaltionLimitRight() const;
  float LocaltionLimitLeft() const;
  float LocaltionLimitUp() const;
  float LocaltionLimitDown() const;

  void SetBox(engine::Vec2 size, engine::Vec2 center) {
    _sizeBox = size;
    _centerBox = center;
  }

 private:
  engine::Vec2 _sizeBox{1, 1};
  engine::Vec2 _centerBox{0, 0};
};
