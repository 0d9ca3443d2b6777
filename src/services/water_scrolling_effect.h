#pragma once
// A water surface whose texture scrolls sideways at `speed` texture widths per second of game
// time, so it stands still while the game is paused.

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace engine {
class SpriteRenderer;
}

class WaterScrollingEffect final : public engine::Component {
  HT_COMPONENT(WaterScrollingEffect, engine::Component)

 public:
  // Level data sets it; tests may set it by code.
  void SetSpeed(float textureWidthsPerSecond) { speed = textureWidthsPerSecond; }

  void Start() override;
  void Update() override;

 private:
  float speed = 0;
  engine::Handle<engine::SpriteRenderer> water;
};
