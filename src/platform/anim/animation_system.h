#pragma once
// Steps every enabled Animator once per frame, after the frame steps and timed sequences,
// with the scaled frame time.

#include <cstddef>
#include <vector>

#include "platform/core/system.h"

namespace engine {

class Animator;

class AnimationSystem final : public System {
 public:
  AnimationSystem() = default;
  ~AnimationSystem() override;
  AnimationSystem(const AnimationSystem&) = delete;
  AnimationSystem& operator=(const AnimationSystem&) = delete;

  void AfterUpdate(World& world) override;
  // Steps every registered animator by dt seconds.
  void Step(float dt);
  size_t size() const;

 private:
  friend class Animator;
  void Register(Animator& animator);
  void Unregister(Animator& animator);

  // Slots emptied during a step are dropped after it: event handlers may disable animators.
  std::vector<Animator*> animators_;
  bool stepping_ = false;
  bool holes_ = false;
};

}  // namespace engine
