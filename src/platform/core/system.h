#pragma once

#include "platform/core/json.h"
// An engine subsystem (physics, input, animation, audio, rendering) hooked into the frame.

namespace engine {

class World;
class GameObject;

class System {
 public:
  virtual ~System() = default;
  // Step 1 of a frame: gather input.
  virtual void BeginFrame(World&) {}
  // After the components' physics steps, once per physics step.
  virtual void PhysicsStep(World&, float /*dt*/) {}
  // After frame steps and timed sequences, before after-update steps (animation).
  virtual void AfterUpdate(World&) {}
  // Last, after removals (rendering, audio upkeep).
  virtual void EndFrame(World&) {}
  // A transform was set by code (the object's world pose, or a parent's, changed).
  virtual void TransformChanged(GameObject&) {}
  virtual void LayerChanged(GameObject&) {}
  // Before the open scenes are replaced by another.
  virtual void ScenesUnloading(World&) {}
  // Adds what the subsystem knows of an object to its state-dump entry (a body's velocity).
  virtual void DumpObject(const GameObject&, Json& /*entry*/) const {}
};

}  // namespace engine
