#include "platform/input/ui_raycaster.h"

#include "platform/core/world.h"
#include "platform/input/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace engine {

namespace {

// The Button that handles a touch on `target`: the nearest enabled one, self included.
Button* HandlerOf(GameObject& target) {
  for (GameObject* o = &target; o; o = o->parent()) {
    Button* button = o->GetComponent<Button>();
    if (button && button->enabled()) return button->receivesInput() ? button : nullptr;
  }
  return nullptr;
}

}  // namespace

bool UiRaycaster::TargetRect(const GameObject& object, Rect& out) {
  const Button* button = object.GetComponent<Button>();
  const bool liveButton = button && button->enabled();
  if (const Image* image = object.GetComponent<Image>()) {
    if (!image->enabled() || !image->raycastTarget()) return false;
    if (liveButton) return button->HitRect(out);
    const RectTransform* rect = object.GetComponent<RectTransform>();
    if (!rect) return false;
    out = rect->CanvasRect();
    return true;
  }
  return liveButton && button->HitRect(out);
}

Button* UiRaycaster::ButtonAt(const World& world, Vec2 canvasPoint) {
  GameObject* top = nullptr;
  int topOrder = 0;
  world.ForEachObject([&](GameObject& o) {
    if (!o.activeInHierarchy()) return;
    Rect rect;
    if (!TargetRect(o, rect) || !rect.Contains(canvasPoint)) return;
    const Canvas* canvas = o.GetComponentInParent<Canvas>();
    if (!canvas) return;
    // Visited in hierarchy order: an equal sorting order means this one is drawn later.
    const int order = canvas->sortingOrder();
    if (!top || order >= topOrder) {
      top = &o;
      topOrder = order;
    }
  });
  return top ? HandlerOf(*top) : nullptr;
}

}  // namespace engine
