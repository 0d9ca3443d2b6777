/*
 * Walks the object trees, the persistent scene first, and files each enabled component as a world
 * drawable, a screen layer or the camera, then sorts both lists. The items hold bare pointers into
 * the world, so Collect must run again once objects or components go away.
 */
#include "platform/render/draw_list.h"

#include <algorithm>

#include "platform/core/world.h"
#include "platform/render/camera.h"

namespace engine {

void DrawList::Visit(GameObject& o) {
  // Returning here skips the children too, so a destroyed object hides its whole subtree.
  if (!o.activeInHierarchy() || o.destroyed()) return;
  const auto& components = o.components();
  for (size_t i = 0; i < components.size(); ++i) {
    Component* c = components[i].get();
    if (!c->isActiveAndEnabled()) continue;
    if (auto* d = dynamic_cast<WorldDrawable*>(c)) {
      world_.push_back({d->worldSortingOrder(), o.transform().position3().z, o.id(), static_cast<uint32_t>(i), d, c});
    } else if (auto* s = dynamic_cast<ScreenLayer*>(c)) {
      // The list's size before the push numbers layers in visiting order: 0, 1, 2. std::sort is
      // not stable, so equal orders need this number.
      screens_.push_back({s->screenSortingOrder(), static_cast<uint32_t>(screens_.size()), s});
    } else if (!camera_) {
      camera_ = dynamic_cast<Camera*>(c);
    }
  }
  for (size_t i = 0; i < o.children().size(); ++i) Visit(*o.children()[i]);
}

void DrawList::Collect(World& world) {
  world_.clear();
  screens_.clear();
  camera_ = nullptr;
  for (size_t i = 0; i < world.persistentScene().roots().size(); ++i) Visit(*world.persistentScene().roots()[i]);
  for (const auto& s : world.openScenes()) {
    for (size_t i = 0; i < s->roots().size(); ++i) Visit(*s->roots()[i]);
  }
  std::sort(world_.begin(), world_.end(), [](const WorldItem& a, const WorldItem& b) {
    if (a.order != b.order) return a.order < b.order;
    if (a.z != b.z) return a.z > b.z;
    if (a.objectId != b.objectId) return a.objectId < b.objectId;
    return a.index < b.index;
  });
  std::sort(screens_.begin(), screens_.end(), [](const ScreenItem& a, const ScreenItem& b) {
    return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
  });
}

}  // namespace engine
