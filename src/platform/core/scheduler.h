#pragma once
// Runs the timed sequences of components, once a frame, on the main thread.

#include <vector>

#include "platform/core/coroutine.h"

namespace engine {

class Component;
struct Time;

class Scheduler final {
 public:
  Scheduler() { entries_.reserve(64); }
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // Runs the routine until its first wait; returns 0 when it finished at once.
  CoroutineId Start(Coroutine routine, Component& owner, const Time& time);
  void Stop(CoroutineId id);
  void StopAll(const Component& owner);
  // Resumes every sequence whose wait is over.
  void Resume(const Time& time);
  size_t size() const;

 private:
  struct Entry {
    Coroutine::Handle handle;
    Component* owner;  // the sequence is stopped before its owner goes
    CoroutineId id;
    double until;
  };
  // After a resume: finished, or its wait turned into a deadline.
  bool Settle(Entry& e, const Time& time);
  void Compact();

  std::vector<Entry> entries_;
  CoroutineId nextId_ = 1;
  int resuming_ = 0;
  bool dirty_ = false;
};

}  // namespace engine
