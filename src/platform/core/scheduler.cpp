#include "platform/core/scheduler.h"

#include <algorithm>

#include "platform/core/component.h"
#include "platform/core/time.h"

namespace engine {

Scheduler::~Scheduler() {
  for (Entry& e : entries_) {
    if (e.handle) e.handle.destroy();
  }
}

bool Scheduler::Settle(Entry& e, const Time& time) {
  if (e.handle.done()) return false;
  auto& p = e.handle.promise();
  switch (p.wait) {
    case WaitKind::Seconds: e.until = time.time + p.seconds; break;
    case WaitKind::SecondsRealtime: e.until = time.unscaledTime + p.seconds; break;
    default: e.until = 0; break;
  }
  return true;
}

CoroutineId Scheduler::Start(Coroutine routine, Component& owner, const Time& time) {
  Entry e{routine.Release(), &owner, nextId_++, 0};
  if (!e.handle) return 0;
  // Like a call: the sequence runs at once up to its first wait.
  ++resuming_;
  e.handle.resume();
  --resuming_;
  if (!Settle(e, time) || owner.destroyed() || !owner.isActiveAndEnabled()) {
    e.handle.destroy();
    return 0;
  }
  entries_.push_back(e);
  return e.id;
}

void Scheduler::Stop(CoroutineId id) {
  for (Entry& e : entries_) {
    if (e.id != id || !e.handle) continue;
    // A sequence may stop itself while running: it is destroyed once it has suspended.
    if (resuming_ == 0) {
      e.handle.destroy();
      e.handle = nullptr;
    } else {
      e.owner = nullptr;
    }
    dirty_ = true;
  }
}

void Scheduler::StopAll(const Component& owner) {
  for (Entry& e : entries_) {
    if (e.owner != &owner || !e.handle) continue;
    if (resuming_ == 0) {
      e.handle.destroy();
      e.handle = nullptr;
    } else {
      e.owner = nullptr;
    }
    dirty_ = true;
  }
}

void Scheduler::Resume(const Time& time) {
  size_t count = entries_.size();  // sequences started during this pass wait for the next frame
  for (size_t i = 0; i < count; ++i) {
    Entry& e = entries_[i];
    if (!e.handle || !e.owner) continue;
    auto& p = e.handle.promise();
    bool ready = false;
    switch (p.wait) {
      case WaitKind::Seconds: ready = time.time >= e.until; break;
      case WaitKind::SecondsRealtime: ready = time.unscaledTime >= e.until; break;
      case WaitKind::Until: ready = !p.until || p.until(); break;
      default: ready = true; break;
    }
    if (!ready) continue;
    Coroutine::Handle h = e.handle;
    ++resuming_;
    h.resume();
    --resuming_;
    Entry& after = entries_[i];  // the vector may have grown during the resume
    if (!after.owner || !Settle(after, time)) {
      h.destroy();
      after.handle = nullptr;
      dirty_ = true;
    }
  }
  // Entries stopped while running (owner cleared) are destroyed now that they are suspended.
  for (Entry& e : entries_) {
    if (e.handle && !e.owner) {
      e.handle.destroy();
      e.handle = nullptr;
      dirty_ = true;
    }
  }
  if (dirty_) Compact();
}

void Scheduler::Compact() {
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.handle; }),
                 entries_.end());
  dirty_ = false;
}

size_t Scheduler::size() const {
  size_t n = 0;
  for (const Entry& e : entries_) n += e.handle && e.owner ? 1 : 0;
  return n;
}

}  // namespace engine
