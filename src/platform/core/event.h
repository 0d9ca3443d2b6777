#pragma once
// Events: a list of calls that level data fills (sounds, effects, activations) and listeners
// that code subscribes, in one type. Firing runs the calls in order, then the listeners in the
// order they subscribed.
//
// Listeners may subscribe, unsubscribe, clear or fire the same event while it is being fired:
// one added during a firing waits for the next; one removed (or cleared) is not called again,
// and its function object lives until the outermost firing ends. Firing a settled list copies
// nothing and allocates nothing (per-press and per-frame paths fire these).

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/value.h"

namespace engine {

class Component;
class GameObject;
struct MethodInfo;
class TypeInfo;

// One call of a designer-bound event: an operation by name on a target object.
struct EventCall {
  Handle<GameObject> target;
  std::string method;
  std::string component;  // class name; empty: the first component that has the operation
  Value arg;
  bool hasArg = false;
};

// Who fills an event. Level data: its calls are read from the level and shown in the dump, and
// each firing is traced. Code: level data may not set it, and the dump shows how many
// listeners it has (a callback list).
enum class EventSource { LevelData, Code };

class EventBase {
 public:
  explicit EventBase(EventSource source = EventSource::LevelData) : source_(source) {}
  EventBase(const EventBase&) = delete;
  EventBase& operator=(const EventBase&) = delete;
  EventBase(EventBase&&) = default;
  EventBase& operator=(EventBase&&) = default;

  EventSource source() const { return source_; }
  const std::vector<EventCall>& calls() const { return calls_; }
  std::vector<EventCall>& calls() { return calls_; }
  void Bind(Component& owner, const char* name) {
    owner_ = &owner;
    name_ = name;
  }

 protected:
  ~EventBase() = default;
  // Traces the firing and runs every call in order; `carried` is the event's own value, used
  // when a call has no arg. Events filled by code have no calls and are not traced.
  void FireCalls(const Value& carried) const;
  bool designerBound() const { return source_ == EventSource::LevelData; }

 private:
  std::vector<EventCall> calls_;
  Component* owner_ = nullptr;  // the component holding this event as a field
  const char* name_ = "";
  EventSource source_;
};

std::weak_ptr<const void> ComponentLifetime(const Component& c);

// An event with no value, or carrying values (a designer call gets the first one when it is a
// bool, int, float or string).
template <class... A>
class Event final : public EventBase {
 public:
  using Fn = std::function<void(A...)>;

  Event() = default;
  explicit Event(EventSource source) : EventBase(source) {}

  void Add(Fn fn) { Append({std::move(fn), nullptr, {}}); }
  // Skipped once `owner` is gone, so a removed object never hears a late call.
  void Add(const Component& owner, Fn fn) { Append({std::move(fn), &owner, ComponentLifetime(owner)}); }
  // Calls the owner's listeners once more with `args`, then drops them. False when the owner
  // had none.
  bool Remove(const Component& owner, A... args);
  // Drops the owner's listeners without calling them. False when the owner had none.
  bool Unsubscribe(const Component& owner);
  void Clear();
  // Replaces every listener with `fn`.
  void Set(Fn fn) {
    Clear();
    Add(std::move(fn));
  }
  void Set(const Component& owner, Fn fn) {
    Clear();
    Add(owner, std::move(fn));
  }

  void Invoke(A... args) const;

  // Listeners that would hear the next firing.
  size_t size() const { return Live(listeners_) + Live(pending_); }
  bool empty() const { return size() == 0; }

 private:
  struct Listener {
    Fn fn;
    const Component* owner = nullptr;
    std::weak_ptr<const void> lifetime;  // empty for listeners without an owner
    bool removed = false;

    bool live() const { return !removed && !(owner && lifetime.expired()); }
  };
  // Counts a firing (or a Remove, which calls listeners too) and settles the list after the
  // outermost one, also when a listener throws.
  class Firing {
   public:
    explicit Firing(const Event& e) : e_(e) { ++e_.depth_; }
    ~Firing() {
      if (--e_.depth_ == 0) e_.Settle();
    }
    Firing(const Firing&) = delete;
    Firing& operator=(const Firing&) = delete;

   private:
    const Event& e_;
  };

