/*
 * Works out a UI object's rectangle by walking up its parents. CanvasRect and ParentCanvasRect
 * call each other, one RectTransform ancestor at a time, until a root canvas or the top of the
 * tree supplies the whole canvas. Nothing is cached, so a changed anchor or parent shows in the
 * next call.
 */
#include "platform/ui/rect_transform.h"

#include "platform/core/codec.h"
#include "platform/core/world.h"
#include "platform/ui/canvas.h"

namespace engine {

HT_DEFINE_COMPONENT(RectTransform)

void RectTransform::Describe(TypeBuilder<RectTransform>& t) {
  t.Field("anchorMin", &RectTransform::anchorMin_);
  t.Field("anchorMax", &RectTransform::anchorMax_);
  t.Field("pivot", &RectTransform::pivot_);
  t.Field("anchoredPosition", &RectTransform::anchoredPosition_);
  t.Field("sizeDelta", &RectTransform::sizeDelta_);
}

Rect RectTransform::LayoutIn(const Rect& parent) const {
  Vec2 lo{parent.x + parent.w * anchorMin_.x, parent.y + parent.h * anchorMin_.y};
  Vec2 hi{parent.x + parent.w * anchorMax_.x, parent.y + parent.h * anchorMax_.y};
  // Parent {0, 0, 200, 100}, both anchors 0.5, pivot (0, 0.5), anchoredPosition (10, 0) and
  // sizeDelta (40, 20) give lo = hi = (100, 50), at = (110, 50) and the result {110, 40, 40, 20}.
  Vec2 size = hi - lo + sizeDelta_;
  Vec2 at{lo.x + (hi.x - lo.x) * pivot_.x + anchoredPosition_.x, lo.y + (hi.y - lo.y) * pivot_.y + anchoredPosition_.y};
  return {at.x - size.x * pivot_.x, at.y - size.y * pivot_.y, size.x, size.y};
}

bool IsRootCanvas(const GameObject& o) {
  if (!o.GetComponent<Canvas>()) return false;
  for (GameObject* p = o.parent(); p; p = p->parent()) {
    if (p->GetComponent<RectTransform>()) return false;
  }
  return true;
}

Rect ParentCanvasRect(const GameObject& o) {
  // Ancestors without a RectTransform are passed over.
  for (GameObject* p = o.parent(); p; p = p->parent()) {
    if (auto* rt = p->GetComponent<RectTransform>()) return rt->CanvasRect();
  }
  Vec2 size = Canvas::CanvasSize(o.world());
  return {0, 0, size.x, size.y};
}

Rect RectTransform::CanvasRect() const {
  // A root canvas ignores its own anchors and size.
  if (IsRootCanvas(gameObject())) {
    Vec2 size = Canvas::CanvasSize(world());
    return {0, 0, size.x, size.y};
  }
  return LayoutIn(ParentCanvasRect(gameObject()));
}

}  // namespace engine
