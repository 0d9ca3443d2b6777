/*
 * Advances the game one frame at a time and controls when scenes, objects and components come
 * alive and go away. Tick fixes the order: starts, fixed steps, updates, late updates, then
 * removals and scene changes, with the systems called in between. Destroy queues a removal,
 * ProcessDestroyQueue tears the object down into a graveyard, and CompactComponents drops the raw
 * pointers before the last owners are released. Scenes and templates are built detached, then
 * registered and activated, so a scene file that fails to build leaves the open scenes as they
 * were.
 */
#include "platform/core/world.h"

#include <algorithm>

#include "platform/core/codec.h"
#include "platform/core/json_file.h"
#include "platform/core/load_error.h"
#include "platform/core/log.h"
#include "platform/core/scene_builder.h"

namespace engine {

World::World(Project project, Assets assets)
    : project_(std::move(project)), assets_(std::move(assets)) {
  // Held apart from scenes_, so UnloadOpenScenes passes it by and its objects outlive scene
  // changes.
  persistent_ = std::make_unique<Scene>(*this, "DontDestroyOnLoad", true);
  time_.fixedDeltaTime = project_.physicsStep();
  components_.reserve(1024);
  for (auto* list : {&updaters_, &fixedUpdaters_, &lateUpdaters_}) list->reserve(512);
  pendingStart_.reserve(256);
}

World::~World() {
  // Remove everything with its lifecycle calls while the systems still exist.
  UnloadOpenScenes();
  // A copy, because RemoveNow detaches each root from the scene's own list while this loop runs.
  std::vector<std::shared_ptr<GameObject>> roots = persistent_->roots_;
  for (auto& r : roots) RemoveNow(*r);
  ProcessDestroyQueue();
}

// ---- frame loop -------------------------------------------------------------------------

void World::Tick(float unscaledDt) {
  unscaledDt = std::max(0.0f, unscaledDt);
  // Counted from 1 and timed at its end, so frame 60 of a 60 fps run is at 1.0 s.
  ++time_.frameCount;
  float capped = std::min(unscaledDt, time_.maximumDeltaTime);
  time_.unscaledDeltaTime = unscaledDt;
  time_.unscaledTime += unscaledDt;
  // Set before the fixed steps so that BeginFrame and Start already see this frame's scaled delta:
  // 0.02 s at a timeScale of 0.5 gives 0.01.
  time_.deltaTime = capped * time_.timeScale;

  for (auto& s : systems_) s->BeginFrame(*this);
  RunStarts();
  RunFixedSteps(capped);
  // Set again because each fixed step overwrote deltaTime with the fixed step length.
  time_.deltaTime = capped * time_.timeScale;
  time_.time += time_.deltaTime;
  RunComponents(updaters_, &Component::Update);
  scheduler_.Resume(time_);
  for (auto& s : systems_) s->AfterUpdate(*this);
  RunComponents(lateUpdaters_, &Component::LateUpdate);
  // Removals and scene changes wait until the update passes are over, since both shrink the
  // component lists those passes walk. EndFrame then sees the new scene.
  ProcessDestroyQueue();
  ProcessSceneRequests();
  for (auto& s : systems_) s->EndFrame(*this);
}

void World::RunStarts() {
  // Starts may enable more components; those start in this same pass.
  for (size_t i = 0; i < pendingStart_.size(); ++i) {
    Component* c = pendingStart_[i];
    // CompactComponents leaves null in place of a destroyed component.
    if (!c) continue;
    // Cleared before the checks: a component disabled while waiting is skipped here, and
    // ComponentBecameActive can queue it again when it is next enabled.
    c->startQueued_ = false;
    if (c->destroyed_ || c->started_ || !c->active_) continue;
    // Set before the call, so a component that switches itself off and on inside Start is not
    // queued a second time.
    c->started_ = true;
    c->Start();
  }
  pendingStart_.clear();
}

// Turns variable frame time into whole physics steps and carries the remainder over. With a step
// of 0.02, a frame of 0.05 at normal speed runs two steps and leaves 0.01 for the next frame.
// While timeScale is zero or less, the remainder is kept untouched.
void World::RunFixedSteps(float cappedDt) {
  if (time_.timeScale <= 0) return;
  fixedAccumulator_ += static_cast<double>(cappedDt) * time_.timeScale;
  int steps = 0;
  const double step = time_.fixedDeltaTime;
  // The small tolerance lets a sum that rounding left just short of a full step still count as
  // one.
  while (fixedAccumulator_ + 1e-9 >= step && steps < time_.maxStepsPerFrame) {
    fixedAccumulator_ -= step;
    ++steps;
    time_.inFixedStep = true;
    time_.deltaTime = time_.fixedDeltaTime;
    time_.fixedTime += step;
    RunComponents(fixedUpdaters_, &Component::FixedUpdate);
    for (auto& s : systems_) s->PhysicsStep(*this, time_.fixedDeltaTime);
    time_.inFixedStep = false;
  }
  // Past the cap, the rest of a long frame is dropped rather than carried into the next.
  if (steps == time_.maxStepsPerFrame && fixedAccumulator_ >= step) fixedAccumulator_ = 0;
}

// Calls one step method on each component that is active and started. The list may grow during the
// pass, so it is walked by index, but it must not shrink, because the count is taken once up
// front.
void World::RunComponents(const std::vector<Component*>& list, void (Component::*step)()) {
  // Components added during the pass wait for the next frame.
  const size_t count = list.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = list[i];
    if (!c || !c->active_ || !c->started_ || c->destroyed_) continue;
    (c->*step)();
  }
}

