/*
 * Moves a sprite's texture offset with game time. Start remembers the sprite component and its
 * first offset; Update computes each new offset from that and the total time, so rounding errors
 * do not add up.
 */
#include "platform/render/texture_scroller.h"

#include <cmath>

#include "platform/core/codec.h"
#include "platform/core/world.h"
#include "platform/render/sprite_renderer.h"

namespace engine {

HT_DEFINE_COMPONENT(TextureScroller)

void TextureScroller::Describe(TypeBuilder<TextureScroller>& t) { t.Field("speed", &TextureScroller::speed_); }

void TextureScroller::Start() {
  renderer_ = GetComponent<SpriteRenderer>();
  if (renderer_) start_ = renderer_->textureOffset();
}

void TextureScroller::Update() {
  if (!renderer_ || renderer_->destroyed()) return;
  // In double precision: the offset stays smooth however long the game runs.
  double t = world().time().time;
  double x = start_.x + speed_.x * t, y = start_.y + speed_.y * t;
  // Taking the floor wraps negative speeds too: -0.25 becomes 0.75.
  renderer_->SetTextureOffset({static_cast<float>(x - std::floor(x)), static_cast<float>(y - std::floor(y))});
}

}  // namespace engine
