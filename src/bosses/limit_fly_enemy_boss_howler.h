#pragma once
// A box in the arena, around its own position, that the howler's flying minions keep to.

#include "platform/core/component.h"
#include "platform/core/math.h"

class LimitFlyEnemyBossHowler final : public engine::Component {
  HT_COMPONENT(LimitFlyEnemyBossHowler, engine::Component)

 public:
  // Edges in world units, from where the box stands at the time of the call.
  float LocaltionLimitRight() const;
  float LocaltionLimitLeft() const;
  float LocaltionLimitUp() const;
  float LocaltionLimitDown() const;

 private:
  engine::Vec2 _sizeBox{1, 1};
  engine::Vec2 _centerBox{0, 0};
};
