/*
 * Keeps one node of the scene tree consistent: where it hangs, which scene it belongs to, whether
 * it is active in the hierarchy, and its components. Ownership runs downward through shared
 * pointers, in children_ or the scene's roots, while parent_ is a plain back pointer, so both
 * sides change together. SetActive and SetParent both end in UpdateActiveInHierarchy, which
 * recomputes the cached flag down the subtree and passes an object's components to the world when
 * its flag changes. SetParent assigns the scene before that, since the flag depends on it.
 */
#include "platform/core/game_object.h"

#include <algorithm>

#include "platform/core/scene.h"
#include "platform/core/world.h"

namespace engine {

GameObject::GameObject(World& world, std::string name)
    : world_(world), id_(world.NextObjectId()), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetLayer(int layer) {
  if (layer_ == layer) return;
  layer_ = layer;
  world_.NotifyLayerChanged(*this);
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // A root has no parent flag to inherit, so being in a scene counts as an active parent. Under an
  // inactive parent, SetActive(true) just stores activeSelf_: the result stays false and no
  // component is told.
  bool parentActive = parent_ ? parent_->activeInHierarchy_ : scene_ != nullptr;
  UpdateActiveInHierarchy(parentActive);
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
  bool now = parentActive && activeSelf_ && scene_ != nullptr;
  if (now == activeInHierarchy_) return;
  // Stored before the calls below, which are made for both directions, so code they reach reads
  // the new state.
  activeInHierarchy_ = now;
  // Index loops: a lifecycle call may add components or children.
  for (size_t i = 0; i < components_.size(); ++i) world_.ComponentBecameActive(*components_[i]);
  for (size_t i = 0; i < children_.size(); ++i) {
    // A callback above may have changed this object's state again; follow the latest.
    children_[i]->UpdateActiveInHierarchy(activeInHierarchy_);
  }
}

void GameObject::AssignScene(Scene* scene) {
  scene_ = scene;
  for (const auto& c : children_) c->AssignScene(scene);
}

void GameObject::SetParent(GameObject* parent, bool keepWorldPose) {
  if (parent == parent_ && (parent || scene_)) return;
  // Parenting an object to itself or its own descendant would make a cycle of owners; the request
  // is ignored.
  if (parent && (parent == this || parent->IsDescendantOf(*this))) return;
  Vec3 pos = transform_.position3();
  float rot = transform_.rotation();
  Vec2 scale = transform_.lossyScale();
  Scene* targetScene = parent ? parent->scene_ : scene_;
  // Detaching erases the owner's reference, so self keeps this object alive until it is attached
  // again.
  std::shared_ptr<GameObject> self = DetachFromParent();
  if (!self) self = shared_from_this();
  if (parent) {
    parent->AttachChild(self, parent->children_.size());
  } else if (targetScene) {
    targetScene->AddRoot(self, targetScene->roots_.size());
  }
  AssignScene(targetScene);
  if (keepWorldPose) {
    Transform* pt = parent ? &parent->transform_ : nullptr;
    Vec2 ps = pt ? pt->lossyScale() : Vec2{1, 1};
    // World values become local ones by undoing the new parent: world z 5 under z 2 gives 3, scale
    // 6 under 2 gives 3. A parent scale of 0 gives 0 instead of a division by zero.
    transform_.local_ = {pt ? pt->InverseTransformPoint(pos.xy()) : pos.xy(), pos.z - (pt ? pt->position3().z : 0)};
    transform_.localRotation_ = rot - (pt ? pt->rotation() : 0);
    transform_.localScale_ = {ps.x != 0 ? scale.x / ps.x : 0, ps.y != 0 ? scale.y / ps.y : 0};
  }
  world_.NotifyTransformChanged(*this);
  UpdateActiveInHierarchy(parent ? parent->activeInHierarchy_ : scene_ != nullptr);
}

void GameObject::AttachChild(std::shared_ptr<GameObject> child, size_t index) {
  child->parent_ = this;
  index = std::min(index, children_.size());
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
}

// Leaves scene_ as it was; SetParent follows up with AssignScene. Null when there is neither
// parent nor scene.
std::shared_ptr<GameObject> GameObject::DetachFromParent() {
  std::shared_ptr<GameObject> self;
  if (parent_) {
    auto& siblings = parent_->children_;
    for (auto it = siblings.begin(); it != siblings.end(); ++it) {
      if (it->get() == this) {
        self = *it;
        siblings.erase(it);
        break;
      }
    }
    parent_ = nullptr;
  } else if (scene_) {
    self = scene_->RemoveRoot(*this);
  }
  return self;
}

GameObject* GameObject::FindChild(std::string_view name) const {
  for (const auto& c : children_) {
    if (c->name_ == name) return c.get();
  }
  return nullptr;
}

// Empty parts and "." are skipped, so "A//../B" visits A, returns here and ends at B. An empty
// path gives this object; a missing name, or ".." above a root, gives null.
GameObject* GameObject::Find(std::string_view relativePath) {
  GameObject* cur = this;
  while (!relativePath.empty() && cur) {
    size_t slash = relativePath.find('/');
    std::string_view part = relativePath.substr(0, slash);
    relativePath = slash == std::string_view::npos ? std::string_view{} : relativePath.substr(slash + 1);
    if (part.empty() || part == ".") continue;
    cur = part == ".." ? cur->parent_ : cur->FindChild(part);
  }
  return cur;
}

std::string GameObject::path() const {
  std::string p = "/" + name_;
  for (const GameObject* o = parent_; o; o = o->parent_) p = "/" + o->name_ + p;
  return p;
}

bool GameObject::IsDescendantOf(const GameObject& other) const {
  for (const GameObject* o = parent_; o; o = o->parent_) {
    if (o == &other) return true;
  }
  return false;
}

Component* GameObject::AddComponent(const TypeInfo& type) {
  if (!type.factory) return nullptr;
  std::shared_ptr<Component> c = type.factory();
  c->object_ = this;
  // Walks up the base classes so inherited fields are bound too, before activation can run code
  // that uses them.
  for (const TypeInfo* t = &type; t; t = t->base) {
    for (const FieldInfo& f : t->fields) {
      if (f.bind) f.bind(c.get(), *c);
    }
  }
  components_.push_back(c);
  world_.ComponentBecameActive(*c);
  return c.get();
}

Component* GameObject::GetComponent(const TypeInfo& type) const {
  for (const auto& c : components_) {
    if (!c->destroyed() && c->Type().IsA(type)) return c.get();
  }
  return nullptr;
}

}  // namespace engine
