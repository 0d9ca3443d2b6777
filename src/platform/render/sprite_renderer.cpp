/*
 * Turns a sprite component's fields, its object's transform and the tween adjustments into one
 * SpriteQuad in screen pixels, which the painter draws. The draw offset, scale, rotation and tint
 * multiplier are not among the described fields, so level data cannot set them.
 */
#include "platform/render/sprite_renderer.h"

#include <cmath>

#include "platform/core/codec.h"
#include "platform/render/painter.h"
#include "platform/render/view.h"

namespace engine {

HT_DEFINE_COMPONENT(SpriteRenderer)

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& t) {
  t.Field("sprite", &SpriteRenderer::sprite_);
  t.Field("color", &SpriteRenderer::color_);
  t.Field("flipX", &SpriteRenderer::flipX_);
  t.Field("flipY", &SpriteRenderer::flipY_);
  t.Field("sortingOrder", &SpriteRenderer::sortingOrder_);
  t.Field("drawMode", &SpriteRenderer::drawMode_);
  t.Field("size", &SpriteRenderer::size_);
  t.Field("pixelsPerUnit", &SpriteRenderer::pixelsPerUnit_);
  t.Field("pivot", &SpriteRenderer::pivot_);
  t.Field("textureOffset", &SpriteRenderer::textureOffset_);
}

void SpriteRenderer::DrawWorld(Painter& painter, const WorldView& view) {
  if (sprite_.empty()) return;
  Vec2 natural = painter.textures().NaturalSize(sprite_.path);
  if (natural.x <= 0) return;
  float ppu = pixelsPerUnit_ > 0 ? pixelsPerUnit_ : 100;
  Vec2 scale = transform().lossyScale();
  scale = {scale.x * drawScale_.x, scale.y * drawScale_.y};
  // Sizes use the absolute scale, since a mirrored object still covers a positive area; the sign
  // comes back below as a flip.
  Vec2 k{std::fabs(scale.x) * view.pixelsPerUnit, std::fabs(scale.y) * view.pixelsPerUnit};
  // A picture 200 pixels wide at 100 per unit, scale 1.5 and a view of 72 pixels per unit covers
  // 200 / 100 * 108 = 216 screen pixels.
  Vec2 tile{natural.x / ppu * k.x, natural.y / ppu * k.y};

  SpriteQuad q;
  q.sprite = &sprite_.path;
  q.pivotPixel = view.ToPixels(transform().position() + drawOffset_);
  q.tile = tile;
  q.size = drawMode_ == DrawMode::Tiled ? Vec2{std::fabs(size_.x) * k.x, std::fabs(size_.y) * k.y} : tile;
  q.pivot = pivot_;
  q.uvOffset = textureOffset_;
  q.rotation = transform().rotation() + drawRotation_;
  // A set flag and a negative scale cancel out: flipX with a scale.x of -1 draws unflipped.
  q.flipX = flipX_ != (scale.x < 0);
  q.flipY = flipY_ != (scale.y < 0);
  q.tint = MultiplyColors(color_, tintMultiplier_);
  painter.DrawSprite(q);
}

}  // namespace engine
