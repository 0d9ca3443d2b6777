#pragma once
// Builds scene objects from level data (scene files, templates and copies of live objects),
// applies template overrides, and resolves references once everything is built.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/json.h"
#include "platform/core/read_context.h"

namespace engine {

class Component;
class GameObject;
class Scene;
class World;

class SceneBuilder final {
 public:
  // `scene` receives absolute references ("/A/B"); `copyRoot` is the object relative
  // references of a copy resolve against when they leave their holder.
  SceneBuilder(World& world, Scene* scene) : world_(world), scene_(scene) {}

  // Builds one OBJECT (not yet placed: no lifecycle calls). Throws LoadError.
  std::shared_ptr<GameObject> BuildObject(const Json& object, ReadContext& ctx);
  // Builds every object of a scene file into `scene` (roots not yet activated).
  void BuildScene(const Json& sceneJson, const std::string& file, Scene& scene);
  // Resolves every queued reference. Throws LoadError naming the file and path of the field.
  void ResolveReferences();

  void Defer(std::string refPath, GameObject* holder, const ReadContext& at,
             std::function<void(GameObject&, ReadContext&)> apply);

 private:
  struct Pending {
    std::string refPath;
    GameObject* holder;
    std::string file;
    std::string jsonPath;
    std::function<void(GameObject&, ReadContext&)> apply;
  };
  void Apply(const Json& object, GameObject& target, ReadContext& ctx, bool fromTemplate);
  void ApplyComponents(const Json& list, GameObject& target, ReadContext& ctx, bool fromTemplate);
  void ApplyChildren(const Json& list, GameObject& target, ReadContext& ctx, bool fromTemplate);
  GameObject* Lookup(const std::string& refPath, GameObject* holder) const;

  World& world_;
  Scene* scene_;
  std::vector<Pending> pending_;
  std::vector<std::string> templateStack_;
  int depth_ = 0;      // BuildObject calls under way
  size_t built_ = 0;   // objects made so far
};

// Writes a live object tree as an OBJECT of level data (for copies and the dump).
Json WriteObject(const GameObject& object, const WriteContext& ctx, bool withChildren);
Json WriteComponent(const Component& component, const WriteContext& ctx);

}  // namespace engine