// ---- lifecycle --------------------------------------------------------------------------

void World::ComponentAwoken(Component& c) {
  components_.push_back(&c);
  // Kept in awake order like the full list; being active is checked as each step runs.
  const uint8_t steps = c.stepCalls();
  if (steps & step_call::kUpdate) updaters_.push_back(&c);
  if (steps & step_call::kFixedUpdate) fixedUpdaters_.push_back(&c);
  if (steps & step_call::kLateUpdate) lateUpdaters_.push_back(&c);
}

// Brings a component in line with its enabled flag and its object's state, in either direction,
// and does nothing if active_ already matches. The first activation runs Awake, then OnEnable,
// then queues Start for RunStarts; deactivation stops its scheduled work before OnDisable.
void World::ComponentBecameActive(Component& c) {
  GameObject& o = *c.object_;
  bool want = c.enabled_ && o.activeInHierarchy_ && !c.destroyed_;
  if (want && !c.awoken_) {
    c.awoken_ = true;
    // Listed before Awake runs, so components that Awake creates come after this one in the update
    // order.
    ComponentAwoken(c);
    c.Awake();
    // Awake may have disabled the component, its object or both, so the answer is worked out
    // afresh.
    want = c.enabled_ && o.activeInHierarchy_ && !c.destroyed_;
  }
  if (want == c.active_) return;
  c.active_ = want;
  if (want) {
    c.OnEnable();
    // OnEnable can switch the component off again, hence the second look at active_.
    if (!c.started_ && !c.startQueued_ && c.active_) {
      c.startQueued_ = true;
      pendingStart_.push_back(&c);
    }
  } else {
    scheduler_.StopAll(c);
    c.OnDisable();
  }
}

void World::Activate(GameObject& root) {
  // A root has no parent to ask, so it counts as having an active one once it belongs to a scene.
  bool parentActive = root.parent_ ? root.parent_->activeInHierarchy_ : root.scene_ != nullptr;
  root.UpdateActiveInHierarchy(parentActive);
}

// Only a weak pointer is stored, so the id table never keeps an object alive. The object must
// already be owned by a shared_ptr.
void World::RegisterObject(GameObject& object) { objectsById_[object.id_] = object.weak_from_this(); }

void World::UnregisterObject(GameObject& object) { objectsById_.erase(object.id_); }

GameObject* World::FindById(uint32_t id) const {
  auto it = objectsById_.find(id);
  if (it == objectsById_.end()) return nullptr;
  auto p = it->second.lock();
  // An object passed to Destroy is hidden from lookups at once, although it is torn down later.
  return p && !p->destroyed_ ? p.get() : nullptr;
}

void World::NotifyTransformChanged(GameObject& o) {
  for (System* s : transformWatchers_) s->TransformChanged(o);
}

void World::NotifyLayerChanged(GameObject& o) {
  for (auto& s : systems_) s->LayerChanged(o);
}

// ---- objects ----------------------------------------------------------------------------

namespace {

void RegisterTree(World& w, GameObject& o) {
  w.RegisterObject(o);
  for (const auto& c : o.children()) RegisterTree(w, *c);
}

}  // namespace

