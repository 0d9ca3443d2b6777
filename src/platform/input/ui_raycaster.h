#pragma once
// What a touch at a canvas point lands on. Every drawn Image that receives touches, and every
// Button without an Image, is a target; the topmost target under the point takes the touch.
// Topmost as drawn: canvases by sortingOrder, then in hierarchy order (a nested canvas is a
// layer of its own, over its parent canvas), and within a canvas a later object is on top.
// The touch then goes to the Button on that target's object or its nearest parent; a target
// with no such Button, or whose Button does not take input now, swallows the touch, so that
// what lies under a dialog or a panel never hears it.

#include <utility>
#include <vector>

#include "platform/core/math.h"

namespace engine {

class Button;
class Canvas;
class GameObject;
class World;

class UiRaycaster final {
 public:
  // The button a touch at `canvasPoint` acts on, or null.
  Button* ButtonAt(World& world, Vec2 canvasPoint);
  // The target's hit rectangle in canvas pixels; false when the object is no target.
  static bool TargetRect(const GameObject& object, Rect& out);

 private:
  int CanvasSequence(const Canvas* canvas) const;

  std::vector<std::pair<const Canvas*, int>> canvases_;  // drawn canvases, in drawing sequence
};

}  // namespace engine
