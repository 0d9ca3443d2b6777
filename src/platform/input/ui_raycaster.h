#pragma once
// What a touch at a canvas point lands on. Every drawn Image that receives touches, and every
// Button without an Image, is a target; the topmost target under the point takes the touch
// (higher canvas sortingOrder first, then hierarchy order: a later object is drawn on top).
// The touch then goes to the Button on that target's object or its nearest parent; a target
// with no such Button, or whose Button does not take input now, swallows the touch, so that
// what lies under a dialog or a panel never hears it.

#include "platform/core/math.h"

namespace engine {

class Button;
class GameObject;
class World;

class UiRaycaster final {
 public:
  // The button a touch at `canvasPoint` acts on, or null.
  static Button* ButtonAt(const World& world, Vec2 canvasPoint);
  // The target's hit rectangle in canvas pixels; false when the object is no target.
  static bool TargetRect(const GameObject& object, Rect& out);
};

}  // namespace engine
