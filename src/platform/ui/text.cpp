/*
 * Draws a label by scaling its canvas-pixel settings to screen pixels, fetching a text image for
 * that style, then placing it in the box. The image is asked for on each draw, so changed text or
 * window size needs no extra call.
 */
#include "platform/ui/text.h"

#include <cmath>

#include "platform/core/codec.h"
#include "platform/render/painter.h"

namespace engine {

HT_DEFINE_COMPONENT(Text)

void Text::Describe(TypeBuilder<Text>& t) {
  t.Field("text", &Text::text_);
  t.Field("fontSize", &Text::fontSize_).Range(0, 1000);  // pixels: each size is a font loaded
  t.Field("color", &Text::color_);
  t.Field("alignment", &Text::alignment_);
  t.Field("font", &Text::font_);
  t.Field("outlineWidth", &Text::outlineWidth_);
  t.Field("outlineColor", &Text::outlineColor_);
  t.Method("SetText", &Text::SetText);
}

void Text::DrawUi(Painter& painter, const Rect& canvasRect) {
  // Zero alpha in the fill colour skips the outline too.
  if (text_.empty() || font_.empty() || color_.a <= 0) return;
  SDL_FRect box = painter.CanvasToPixels(canvasRect);
  float k = painter.canvasScale();
  TextStyle style;
  style.font = font_.path;
  style.pixelSize = static_cast<int>(std::lround(static_cast<float>(fontSize_) * k));
  style.wrapWidth = std::max(1, static_cast<int>(box.w));
  style.alignment = static_cast<int>(alignment_);
  // A wanted outline keeps at least one pixel: width 1 at scale 0.4 rounds to 0 and is raised to
  // 1.
  style.outlinePixels = outlineWidth_ > 0 ? std::max(1, static_cast<int>(std::lround(outlineWidth_ * k))) : 0;
  const TextImage* img = painter.texts().Get(this, text_, style);
  if (!img) return;
  auto w = static_cast<float>(img->fill.width), h = static_cast<float>(img->fill.height);
  float x = alignment_ == TextAlignment::Left    ? box.x
            : alignment_ == TextAlignment::Right ? box.x + box.w - w
                                                 : box.x + (box.w - w) * 0.5f;
  // A block taller than the box gives a negative offset and spills equally above and below.
  float y = box.y + (box.h - h) * 0.5f;
  painter.DrawText(*img, x, y, color_, outlineColor_);
}

}  // namespace engine
