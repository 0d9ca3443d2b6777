/*
 * Keeps the list of enabled animators and steps them with the frame's delta time. Animators add
 * themselves in OnEnable and leave when disabled or destroyed, which may happen in the middle of
 * Step, so a removal must keep the list's indexes intact until the pass ends.
 */
#include "platform/anim/animation_system.h"

#include <algorithm>

#include "platform/anim/animator.h"
#include "platform/core/world.h"

namespace engine {

AnimationSystem::~AnimationSystem() {
  for (Animator* a : animators_) {
    // An animator that outlives the system must forget it, or its later Unregister would call into
    // a dead object.
    if (a) a->system_ = nullptr;
  }
}

void AnimationSystem::AfterUpdate(World& world) { Step(world.time().deltaTime); }

void AnimationSystem::Step(float dt) {
  stepping_ = true;
  // Animators enabled during the pass wait for the next frame.
  const size_t count = animators_.size();
  for (size_t i = 0; i < count; ++i) {
    if (Animator* a = animators_[i]) a->Step(dt);
  }
  stepping_ = false;
  if (holes_) {
    animators_.erase(std::remove(animators_.begin(), animators_.end(), nullptr), animators_.end());
    holes_ = false;
  }
}

size_t AnimationSystem::size() const {
  return static_cast<size_t>(std::count_if(animators_.begin(), animators_.end(), [](Animator* a) { return a; }));
}

void AnimationSystem::Register(Animator& animator) { animators_.push_back(&animator); }

void AnimationSystem::Unregister(Animator& animator) {
  auto it = std::find(animators_.begin(), animators_.end(), &animator);
  if (it == animators_.end()) return;
  // Erasing during the pass would shift later animators down and make the running loop skip one.
  if (stepping_) {
    *it = nullptr;
    holes_ = true;
  } else {
    animators_.erase(it);
  }
}

}  // namespace engine