GameObject& World::CreateObject(const std::string& name, GameObject* parent) {
  auto obj = std::make_shared<GameObject>(*this, name);
  RegisterObject(*obj);
  // Taken before the pointer is moved away into the parent or the scene.
  GameObject& ref = *obj;
  if (parent) {
    ref.scene_ = parent->scene_;
    parent->AttachChild(std::move(obj), parent->children_.size());
  } else {
    Scene* s = activeScene();
    if (!s) s = &CreateScene("Untitled");
    ref.scene_ = s;
    s->AddRoot(std::move(obj), s->roots_.size());
  }
  Activate(ref);
  return ref;
}

// Registers the whole tree before activating it, so an Awake inside can already find the tree's
// other objects by id. Without a parent, scene must not be null.
GameObject& World::PlaceBuilt(std::shared_ptr<GameObject> obj, Scene* scene, GameObject* parent) {
  GameObject& ref = *obj;
  RegisterTree(*this, ref);
  ref.AssignScene(scene);
  if (parent) parent->AttachChild(std::move(obj), parent->children_.size());
  else scene->AddRoot(std::move(obj), scene->roots_.size());
  Activate(ref);
  return ref;
}

GameObject* World::Instantiate(const ObjectTemplate& tmpl, GameObject* parent) {
  // A template holds either a live object to copy or level data to build from; one with neither
  // gives null.
  if (GameObject* original = tmpl.object()) return Instantiate(*original, parent);
  if (!tmpl.data()) return nullptr;
  Scene* scene = parent ? parent->scene_ : activeScene();
  if (!scene) scene = &CreateScene("Untitled");
  try {
    SceneBuilder builder(*this, scene);
    ReadContext ctx(*this, &builder, tmpl.file());
    std::shared_ptr<GameObject> obj = builder.BuildObject(*tmpl.data(), ctx);
    // References are resolved once the whole tree exists and before it is activated, so Awake
    // finds them filled in.
    builder.ResolveReferences();
    return &PlaceBuilt(std::move(obj), scene, parent);
  } catch (const LoadError& e) {
    Log::Error(e.what());
    if (onLoadError) onLoadError(e);
    return nullptr;
  }
}

GameObject* World::Instantiate(const ObjectTemplate& tmpl, Vec2 position, float rotation, GameObject* parent) {
  // Built inactive-free: place first, so Awake sees the final pose.
  if (GameObject* original = tmpl.object()) {
    GameObject* copy = Instantiate(*original, parent);
    if (copy) {
      copy->transform().SetPosition(position);
      copy->transform().SetRotation(rotation);
    }
    return copy;
  }
  if (!tmpl.data()) return nullptr;
  // Works on a copy, since template data is shared through the cache and must stay unchanged.
  Json data = *tmpl.data();
  Json pos = data.contains("position") ? data["position"] : Json::array({0, 0});
  // Only the depth survives from the template's own position: [3, 4, 7] placed at (1, 2) without a
  // parent becomes [1, 2, 7].
  float z = pos.is_array() && pos.size() > 2 && pos[2].is_number() ? pos[2].get<float>() : 0;
  Vec2 local = position;
  float localRot = rotation;
  if (parent) {
    local = parent->transform().InverseTransformPoint(position);
    // The caller gives a world pose but level data is relative to the parent: a rotation of 90
    // under a parent turned by 30 is stored as 60.
    localRot = rotation - parent->transform().rotation();
  }
  data["position"] = Json::array({FloatToJson(local.x), FloatToJson(local.y), z});
  data["rotation"] = FloatToJson(localRot);
  return Instantiate(ObjectTemplate::FromFile(tmpl.file(), std::make_shared<const Json>(std::move(data))), parent);
}

// Copies by writing the original to JSON and building a new tree from it, so the copy holds what
// WriteObject records and goes through its own Awake and Start.
GameObject* World::Instantiate(GameObject& original, GameObject* parent) {
  WriteContext wctx(WriteContext::Mode::Copy, &original);
  Json data = WriteObject(original, wctx, true);
  // A copy without a parent joins the original's scene, except that a copy of a persistent object
  // goes to the active scene and so does not survive loads itself.
  Scene* scene = parent ? parent->scene_ : (original.scene_ && !original.scene_->persistent() ? original.scene_ : activeScene());
  if (!scene) scene = &CreateScene("Untitled");
  try {
    SceneBuilder builder(*this, scene);
    ReadContext ctx(*this, &builder, "copy of " + original.path());
    std::shared_ptr<GameObject> obj = builder.BuildObject(data, ctx);
    builder.ResolveReferences();
    // The copy starts where the original is in the world, whatever it is placed under.
    GameObject& ref = *obj;
    Vec3 wp = original.transform().position3();
    float wr = original.transform().rotation();
    ref.transform_.local_ = parent ? Vec3{parent->transform().InverseTransformPoint(wp.xy()), wp.z} : wp;
    ref.transform_.localRotation_ = parent ? wr - parent->transform().rotation() : wr;
    return &PlaceBuilt(std::move(obj), scene, parent);
  } catch (const LoadError& e) {
    Log::Error(e.what());
    if (onLoadError) onLoadError(e);
    return nullptr;
  }
}

