#pragma once
// A component of a scene object, with the lifecycle calls the game relies on:
// Awake (creation, once, when its object is first active in the hierarchy), OnEnable /
// OnDisable (every time it becomes or stops being active and enabled), Start (once, before its
// first frame step), Update, FixedUpdate (physics step), LateUpdate (after-update step),
// trigger and collision callbacks, application focus and quit, OnDestroy (removal).

#include <concepts>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/core/coroutine.h"
#include "platform/core/handle.h"
#include "platform/core/type_info.h"

namespace engine {

class GameObject;
class Transform;
class World;
class Collider2D;
struct Collision2D;
template <class T>
class TypeBuilder;

class Component : public std::enable_shared_from_this<Component> {
 public:
  Component() = default;
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  static const TypeInfo& StaticType();
  virtual const TypeInfo& Type() const { return StaticType(); }
  static void Describe(TypeBuilder<Component>& t);

  GameObject& gameObject() const { return *object_; }
  Transform& transform() const;
  World& world() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const { return active_; }
  bool started() const { return started_; }
  // The contact calls (contact_call bits) this component's class overrides.
  uint8_t contactCalls() const {
    if (contactCalls_ == kUnknownCalls) LearnCalls();
    return contactCalls_;
  }
  // The frame steps (step_call bits) this component's class overrides.
  uint8_t stepCalls() const {
    if (stepCalls_ == kUnknownCalls) LearnCalls();
    return stepCalls_;
  }
  // True once the component or its object has been removed (or is being removed).
  bool destroyed() const { return destroyed_; }

  template <class T>
  T* GetComponent() const;
  template <class T>
  Handle<T> handle() {
    return Handle<T>(std::weak_ptr<T>(std::dynamic_pointer_cast<T>(shared_from_this())));
  }

  // Timed sequences owned by this component; they end when it is disabled or removed.
  CoroutineId StartCoroutine(Coroutine routine);
  void StopCoroutine(CoroutineId id);
  void StopAllCoroutines();

  // Lifecycle, called by the engine.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
  virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
  virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
  virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
  virtual void OnApplicationFocus(bool /*focus*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class GameObject;
  friend class World;
  friend class SceneBuilder;

  static constexpr uint8_t kUnknownCalls = 0x80;
  void LearnCalls() const;

  GameObject* object_ = nullptr;  // the owning object; outlives the component
  bool enabled_ = true;
  bool active_ = false;  // enabled and object active in hierarchy, as last announced
  bool awoken_ = false;
  bool started_ = false;
  bool destroyed_ = false;
  bool startQueued_ = false;
  mutable uint8_t contactCalls_ = kUnknownCalls;  // learnt from the class on first use
  mutable uint8_t stepCalls_ = kUnknownCalls;
};

// A final component class that describes itself (HT_COMPONENT): a component whose Type() is
// T's is a T. (A class without its own description reports its base's record.)
template <class T>
concept ExactComponentClass = std::is_final_v<T> && std::is_base_of_v<Component, T> && requires {
  { &T::Describe } -> std::same_as<void (*)(TypeBuilder<T>&)>;
};

// Sets `Bit` in `calls` when `T` overrides `Name`. One it may not name (a private override)
// counts too.
#define HT_OVERRIDE_BIT(Name, Bit)                                                              \
  if constexpr (!requires { &T::Name; }) {                                                     \
    calls |= Bit;                                                                              \
  } else if constexpr (!std::is_same_v<decltype(&T::Name), decltype(&Component::Name)>) {      \
    calls |= Bit;                                                                              \
  }

// Which contact calls `T` overrides.
template <class T>
constexpr uint8_t ContactCallsOf() {
  uint8_t calls = 0;
  HT_OVERRIDE_BIT(OnTriggerEnter2D, contact_call::kTriggerEnter)
  HT_OVERRIDE_BIT(OnTriggerStay2D, contact_call::kTriggerStay)
  HT_OVERRIDE_BIT(OnTriggerExit2D, contact_call::kTriggerExit)
  HT_OVERRIDE_BIT(OnCollisionEnter2D, contact_call::kCollisionEnter)
  HT_OVERRIDE_BIT(OnCollisionStay2D, contact_call::kCollisionStay)
  HT_OVERRIDE_BIT(OnCollisionExit2D, contact_call::kCollisionExit)
  return calls;
}

// Which frame steps `T` overrides.
template <class T>
constexpr uint8_t StepCallsOf() {
  uint8_t calls = 0;
  HT_OVERRIDE_BIT(Update, step_call::kUpdate)
  HT_OVERRIDE_BIT(FixedUpdate, step_call::kFixedUpdate)
  HT_OVERRIDE_BIT(LateUpdate, step_call::kLateUpdate)
  return calls;
}
#undef HT_OVERRIDE_BIT

}  // namespace engine

// Inside a component class: declares its self-description.
#define HT_COMPONENT(Class, Base)                                              \
 public:                                                                       \
  using BaseClass = Base;                                                      \
  static const ::engine::TypeInfo& StaticType();                               \
  const ::engine::TypeInfo& Type() const override { return StaticType(); }     \
  static void Describe(::engine::TypeBuilder<Class>& t);                       \
                                                                               \
 private:

// In the class's source file: defines StaticType() from Describe().
#define HT_DEFINE_COMPONENT(Class) HT_DEFINE_COMPONENT_IMPL(Class, true)
// For classes that level data may not create on their own (abstract bases).
#define HT_DEFINE_ABSTRACT_COMPONENT(Class) HT_DEFINE_COMPONENT_IMPL(Class, false)
#define HT_DEFINE_COMPONENT_IMPL(Class, Creatable)                                                 \
  const ::engine::TypeInfo& Class::StaticType() {                                                  \
    static const ::engine::TypeInfo info = ::engine::BuildTypeInfo<Class, Class::BaseClass, Creatable>(#Class); \
    return info;                                                                                   \
  }
