#pragma once
// A scene object: name, tag, layer, own and in-hierarchy active flags, a transform, an ordered
// list of components and child objects. Objects are owned by their parent (or their scene);
// everyone else holds weak handles.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/transform.h"

namespace engine {

class Scene;
class World;

class GameObject final : public std::enable_shared_from_this<GameObject> {
 public:
  GameObject(World& world, std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  World& world() const { return world_; }
  Scene* scene() const { return scene_; }
  uint32_t id() const { return id_; }
  Handle<GameObject> handle() { return Handle<GameObject>(weak_from_this()); }

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer);

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Takes effect at once: enable and disable calls run inside this call.
  void SetActive(bool active);
  // True once removal has been asked for; the object goes at the end of the frame.
  bool destroyed() const { return destroyed_; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  GameObject* parent() const { return parent_; }
  const std::vector<std::shared_ptr<GameObject>>& children() const { return children_; }
  // Re-parents; null moves the object to its scene's root. Keeps the world pose by default.
  void SetParent(GameObject* parent, bool keepWorldPose = true);
  // "A/B" below this object; ".." steps to the parent.
  GameObject* Find(std::string_view relativePath);
  GameObject* FindChild(std::string_view name) const;
  // "/Root/Child" within its scene.
  std::string path() const;
  bool IsDescendantOf(const GameObject& other) const;

  // Components.
  const std::vector<std::shared_ptr<Component>>& components() const { return components_; }
  Component* AddComponent(const TypeInfo& type);
  template <class T>
  T* AddComponent() {
    return static_cast<T*>(AddComponent(T::StaticType()));
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (c->destroyed()) continue;
      if (auto* t = As<T>(*c)) return t;
    }
    return nullptr;
  }
  template <class T>
  void GetComponents(std::vector<T*>& out) const {
    for (const auto& c : components_) {
      if (c->destroyed()) continue;
      if (auto* t = As<T>(*c)) out.push_back(t);
    }
  }
  // Depth first, this object included; inactive objects are skipped unless asked for.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& child : children_) {
      if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return;
    GetComponents(out);
    for (const auto& child : children_) child->GetComponentsInChildren(out, includeInactive);
  }
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const {
    for (const GameObject* o = this; o; o = o->parent_) {
      if (!includeInactive && !o->activeInHierarchy_) continue;
      if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
  }
  Component* GetComponent(const TypeInfo& type) const;

 private:
  friend class World;
  friend class Scene;

  // A final class with its own description is told by its type record alone, without the
  // dynamic_cast that lookups by class would otherwise pay on every component they pass.
  template <class T>
  static T* As(Component& c) {
    if constexpr (ExactComponentClass<T>) {
      return &c.Type() == &T::StaticType() ? static_cast<T*>(&c) : nullptr;
    } else {
      return dynamic_cast<T*>(&c);
    }
  }
  friend class Transform;
  friend class SceneBuilder;

  void UpdateActiveInHierarchy(bool parentActive);
  // This object and everything below it now belong to `scene`.
  void AssignScene(Scene* scene);
  void AttachChild(std::shared_ptr<GameObject> child, size_t index);
  std::shared_ptr<GameObject> DetachFromParent();

  World& world_;
  Scene* scene_ = nullptr;
  GameObject* parent_ = nullptr;  // owner; outlives this object
  uint32_t id_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;  // false until placed in an active scene
  bool destroyed_ = false;
  Transform transform_;
  std::vector<std::shared_ptr<Component>> components_;
  std::vector<std::shared_ptr<GameObject>> children_;
};

template <class T>
T* Component::GetComponent() const {
  return object_->GetComponent<T>();
}

}  // namespace engine
