#pragma once
// The one registered component of a class, reached through the class's static `Instance`.
// It holds a weak handle, so a removed instance reads as gone rather than dangling.
//
//   class Wallet final : public engine::Component {
//    public:
//     static engine::ProcessSingleton<Wallet> Instance;
//     void Awake() override { if (!Instance.Register(*this)) return; ... }
//     void OnDestroy() override { Instance.Release(*this); }
//   };
//
// Only the class itself registers and releases; everyone else reads.

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace engine {

// How a class treats a second copy of itself.
enum class SingletonKind {
  // Made in the first scene and kept across scene loads; a later copy removes its own scene
  // object at its creation.
  kProcess,
  // Registered by the level scene at creation and gone with it; a later copy takes the place.
  kLevel,
  // As kLevel, but a live registered copy keeps its place and a later one stays unregistered.
  kLevelFirst,
};

namespace singleton_detail {
void RemoveOwnObject(Component& copy);
void KeepAcrossLoads(Component& instance);
}  // namespace singleton_detail

template <class T, SingletonKind Kind>
class Singleton final {
 public:
  // The registered instance, or null.
  T* get() const { return handle_.get(); }
  // As get(), but null once the instance is being removed (its scene is unloading).
  T* live() const {
    T* t = get();
    return t && !t->destroyed() ? t : nullptr;
  }
  operator T*() const { return get(); }
  T* operator->() const { return get(); }
  const Handle<T>& handle() const { return handle_; }

 private:
  friend T;

  // At creation. False when `self` is a copy that stays unregistered: a process-wide copy
  // has already asked for its own object's removal and must do nothing more.
  bool Register(T& self) {
    if constexpr (Kind == SingletonKind::kProcess) {
      if (T* held = get(); held && held != &self) {
        singleton_detail::RemoveOwnObject(self);
        return false;
      }
    } else if constexpr (Kind == SingletonKind::kLevelFirst) {
      if (T* held = live(); held && held != &self) return false;
    }
    handle_ = self.template handle<T>();
    if constexpr (Kind == SingletonKind::kProcess) singleton_detail::KeepAcrossLoads(self);
    return true;
  }
  // At removal; a copy that never registered leaves the instance alone.
  void Release(const T& self) {
    if (get() == &self) handle_.reset();
  }

  Handle<T> handle_;
};

template <class T>
using ProcessSingleton = Singleton<T, SingletonKind::kProcess>;
template <class T>
using LevelSingleton = Singleton<T, SingletonKind::kLevel>;

}  // namespace engine
