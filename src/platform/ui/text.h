#pragma once
// A UI text label (UTF-8) drawn in its rectangle: wrapped at the rectangle's width, lines
// aligned left, centred or right, the block centred vertically; an optional outline.

#include <string>

#include "platform/core/asset_refs.h"
#include "platform/core/component.h"
#include "platform/core/enum_traits.h"
#include "platform/core/math.h"
#include "platform/ui/ui_graphic.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };

class Text final : public Component, public UiGraphic {
  HT_COMPONENT(Text, Component)

 public:
  static constexpr const char* kDefaultFont = "fonts/DejaVuSans.ttf";

  const std::string& text() const { return text_; }
  void SetText(std::string t) { text_ = std::move(t); }
  int fontSize() const { return fontSize_; }
  void SetFontSize(int s) { fontSize_ = s; }
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  TextAlignment alignment() const { return alignment_; }
  void SetAlignment(TextAlignment a) { alignment_ = a; }
  const Font& font() const { return font_; }
  void SetFont(const Font& f) { font_ = f; }
  // Outline width in canvas pixels (0: none).
  float outlineWidth() const { return outlineWidth_; }
  void SetOutlineWidth(float w) { outlineWidth_ = w; }
  Color outlineColor() const { return outlineColor_; }
  void SetOutlineColor(Color c) { outlineColor_ = c; }

  void DrawUi(Painter& painter, const Rect& canvasRect) override;

 private:
  std::string text_;
  int fontSize_ = 32;
  Color color_;
  TextAlignment alignment_ = TextAlignment::Center;
  Font font_{kDefaultFont};
  float outlineWidth_ = 0;
  Color outlineColor_{0.17f, 0.18f, 0.26f, 1};
};

}  // namespace engine

HT_ENUM_NAMES(engine::TextAlignment, {"Left", 0}, {"Center", 1}, {"Right", 2})
