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

// Every active object in hierarchy order, the scene kept across loads first; inactive subtrees
// are skipped whole.
template <class F>
void VisitActive(GameObject& o, F& f) {
  if (!o.activeInHierarchy() || o.destroyed()) return;
  f(o);
  const auto& children = o.children();
  for (size_t i = 0; i < children.size(); ++i) VisitActive(*children[i], f);
}

template <class F>
void VisitActive(World& world, F f) {
  for (const auto& root : world.persistentScene().roots()) VisitActive(*root, f);
  for (const auto& scene : world.openScenes()) {
    for (const auto& root : scene->roots()) VisitActive(*root, f);
  }
}

}  // namespace

bool UiRaycaster::TargetRect(const GameObject& object, Rect& out) {
  const Button* button = object.GetComponent<Button>();
  const bool liveButton = button && button->enabled();
  if (const Image* image = object.GetComponent<Image>()) {
    if (!image->enabled() || !image->raycastTarget()) return false;
    if (liveButton) return button->HitRect(out);
    // Drawn over its own rectangle, or its parent's when it has none.
    const RectTransform* rect = object.GetComponent<RectTransform>();
    out = rect ? rect->CanvasRect() : ParentCanvasRect(object);
    return true;
  }
  return liveButton && button->HitRect(out);
}

int UiRaycaster::CanvasSequence(const Canvas* canvas) const {
  for (const auto& [c, sequence] : canvases_) {
    if (c == canvas) return sequence;
  }
  return -1;
}

Button* UiRaycaster::ButtonAt(World& world, Vec2 canvasPoint) {
  GameObject* top = nullptr;
  std::pair<int, int> topKey;  // canvas sortingOrder, canvas drawing sequence
  canvases_.clear();
  VisitActive(world, [&](GameObject& o) {
    const Canvas* own = o.GetComponent<Canvas>();
    if (own && own->isActiveAndEnabled()) canvases_.emplace_back(own, static_cast<int>(canvases_.size()));
    Rect rect;
    if (!TargetRect(o, rect) || !rect.Contains(canvasPoint)) return;
    // Under a disabled canvas nothing is drawn.
    const Canvas* canvas = o.GetComponentInParent<Canvas>();
    if (!canvas || !canvas->isActiveAndEnabled()) return;
    const std::pair<int, int> key{canvas->sortingOrder(), CanvasSequence(canvas)};
    // Visited in hierarchy order: within the same canvas a later object is drawn on top.
    if (!top || key >= topKey) {
      top = &o;
      topKey = key;
    }
  });
  return top ? HandlerOf(*top) : nullptr;
}

}  // namespace engine
