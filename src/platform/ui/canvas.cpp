/*
 * Draws one canvas's object tree, parents before children, handing each object's rectangle down as
 * the one its children are laid out in.
 */
#include "platform/ui/canvas.h"

#include "platform/core/codec.h"
#include "platform/core/world.h"
#include "platform/render/painter.h"
#include "platform/render/view.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_graphic.h"

namespace engine {

HT_DEFINE_COMPONENT(Canvas)

void Canvas::Describe(TypeBuilder<Canvas>& t) { t.Field("sortingOrder", &Canvas::sortingOrder_); }

Vec2 Canvas::CanvasSize(World& world) { return ViewCanvasSize(world); }

void Canvas::DrawScreen(Painter& painter) {
  GameObject& root = gameObject();
  Vec2 size = painter.canvasSize();
  Rect rect = IsRootCanvas(root) ? Rect{0, 0, size.x, size.y} : ParentCanvasRect(root);
  DrawTree(painter, root, rect);
}

void Canvas::DrawTree(Painter& painter, GameObject& o, const Rect& parentRect) {
  if (!o.activeInHierarchy() || o.destroyed()) return;
  if (&o != &gameObject() && o.GetComponent<Canvas>()) return;  // drawn in its own turn
  Rect rect = parentRect;
  // A root canvas keeps the full canvas size even if it has a RectTransform; an object without one
  // takes its parent's rectangle unchanged.
  if (&o != &gameObject() || !IsRootCanvas(o)) {
    if (auto* rt = o.GetComponent<RectTransform>()) rect = rt->LayoutIn(parentRect);
  }
  for (const auto& c : o.components()) {
    // A disabled graphic is skipped on its own: the object's children are still visited below.
    if (!c->isActiveAndEnabled()) continue;
    if (auto* g = dynamic_cast<UiGraphic*>(c.get())) g->DrawUi(painter, rect);
  }
  for (size_t i = 0; i < o.children().size(); ++i) DrawTree(painter, *o.children()[i], rect);
}

}  // namespace engine
