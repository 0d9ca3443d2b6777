#pragma once
// The rectangle of a UI object in canvas pixels (origin bottom-left, y up; the canvas is the
// reference height and the window's aspect). Anchors pin the rectangle's corners to fractions
// of the parent rectangle; with both anchors equal the rectangle has the size `sizeDelta` and
// its pivot sits `anchoredPosition` from the anchor point, with anchors apart it stretches
// with the parent and `sizeDelta` adds to that span. The object's Transform is not used.

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {

class RectTransform final : public Component {
  HT_COMPONENT(RectTransform, Component)

 public:
  // This object's rectangle, laid out through the RectTransforms above it; an object with a
  // Canvas and no RectTransform above is the whole canvas.
  Rect CanvasRect() const;
  // The layout rule alone: this rectangle inside `parent`.
  Rect LayoutIn(const Rect& parent) const;

  Vec2 anchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vec2 v) { anchorMin_ = v; }
  Vec2 anchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vec2 v) { anchorMax_ = v; }
  Vec2 pivot() const { return pivot_; }
  void SetPivot(Vec2 v) { pivot_ = v; }
  Vec2 anchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(Vec2 v) { anchoredPosition_ = v; }
  Vec2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vec2 v) { sizeDelta_ = v; }

 private:
  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 anchoredPosition_;
  Vec2 sizeDelta_{100, 100};
};

// The rectangle a UI object is laid out in: its parent's rectangle, or the whole canvas.
Rect ParentCanvasRect(const GameObject& object);
// Whether the object is a root canvas (a Canvas with no RectTransform above it).
bool IsRootCanvas(const GameObject& object);

}  // namespace engine