void World::Destroy(GameObject& object) {
  if (object.destroyed_) return;
  // Flagged at once so that FindById and Visit skip it for the rest of the frame; a second Destroy
  // then returns early.
  object.destroyed_ = true;
  destroyQueue_.push_back(object.shared_from_this());
}

void World::Destroy(Component& component) {
  if (component.destroyed_) return;
  // Not flagged yet, so one component can be queued twice; ProcessDestroyQueue skips the second
  // entry.
  destroyComponentQueue_.push_back(component.shared_from_this());
}

void World::RemoveNow(GameObject& object) {
  object.destroyed_ = true;
  // Children first see their parent go inactive, then everything is torn down leaf-first.
  std::shared_ptr<GameObject> keep = object.shared_from_this();
  object.activeSelf_ = false;
  object.UpdateActiveInHierarchy(false);
  TearDown(object);
  // Kept until the component list is compacted: it still points at these components.
  if (std::shared_ptr<GameObject> detached = object.DetachFromParent()) graveyard_.push_back(std::move(detached));
  graveyard_.push_back(std::move(keep));
  componentsDirty_ = true;
}

// Marks the tree destroyed from the leaves up. Components already destroyed are skipped, so a
// child queued separately from its parent gets OnDestroy only once.
void World::TearDown(GameObject& o) {
  for (size_t i = 0; i < o.children_.size(); ++i) TearDown(*o.children_[i]);
  o.destroyed_ = true;
  for (auto& c : o.components_) {
    if (c->destroyed_) continue;
    c->destroyed_ = true;
    scheduler_.StopAll(*c);
    // OnDestroy is paired with Awake: a component that never woke gets neither.
    if (c->awoken_) c->OnDestroy();
    componentsDirty_ = true;
  }
  UnregisterObject(o);
}

void World::ProcessDestroyQueue() {
  // Removals can queue more removals (OnDestroy spawning or removing); drain them all.
  while (!destroyQueue_.empty() || !destroyComponentQueue_.empty()) {
    // The queue is moved out first, because callbacks below may push to it, which would upset a
    // loop over the member itself. Anything they add is handled in the next round.
    auto comps = std::move(destroyComponentQueue_);
    destroyComponentQueue_.clear();
    for (auto& c : comps) {
      if (c->destroyed_) continue;
      bool wasActive = c->active_;
      c->enabled_ = false;
      // Goes through the normal deactivation so that OnDisable comes before OnDestroy.
      if (wasActive) ComponentBecameActive(*c);
      c->destroyed_ = true;
      scheduler_.StopAll(*c);
      if (c->awoken_) c->OnDestroy();
      auto& list = c->object_->components_;
      list.erase(std::remove(list.begin(), list.end(), c), list.end());
      // Keeps the component alive after it leaves its object, as the update lists still hold raw
      // pointers to it.
      componentGraveyard_.push_back(c);
      componentsDirty_ = true;
    }
    auto objs = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& o : objs) RemoveNow(*o);
  }
  if (componentsDirty_) CompactComponents();
}

// Drops destroyed components from the lists, keeping the order of the rest. It must not run inside
// a RunComponents pass.
void World::CompactComponents() {
  for (auto* list : {&components_, &updaters_, &fixedUpdaters_, &lateUpdaters_}) {
    std::erase_if(*list, [](Component* c) { return c->destroyed_; });
  }
  for (Component*& c : pendingStart_) {
    // Blanked rather than erased, so the index RunStarts is using stays valid.
    if (c && c->destroyed_) c = nullptr;
  }
  componentsDirty_ = false;
  // Nothing points at the removed objects any more: let them go.
  graveyard_.clear();
  componentGraveyard_.clear();
}

GameObject* World::FindWithTag(std::string_view tag) const {
  GameObject* found = nullptr;
  ForEachObject([&](GameObject& o) {
    // The first match wins, and ForEachObject goes through the persistent scene before the open
    // ones.
    if (!found && o.activeInHierarchy() && o.CompareTag(tag)) found = &o;
  });
  return found;
}

