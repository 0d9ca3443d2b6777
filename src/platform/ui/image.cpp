/*
 * Turns the rectangle from the canvas into pixels, fits it to the sprite's proportions when asked,
 * and passes it to the painter with tint and fill.
 */
#include "platform/ui/image.h"

#include "platform/core/codec.h"
#include "platform/render/painter.h"

namespace engine {

HT_DEFINE_COMPONENT(Image)

void Image::Describe(TypeBuilder<Image>& t) {
  t.Field("sprite", &Image::sprite_);
  t.Field("color", &Image::color_);
  t.Field("fillAmount", &Image::fillAmount_);
  t.Field("fillMethod", &Image::fillMethod_);
  t.Field("raycastTarget", &Image::raycastTarget_);
  t.Field("preserveAspect", &Image::preserveAspect_);
}

void Image::DrawUi(Painter& painter, const Rect& canvasRect) {
  SDL_FRect dst = painter.CanvasToPixels(canvasRect);
  const std::string* path = sprite_.empty() ? nullptr : &sprite_.path;
  if (path && preserveAspect_) {
    Vec2 natural = painter.textures().NaturalSize(*path);
    if (natural.x > 0 && natural.y > 0 && dst.w > 0 && dst.h > 0) {
      // The smaller ratio keeps the whole sprite inside: 100x50 in a 200x200 rectangle gives k =
      // 2, so 200x100, moved down 50 pixels to centre it.
      float k = std::min(dst.w / natural.x, dst.h / natural.y);
      float w = natural.x * k, h = natural.y * k;
      dst = {dst.x + (dst.w - w) * 0.5f, dst.y + (dst.h - h) * 0.5f, w, h};
    }
  }
  ImageFill fill = fillMethod_ == FillMethod::Horizontal  ? ImageFill::Horizontal
                   : fillMethod_ == FillMethod::Radial360 ? ImageFill::Radial360
                                                          : ImageFill::None;
  if (drawAlpha_ <= 0) return;
  // Work on a copy, so the fade does not build up in color_ from frame to frame.
  Color color = color_;
  color.a *= drawAlpha_;
  painter.DrawImage(path, dst, color, fill, fillAmount_);
}

}  // namespace engine
