#pragma once
// A UI image: a sprite stretched over its rectangle (or a plain colour without one), tinted,
// optionally filled only partly: from the left (Horizontal) or clockwise from twelve o'clock
// (Radial360). `raycastTarget` says whether it receives touches.

#include "platform/core/asset_refs.h"
#include "platform/core/component.h"
#include "platform/core/enum_traits.h"
#include "platform/core/math.h"
#include "platform/ui/ui_graphic.h"

namespace engine {

enum class FillMethod { None, Horizontal, Radial360 };

class Image final : public Component, public UiGraphic {
  HT_COMPONENT(Image, Component)

 public:
  const Sprite& sprite() const { return sprite_; }
  void SetSprite(const Sprite& s) { sprite_ = s; }
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float f) { fillAmount_ = Clamp(f, 0, 1); }
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod m) { fillMethod_ = m; }
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool r) { raycastTarget_ = r; }
  // Keeps the sprite's own proportions, centred in the rectangle.
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool p) { preserveAspect_ = p; }

  // Run-time only, never level data: a factor on the drawn opacity (a touch pad that fades
  // while keys drive, or that the player made see-through).
  float drawAlpha() const { return drawAlpha_; }
  void SetDrawAlpha(float a) { drawAlpha_ = Clamp(a, 0, 1); }

  void DrawUi(Painter& painter, const Rect& canvasRect) override;

 private:
  Sprite sprite_;
  Color color_;
  float fillAmount_ = 1;
  FillMethod fillMethod_ = FillMethod::None;
  bool raycastTarget_ = true;
  bool preserveAspect_ = false;
  float drawAlpha_ = 1;
};

}  // namespace engine

HT_ENUM_NAMES(engine::FillMethod, {"None", 0}, {"Horizontal", 1}, {"Radial360", 2})
