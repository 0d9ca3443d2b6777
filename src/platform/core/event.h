#pragma once
// Designer-bound events (a list of calls that level data fills: sounds, effects, activations)
// and callback lists (listeners subscribed by code).

#include <functional>
#include <string>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/value.h"

namespace engine {

class Component;
class GameObject;

// One call of a designer-bound event: an operation by name on a target object.
struct EventCall {
  Handle<GameObject> target;
  std::string method;
  std::string component;  // class name; empty: the first component that has the operation
  Value arg;
  bool hasArg = false;
};

class EventBase {
 public:
  const std::vector<EventCall>& calls() const { return calls_; }
  std::vector<EventCall>& calls() { return calls_; }
  void Bind(Component& owner, const char* name) {
    owner_ = &owner;
    name_ = name;
  }
  size_t size() const { return calls_.size(); }

 protected:
  // Fires every call in order; `carried` is the event's own value, used when a call has no arg.
  void Fire(const Value& carried) const;

 private:
  std::vector<EventCall> calls_;
  Component* owner_ = nullptr;  // the component holding this event as a field
  const char* name_ = "";
};

// An event with no value, or carrying one value (bool, int, float, string).
template <class... A>
class Event;

template <>
class Event<> final : public EventBase {
 public:
  void Invoke() const { Fire(Value{}); }
};

template <class A>
class Event<A> final : public EventBase {
 public:
  void Invoke(A value) const { Fire(Value(value)); }
};

// Fires a call on its target as a designer-bound event would; false when nothing could take it.
bool InvokeCall(const EventCall& call, const Value& carried);
// Calls an operation by name on the first component of `target` that has it (SetActive too).
bool InvokeByName(GameObject& target, const std::string& method, const Value& arg, const std::string& component = "");

// Listeners subscribed by code, fired with the values given. A listener added with an owner
// is skipped once that owner is gone, so a removed object never hears a late call.
template <class... A>
class Callback final {
 public:
  using Fn = std::function<void(A...)>;
  void Add(Fn f) { listeners_.push_back({std::move(f), {}, false}); }
  void Add(const Component& owner, Fn f) { listeners_.push_back({std::move(f), OwnerOf(owner), true}); }
  void Clear() { listeners_.clear(); }
  void Set(Fn f) {
    listeners_.clear();
    Add(std::move(f));
  }
  void Set(const Component& owner, Fn f) {
    listeners_.clear();
    Add(owner, std::move(f));
  }
  void Invoke(A... args) const {
    // Index loop: a listener may add listeners while being called.
    for (size_t i = 0; i < listeners_.size(); ++i) {
      if (listeners_[i].owned && listeners_[i].owner.expired()) continue;
      listeners_[i].fn(args...);
    }
  }
  size_t size() const { return listeners_.size(); }
  bool empty() const { return listeners_.empty(); }

 private:
  struct Listener {
    Fn fn;
    std::weak_ptr<const void> owner;
    bool owned;
  };
  static std::weak_ptr<const void> OwnerOf(const Component& owner);
  std::vector<Listener> listeners_;
};

std::weak_ptr<const void> ComponentLifetime(const Component& c);

template <class... A>
std::weak_ptr<const void> Callback<A...>::OwnerOf(const Component& owner) {
  return ComponentLifetime(owner);
}

}  // namespace engine
