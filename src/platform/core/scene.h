#pragma once
// An open scene: a name and a tree of scene objects.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class World;

class Scene final {
 public:
  Scene(World& world, std::string name, bool persistent = false)
      : world_(world), name_(std::move(name)), persistent_(persistent) {}
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  World& world() const { return world_; }
  const std::string& name() const { return name_; }
  // The scene that keeps objects across scene loads.
  bool persistent() const { return persistent_; }
  const std::vector<std::shared_ptr<GameObject>>& roots() const { return roots_; }
  // "/A/B" or "A/B" from the scene root.
  GameObject* Find(std::string_view path) const;

 private:
  friend class World;
  friend class GameObject;
  friend class SceneBuilder;

  void AddRoot(std::shared_ptr<GameObject> object, size_t index);
  std::shared_ptr<GameObject> RemoveRoot(GameObject& object);

  World& world_;
  std::string name_;
  bool persistent_;
  std::vector<std::shared_ptr<GameObject>> roots_;
};

}  // namespace engine
