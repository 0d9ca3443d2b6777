#pragma once
// A screen-space UI canvas: its objects (with RectTransforms) are laid out on the canvas and
// drawn over the world, canvases by `sortingOrder`. A Canvas nested under another canvas's
// objects is a canvas of its own, drawn in its own turn.

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/drawables.h"

namespace engine {

class Canvas final : public Component, public ScreenLayer {
  HT_COMPONENT(Canvas, Component)

 public:
  // The canvas size in canvas pixels: the reference height, the width by the window's aspect
  // (headless: the reference resolution).
  static Vec2 CanvasSize(World& world);

  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int o) { sortingOrder_ = o; }

  int screenSortingOrder() const override { return sortingOrder_; }
  void DrawScreen(Painter& painter) override;

 private:
  void DrawTree(Painter& painter, GameObject& object, const Rect& parentRect);

  int sortingOrder_ = 0;
};

}  // namespace engine