GameObject* World::FindObject(std::string_view path) const {
  for (auto it = scenes_.rbegin(); it != scenes_.rend(); ++it) {
    if (GameObject* o = (*it)->Find(path)) return o;
  }
  return persistent_->Find(path);
}

void World::Visit(GameObject& o, const std::function<void(GameObject&)>& f) {
  // A destroyed object hides its whole subtree, even children not yet flagged themselves.
  if (o.destroyed_) return;
  f(o);
  for (size_t i = 0; i < o.children_.size(); ++i) Visit(*o.children_[i], f);
}

void World::ForEachObject(const std::function<void(GameObject&)>& f) const {
  for (size_t i = 0; i < persistent_->roots_.size(); ++i) Visit(*persistent_->roots_[i], f);
  for (const auto& s : scenes_) {
    for (size_t i = 0; i < s->roots_.size(); ++i) Visit(*s->roots_[i], f);
  }
}

// Moves the entire tree that contains the object, because only roots belong to a scene directly;
// its parent and siblings survive too.
void World::DontDestroyOnLoad(GameObject& object) {
  GameObject* root = &object;
  while (root->parent_) root = root->parent_;
  if (root->scene_ == persistent_.get()) return;
  std::shared_ptr<GameObject> keep = root->DetachFromParent();
  if (!keep) return;
  root->AssignScene(persistent_.get());
  persistent_->AddRoot(std::move(keep), persistent_->roots_.size());
}

// ---- application ------------------------------------------------------------------------

void World::ForEachActiveComponent(const std::function<void(Component&)>& f) {
  // Taken first: a handler may enable, add or remove components.
  std::vector<Component*> active;
  for (Component* c : components_) {
    if (c->active_ && !c->destroyed_) active.push_back(c);
  }
  for (Component* c : active) {
    if (!c->destroyed_) f(*c);
  }
}

void World::SendApplicationFocus(bool focus) {
  ForEachActiveComponent([focus](Component& c) { c.OnApplicationFocus(focus); });
}

void World::Quit() {
  if (quit_) return;
  // Set before the handlers run, so a handler that calls Quit again returns at once.
  quit_ = true;
  ForEachActiveComponent([](Component& c) { c.OnApplicationQuit(); });
}

// ---- scenes -----------------------------------------------------------------------------

Scene* World::activeScene() const { return scenes_.empty() ? nullptr : scenes_.back().get(); }

Scene& World::CreateScene(const std::string& name) {
  scenes_.push_back(std::make_unique<Scene>(*this, name));
  return *scenes_.back();
}

std::shared_ptr<Json> World::ReadJsonFile(const std::string& file) {
  return std::make_shared<Json>(ReadLevelJson(assets_, file));
}

std::shared_ptr<Json> World::ParseJson(const std::string& text, const std::string& file) {
  return std::make_shared<Json>(ParseLevelJson(text, file));
}

std::shared_ptr<const Json> World::TemplateData(const std::string& file) {
  auto it = templateCache_.find(file);
  if (it != templateCache_.end()) return it->second;
  std::shared_ptr<const Json> data = ReadJsonFile(file);
  // Reached only when the read succeeded; after one that throws, the next call tries the file
  // again.
  templateCache_[file] = data;
  return data;
}

// The latest request wins, so this cancels a load in progress, as LoadSceneAsync clears a waiting
// name. An empty name means nothing is waiting.
void World::LoadScene(const std::string& name) {
  pendingScene_ = name;
  asyncLoad_.reset();
}

std::shared_ptr<SceneLoadOperation> World::LoadSceneAsync(const std::string& name) {
  auto op = std::make_shared<SceneLoadOperation>();
  op->name_ = name;
  asyncLoad_ = op;
  pendingScene_.clear();
  return op;
}

void World::UnloadOpenScenes() {
  for (auto& s : systems_) s->ScenesUnloading(*this);
  // Scenes go one by one; the vector may only shrink while this runs.
  while (!scenes_.empty()) {
    Scene& s = *scenes_.back();
    std::vector<std::shared_ptr<GameObject>> roots = s.roots_;
    for (auto& r : roots) {
      // An OnDestroy of an earlier root may have moved this one to the persistent scene; it must
      // then be spared.
      if (r->scene_ == &s) RemoveNow(*r);
    }
    // Drained while the scene still exists, since the removed objects point to it.
    ProcessDestroyQueue();
    scenes_.pop_back();
  }
  CompactComponents();
}

