#pragma once
// Scrolls the texture offset of the SpriteRenderer on its object by `speed` picture widths
// (and heights) per second of game time, wrapping at 1: running water, drifting clouds.

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {

class SpriteRenderer;

class TextureScroller final : public Component {
  HT_COMPONENT(TextureScroller, Component)

 public:
  void Start() override;
  void Update() override;
  Vec2 speed() const { return speed_; }
  void SetSpeed(Vec2 s) { speed_ = s; }

 private:
  Vec2 speed_{0.1f, 0};
  Vec2 start_;
  SpriteRenderer* renderer_ = nullptr;  // on the same object, so it lives as long as this
};

}  // namespace engine
