#pragma once
// The engine instance: open scenes, the frame loop, time, randomness, the type registry,
// the project settings and the subsystems. Everything runs on one thread.

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/assets.h"
#include "platform/core/game_object.h"
#include "platform/core/json.h"
#include "platform/core/project.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/core/scheduler.h"
#include "platform/core/system.h"
#include "platform/core/time.h"
#include "platform/core/type_info.h"

namespace engine {

class Scene;

class ObjectTemplate;
class SceneBuilder;
class LoadError;

// Progress of a scene loaded in the background.
class SceneLoadOperation final {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  const std::string& sceneName() const { return name_; }

 private:
  friend class World;
  std::string name_;
  std::string file_;
  float progress_ = 0;
  bool done_ = false;
  int stage_ = 0;
  std::shared_ptr<Json> data_;
  std::unique_ptr<Scene> staged_;
};

class World final {
 public:
  World(Project project, Assets assets);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  const Project& project() const { return project_; }
  Project& project() { return project_; }
  const Assets& assets() const { return assets_; }
  TypeRegistry& types() { return types_; }
  const TypeRegistry& types() const { return types_; }
  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Random& random() { return random_; }
  // Seeds the generator now and again at each scene change, so a scene draws the same
  // sequence however the run reached it (started on its own, from the menu, after a replay).
  void SeedRandom(uint32_t seed) {
    seed_ = seed;
    random_.Seed(seed);
  }
  Scheduler& scheduler() { return scheduler_; }

  // Subsystems, called in the order added.
  template <class T>
  T* AddSystem(std::unique_ptr<T> system) {
    T* raw = system.get();
    systems_.push_back(std::move(system));
    // Transforms change many times a frame: only the systems that listen are told (a class
    // that may have subclasses might, so it is told).
    if constexpr (!std::is_final_v<T> || !requires { &T::TransformChanged; }) {
      transformWatchers_.push_back(raw);
    } else if constexpr (!std::is_same_v<decltype(&T::TransformChanged), decltype(&System::TransformChanged)>) {
      transformWatchers_.push_back(raw);
    }
    return raw;
  }
  template <class T>
  T* GetSystem() const {
    for (const auto& s : systems_) {
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    }
    return nullptr;
  }

  // One frame of `unscaledDt` real seconds.
  void Tick(float unscaledDt);

  // Scenes. The active scene is the last one loaded; the persistent scene keeps objects
  // marked to survive loads.
  Scene* activeScene() const;
  Scene& persistentScene() { return *persistent_; }
  const std::vector<std::unique_ptr<Scene>>& openScenes() const { return scenes_; }
  // Replaces the open scenes at the end of this frame.
  void LoadScene(const std::string& name);
  // Loads over the next frames; the open scenes are replaced when it is done.
  std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name);
  // Loads a scene now, replacing the open ones; throws LoadError. For start-up and tests.
  Scene& LoadSceneNow(const std::string& name);
  Scene& LoadSceneFileNow(const std::string& file, const std::string& nameOverride = "");
  // A scene file anywhere on disk (tests, --scene-file); its templates still come from assets.
  Scene& LoadScenePathNow(const std::filesystem::path& path);
  // An empty scene (tests and tools).
  Scene& CreateScene(const std::string& name);
  void DontDestroyOnLoad(GameObject& object);

