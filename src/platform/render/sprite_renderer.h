#pragma once
// Draws a sprite (PNG or SVG) at its object's pose: flips, colour, sorting order, a tiled
// draw mode that repeats the sprite at its own size across `size` (stretchable beams), and a
// wrapping texture offset (scrolling water). Animation tweens adjust the picture only through
// the draw offset, scale, rotation and tint, never through the Transform.

#include "platform/core/asset_refs.h"
#include "platform/core/component.h"
#include "platform/core/enum_traits.h"
#include "platform/core/math.h"
#include "platform/render/drawables.h"

namespace engine {

enum class DrawMode { Simple, Tiled };

class SpriteRenderer final : public Component, public WorldDrawable {
  HT_COMPONENT(SpriteRenderer, Component)

 public:
  const Sprite& sprite() const { return sprite_; }
  void SetSprite(const Sprite& s) { sprite_ = s; }
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  bool flipX() const { return flipX_; }
  void SetFlipX(bool f) { flipX_ = f; }
  bool flipY() const { return flipY_; }
  void SetFlipY(bool f) { flipY_ = f; }
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int o) { sortingOrder_ = o; }
  DrawMode drawMode() const { return drawMode_; }
  void SetDrawMode(DrawMode m) { drawMode_ = m; }
  // World units covered in the tiled draw mode.
  Vec2 size() const { return size_; }
  void SetSize(Vec2 s) { size_ = s; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  void SetPixelsPerUnit(float p) { pixelsPerUnit_ = p; }
  // Where the object's position sits on the picture, 0..1 from its lower-left corner.
  Vec2 pivot() const { return pivot_; }
  void SetPivot(Vec2 p) { pivot_ = p; }
  // In picture widths and heights; the picture wraps around.
  Vec2 textureOffset() const { return textureOffset_; }
  void SetTextureOffset(Vec2 o) { textureOffset_ = o; }

  // Visual-only adjustments (animation tweens).
  Vec2 drawOffset() const { return drawOffset_; }
  void SetDrawOffset(Vec2 worldUnits) { drawOffset_ = worldUnits; }
  Vec2 drawScale() const { return drawScale_; }
  void SetDrawScale(Vec2 s) { drawScale_ = s; }
  float drawRotation() const { return drawRotation_; }
  void SetDrawRotation(float degrees) { drawRotation_ = degrees; }
  Color tintMultiplier() const { return tintMultiplier_; }
  void SetTintMultiplier(Color c) { tintMultiplier_ = c; }

  int worldSortingOrder() const override { return sortingOrder_; }
  void DrawWorld(Painter& painter, const WorldView& view) override;

 private:
  Sprite sprite_;
  Color color_;
  bool flipX_ = false;
  bool flipY_ = false;
  int sortingOrder_ = 0;
  DrawMode drawMode_ = DrawMode::Simple;
  Vec2 size_{1, 1};
  float pixelsPerUnit_ = 100;
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 textureOffset_;
  Vec2 drawOffset_;
  Vec2 drawScale_{1, 1};
  float drawRotation_ = 0;
  Color tintMultiplier_;
};

}  // namespace engine

HT_ENUM_NAMES(engine::DrawMode, {"Simple", 0}, {"Tiled", 1})
