/*
 * Finds the sprite on its own object at start and, each frame, sets the texture's x offset from
 * elapsed game time, leaving y as it was.
 */
#include "services/water_scrolling_effect.h"

#include <cmath>

#include "platform/core/codec.h"
#include "platform/core/world.h"
#include "platform/render/sprite_renderer.h"

HT_DEFINE_COMPONENT(WaterScrollingEffect)

void WaterScrollingEffect::Describe(engine::TypeBuilder<WaterScrollingEffect>& t) {
  t.Field("speed", &WaterScrollingEffect::speed);
  t.Field("water", &WaterScrollingEffect::water);
}

void WaterScrollingEffect::Start() {
  if (auto* sr = GetComponent<engine::SpriteRenderer>()) water = sr->handle<engine::SpriteRenderer>();
}

void WaterScrollingEffect::Update() {
  engine::SpriteRenderer* sr = water.get();
  if (!sr) return;
  // Wrapped while still in double, before narrowing: speed 0.25 at 10 s gives 2.5, hence an offset
  // of 0.5.
  float offset = static_cast<float>(std::fmod(static_cast<double>(speed) * world().time().time, 1.0));
  sr->SetTextureOffset({offset, sr->textureOffset().y});
}