  // Objects.
  GameObject& CreateObject(const std::string& name, GameObject* parent = nullptr);
  GameObject* Instantiate(const ObjectTemplate& tmpl, GameObject* parent = nullptr);
  GameObject* Instantiate(const ObjectTemplate& tmpl, Vec2 position, float rotation, GameObject* parent = nullptr);
  GameObject* Instantiate(GameObject& original, GameObject* parent = nullptr);
  // Removal happens at the end of the frame.
  void Destroy(GameObject& object);
  void Destroy(Component& component);
  GameObject* FindWithTag(std::string_view tag) const;
  // Path "/A/B" looked up in every open scene, the persistent one last.
  GameObject* FindObject(std::string_view path) const;
  GameObject* FindById(uint32_t id) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (const auto& s : scenes_) {
      for (const auto& r : s->roots()) {
        if (T* t = r->GetComponentInChildren<T>(includeInactive)) return t;
      }
    }
    for (const auto& r : persistent_->roots()) {
      if (T* t = r->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  // Visits every object of every open scene in hierarchy order, the persistent scene first.
  void ForEachObject(const std::function<void(GameObject&)>& f) const;

  // Lets every subsystem add to an object's state-dump entry.
  void DumpObjectExtras(const GameObject& o, Json& entry) const {
    for (const auto& s : systems_) s->DumpObject(o, entry);
  }

  // Application events.
  void SendApplicationFocus(bool focus);
  void Quit();
  bool quitRequested() const { return quit_; }

  // Hooks for the headless trace and the windowed game's error screen.
  std::function<void(const Component&, const std::string& field)> onEventFired;
  std::function<void(const Scene&)> onSceneLoaded;
  std::function<void(const LoadError&)> onLoadError;

  // Template data, parsed once per file (with its prefab chain applied).
  std::shared_ptr<const Json> TemplateData(const std::string& file);
  std::shared_ptr<Json> ReadJsonFile(const std::string& file);
  static std::shared_ptr<Json> ParseJson(const std::string& text, const std::string& file);

  // Engine internals used by objects and components.
  uint32_t NextObjectId() { return nextObjectId_++; }
  void RegisterObject(GameObject& object);
  void UnregisterObject(GameObject& object);
  void ComponentBecameActive(Component& c);
  void ComponentAwoken(Component& c);
  void NotifyTransformChanged(GameObject& o);
  void NotifyLayerChanged(GameObject& o);
  // Makes a built tree live: Awake and OnEnable for everything active in it.
  void Activate(GameObject& root);

 private:
  void RunStarts();
  void RunFixedSteps(float cappedDt);
  void RunComponents(const std::vector<Component*>& list, void (Component::*step)());
  void ProcessDestroyQueue();
  void ProcessSceneRequests();
  void AdvanceAsyncLoad();
  std::unique_ptr<Scene> BuildScene(const std::string& name, const Json& data, const std::string& file);
  void ReplaceScenes(std::unique_ptr<Scene> scene);
  void UnloadOpenScenes();
  void RemoveNow(GameObject& object);
  void TearDown(GameObject& object);
  static void Visit(GameObject& object, const std::function<void(GameObject&)>& f);
  void ForEachActiveComponent(const std::function<void(Component&)>& f);
  // Puts a freshly built tree in its scene or under its parent and makes it live.
  GameObject& PlaceBuilt(std::shared_ptr<GameObject> obj, Scene* scene, GameObject* parent);
  void CompactComponents();

  Project project_;
  Assets assets_;
  TypeRegistry types_;
  Time time_;
  Random random_;
  uint32_t seed_ = 1;
  Scheduler scheduler_;
  std::vector<std::unique_ptr<System>> systems_;
  std::vector<System*> transformWatchers_;  // the systems overriding TransformChanged, in order
  std::unique_ptr<Scene> persistent_;
  std::vector<std::unique_ptr<Scene>> scenes_;

  std::vector<Component*> components_;  // awoken components, in creation order
  // The awoken components whose class overrides each frame step, in the same order.
  std::vector<Component*> updaters_;
  std::vector<Component*> fixedUpdaters_;
  std::vector<Component*> lateUpdaters_;
  std::vector<Component*> pendingStart_;
  std::vector<std::shared_ptr<GameObject>> destroyQueue_;
  std::vector<std::shared_ptr<Component>> destroyComponentQueue_;
  // Removed objects and components live until the component list no longer points at them.
  std::vector<std::shared_ptr<GameObject>> graveyard_;
  std::vector<std::shared_ptr<Component>> componentGraveyard_;
  bool componentsDirty_ = false;
  double fixedAccumulator_ = 0;

  std::string pendingScene_;
  std::shared_ptr<SceneLoadOperation> asyncLoad_;
  std::unordered_map<uint32_t, std::weak_ptr<GameObject>> objectsById_;
  std::unordered_map<std::string, std::shared_ptr<const Json>> templateCache_;
  uint32_t nextObjectId_ = 1;
  bool quit_ = false;
};

}  // namespace engine