  static size_t Live(const std::vector<Listener>& list) {
    size_t n = 0;
    for (const Listener& l : list) n += l.live() ? 1 : 0;
    return n;
  }
  static Value Carried(const A&... args) {
    if constexpr (sizeof...(A) == 0) {
      return Value{};
    } else {
      return First(args...);
    }
  }
  template <class F, class... R>
  static Value First(const F& first, const R&...) {
    if constexpr (std::is_constructible_v<Value, F>) return Value(first);
    else return Value{};
  }
  void Append(Listener l) {
    if (!l.fn) return;
    // The running firing walks listeners_ by reference: it must not grow under it.
    (depth_ > 0 ? pending_ : listeners_).push_back(std::move(l));
    if (depth_ > 0) dirty_ = true;
  }
  // Marks `owner`'s listener removed; true when it is still to hear the farewell call.
  bool Drop(Listener& l, const Component& owner, bool& found) {
    if (l.owner != &owner || l.removed) return false;
    found = true;
    dirty_ = true;
    const bool alive = l.live();
    l.removed = true;
    return alive;
  }
  // Drops removed and orphaned listeners and lets the ones added meanwhile in.
  void Settle() const {
    if (!dirty_) return;
    dirty_ = false;
    std::erase_if(listeners_, [](const Listener& l) { return !l.live(); });
    for (Listener& l : pending_) {
      if (l.live()) listeners_.push_back(std::move(l));
    }
    pending_.clear();
  }

  // Mutable: firing is const for its callers, but keeps the list's bookkeeping.
  mutable std::vector<Listener> listeners_;
  mutable std::vector<Listener> pending_;  // added during a firing
  mutable int depth_ = 0;                  // firings (and Removes) running
  mutable bool dirty_ = false;             // something to settle after the outermost firing
};

template <class... A>
void Event<A...>::Invoke(A... args) const {
  if (designerBound()) FireCalls(calls().empty() ? Value{} : Carried(args...));
  if (listeners_.empty()) return;
  Firing firing(*this);
  // listeners_ keeps its size and place until the outermost firing ends.
  const size_t count = listeners_.size();
  for (size_t i = 0; i < count; ++i) {
    const Listener& l = listeners_[i];
    if (l.live()) {
      l.fn(args...);
    } else {
      dirty_ = true;
    }
  }
}

template <class... A>
bool Event<A...>::Remove(const Component& owner, A... args) {
  bool found = false;
  Firing firing(*this);
  // listeners_ stays put while this runs; anything the calls subscribe goes to pending_.
  for (size_t i = 0; i < listeners_.size(); ++i) {
    Listener& l = listeners_[i];
    if (Drop(l, owner, found)) l.fn(args...);
  }
  // Added during a running firing: pending_ may grow under the call, so the call runs from here.
  for (size_t i = 0; i < pending_.size(); ++i) {
    Listener& l = pending_[i];
    if (!Drop(l, owner, found)) continue;
    Fn fn = std::move(l.fn);
    fn(args...);
  }
  return found;
}

template <class... A>
bool Event<A...>::Unsubscribe(const Component& owner) {
  bool found = false;
  for (Listener& l : listeners_) Drop(l, owner, found);
  for (Listener& l : pending_) Drop(l, owner, found);
  if (depth_ == 0) Settle();
  return found;
}

template <class... A>
void Event<A...>::Clear() {
  for (Listener& l : listeners_) l.removed = true;
  for (Listener& l : pending_) l.removed = true;
  dirty_ = true;
  if (depth_ == 0) Settle();
}

// Fires a call on its target as a designer-bound event would; false when nothing could take it.
bool InvokeCall(const EventCall& call, const Value& carried);
// Calls an operation by name on `target` (SetActive too). Designer calls, buttons and
// animation events all reach it through here; see the rule at its definition.
bool InvokeByName(GameObject& target, const std::string& method, const Value& arg, const std::string& component = "");
// The operation `method` that InvokeByName would call on `target` (of class `byClass` when
// given); null when none has it. `component` receives its component.
const MethodInfo* FindOperation(GameObject& target, const std::string& method, const TypeInfo* byClass,
                                Component** component = nullptr);
// Empty when InvokeByName can take `method` on `target`, else the load error to report.
std::string MissingOperation(GameObject& target, const std::string& method, const std::string& component = "");

}  // namespace engine
