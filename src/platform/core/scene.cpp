/*
 * Looks up objects by path among a scene's roots and keeps the list of roots. Find matches the
 * first path part against root names and leaves the rest to that root.
 */
#include "platform/core/scene.h"

#include <algorithm>

#include "platform/core/game_object.h"

namespace engine {

GameObject* Scene::Find(std::string_view path) const {
  if (!path.empty() && path.front() == '/') path.remove_prefix(1);
  size_t slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  for (const auto& r : roots_) {
    if (r->name() != first) continue;
    if (slash == std::string_view::npos) return r.get();
    // The first root with a matching name decides; later roots of that name are not tried.
    return r->Find(path.substr(slash + 1));
  }
  return nullptr;
}

void Scene::AddRoot(std::shared_ptr<GameObject> object, size_t index) {
  // An index past the end appends.
  index = std::min(index, roots_.size());
  roots_.insert(roots_.begin() + static_cast<std::ptrdiff_t>(index), std::move(object));
}

std::shared_ptr<GameObject> Scene::RemoveRoot(GameObject& object) {
  for (auto it = roots_.begin(); it != roots_.end(); ++it) {
    if (it->get() == &object) {
      // Copying the pointer before the erase keeps the object alive for the caller.
      auto keep = *it;
      roots_.erase(it);
      return keep;
    }
  }
  return nullptr;
}

}  // namespace engine
