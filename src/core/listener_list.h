#pragma once
// Listeners of a value that screens subscribe to while they are shown (gold, bullets, lives,
// hit points). Each listener belongs to a component: that component removes it again, and a
// removed component's listener is skipped, so a screen that is gone never hears a late call.
// Listeners may subscribe or unsubscribe while the list is being fired.

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/codec.h"
#include "platform/core/component.h"
#include "platform/core/event.h"

template <class... A>
class ListenerList final {
 public:
  using Fn = std::function<void(A...)>;

  void Add(const engine::Component& owner, Fn fn) {
    if (fn) entries_.push_back({&owner, engine::ComponentLifetime(owner), std::move(fn)});
  }

  // Calls the owner's listeners once more with `args`, then drops them. False when the owner
  // had none.
  bool Remove(const engine::Component& owner, A... args) {
    bool found = false;
    for (Entry& e : entries_) {
      if (e.owner != &owner || !e.fn) continue;
      found = true;
      Fn fn = std::move(e.fn);
      e.fn = nullptr;
      if (!e.lifetime.expired()) fn(args...);
    }
    Compact();
    return found;
  }

  // Listeners in the order they subscribed; one added during the call waits for the next.
  void Invoke(A... args) {
    ++firing_;
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
      if (!entries_[i].fn || entries_[i].lifetime.expired()) continue;
      Fn fn = entries_[i].fn;  // a copy: the listener may unsubscribe itself
      fn(args...);
    }
    --firing_;
    Compact();
  }

  void Clear() {
    for (Entry& e : entries_) e.fn = nullptr;
    Compact();
  }
  // Live listeners.
  size_t size() const {
    size_t n = 0;
    for (const Entry& e : entries_) n += (e.fn && !e.lifetime.expired()) ? 1 : 0;
    return n;
  }
  bool empty() const { return size() == 0; }

 private:
  struct Entry {
    const engine::Component* owner;
    std::weak_ptr<const void> lifetime;
    Fn fn;
  };
  void Compact() {
    if (firing_ > 0) return;
    std::erase_if(entries_, [](const Entry& e) { return !e.fn || e.lifetime.expired(); });
  }

  std::vector<Entry> entries_;
  int firing_ = 0;
};

// Subscribed by code only; the dump shows how many listeners there are.
template <class... A>
struct engine::Codec<ListenerList<A...>> {
  static constexpr bool kWriteOnly = true;
  static void Read(const Json&, ListenerList<A...>&, ReadContext& ctx) {
    ctx.Fail("is a callback list, subscribed by code, not set in level data");
  }
  static Json Write(const ListenerList<A...>& v, const WriteContext&) { return Json{{"listeners", v.size()}}; }
};