std::unique_ptr<Scene> World::BuildScene(const std::string& name, const Json& data, const std::string& file) {
  auto scene = std::make_unique<Scene>(*this, name);
  SceneBuilder builder(*this, scene.get());
  builder.BuildScene(data, file, *scene);
  builder.ResolveReferences();
  return scene;
}

void World::ReplaceScenes(std::unique_ptr<Scene> scene) {
  // The new scene is fully built before the open ones go, so a bad file loses nothing.
  UnloadOpenScenes();
  // Seeded after the old scene's OnDestroy calls and before the new Awakes, so draws made while
  // unloading cannot shift the new scene's sequence.
  random_.Seed(seed_);
  Scene& ref = *scene;
  scenes_.push_back(std::move(scene));
  std::vector<std::shared_ptr<GameObject>> roots = ref.roots_;
  // All roots are registered before any wakes, so an Awake can look up objects under a later root.
  for (auto& r : roots) RegisterTree(*this, *r);
  for (auto& r : roots) {
    // An earlier root's Awake may have destroyed this one.
    if (!r->destroyed_) Activate(*r);
  }
  if (onSceneLoaded) onSceneLoaded(ref);
}

Scene& World::LoadSceneFileNow(const std::string& file, const std::string& nameOverride) {
  std::shared_ptr<Json> data = ReadJsonFile(file);
  std::string name = nameOverride;
  if (name.empty()) {
    name = data->is_object() && data->contains("scene") && (*data)["scene"].is_string()
               ? (*data)["scene"].get<std::string>()
               : file;
  }
  // BuildScene finishes or throws before ReplaceScenes is entered.
  ReplaceScenes(BuildScene(name, *data, file));
  return *scenes_.back();
}

Scene& World::LoadScenePathNow(const std::filesystem::path& path) {
  auto data = std::make_shared<Json>(ReadLevelJsonFile(path, path.string()));
  std::string name = data->is_object() && data->contains("scene") && (*data)["scene"].is_string()
                         ? (*data)["scene"].get<std::string>()
                         : path.stem().string();
  ReplaceScenes(BuildScene(name, *data, path.string()));
  return *scenes_.back();
}

Scene& World::LoadSceneNow(const std::string& name) {
  auto it = project_.scenes().find(name);
  if (it == project_.scenes().end()) {
    throw LoadError("project.json", "scenes", "no scene named \"" + name + "\"");
  }
  return LoadSceneFileNow(it->second, name);
}

void World::ProcessSceneRequests() {
  if (!pendingScene_.empty()) {
    // Emptied before loading, so a LoadScene call from the new scene's Awake stays queued for the
    // next frame.
    std::string name = std::move(pendingScene_);
    pendingScene_.clear();
    try {
      LoadSceneNow(name);
    } catch (const LoadError& e) {
      Log::Error(e.what());
      if (onLoadError) onLoadError(e);
    }
  }
  if (asyncLoad_) AdvanceAsyncLoad();
}

// Does one stage per frame on the main thread: look up the file (0.1), read it (0.5), build the
// scene (0.9), swap it in (1.0). The open scenes keep running until the fourth.
void World::AdvanceAsyncLoad() {
  SceneLoadOperation& op = *asyncLoad_;
  try {
    if (op.stage_ == 0) {
      auto it = project_.scenes().find(op.name_);
      if (it == project_.scenes().end()) {
        throw LoadError("project.json", "scenes", "no scene named \"" + op.name_ + "\"");
      }
      op.file_ = it->second;
      op.progress_ = 0.1f;
      op.stage_ = 1;
    } else if (op.stage_ == 1) {
      op.data_ = ReadJsonFile(op.file_);
      op.progress_ = 0.5f;
      op.stage_ = 2;
    } else if (op.stage_ == 2) {
      op.staged_ = BuildScene(op.name_, *op.data_, op.file_);
      op.progress_ = 0.9f;
      op.stage_ = 3;
    } else {
      auto keep = asyncLoad_;  // `op` must outlive the swap even if nobody else holds it
      // Cleared before the swap so that a load requested by the new scene's Awake is not wiped out
      // afterwards.
      asyncLoad_.reset();
      ReplaceScenes(std::move(op.staged_));
      op.data_.reset();
      op.progress_ = 1.0f;
      op.done_ = true;
    }
  } catch (const LoadError& e) {
    asyncLoad_.reset();
    op.done_ = true;
    Log::Error(e.what());
    if (onLoadError) onLoadError(e);
  }
}

}  // namespace engine
