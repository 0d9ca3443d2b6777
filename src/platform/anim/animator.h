#pragma once
// Plays an animation controller on its object: drives the object's SpriteRenderer (frames,
// and the tweened draw scale, rotation, offset and tint) and calls operations by name on the
// object's components at the clips' event times, by the rule of every call by name
// (InvokeByName: the first component that has the operation, enabled or not; "SetActive" with a
// bool arg sets the object's active flag). Binding a controller checks that every clip event
// names an operation of the object, so a misspelt one fails the load. Stepped by the AnimationSystem while enabled; disabling it (or its
// object) puts it back to the entry state and the parameters' defaults, so a pooled or
// re-activated object plays from the start, while values set before it is enabled again
// (a hero's appear flag, set as it is activated) are kept.

#include <memory>
#include <string>
#include <string_view>

#include "platform/anim/animator_controller.h"
#include "platform/anim/animator_runtime.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace engine {

class AnimationSystem;
class SpriteRenderer;

// Dump-only views of the playback ("state" and "parameters").
class Animator;
struct AnimatorStateView {
  const Animator* animator = nullptr;
};
struct AnimatorParametersView {
  const Animator* animator = nullptr;
};

class Animator final : public Component, private AnimatorRuntime::Listener {
  HT_COMPONENT(Animator, Component)

 public:
  Animator();
  ~Animator() override;

  // An unknown parameter name is ignored (with a debug line).
  void SetBool(std::string_view name, bool value);
  void SetFloat(std::string_view name, float value);
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool GetBool(std::string_view name) const;
  float GetFloat(std::string_view name) const;
  bool HasParameter(std::string_view name) const;

  // The entry state until the first step; empty without a controller.
  const std::string& currentState() const;
  float normalizedTime() const;
  const AnimatorController* controller() const { return controller_.controller.get(); }
  const AnimatorRuntime& runtime() const;

  // One frame of `dt` scaled seconds: events, transitions, then the renderer.
  void Step(float dt);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class AnimationSystem;

  void OnClipEvent(const ClipEvent& event) override;
  bool Running() const override;
  // Follows the controller field, which level data may set after construction.
  AnimatorRuntime& Bound() const;
  void SetValue(std::string_view name, float value);
  void ApplyPose();
  void ClearPose(SpriteRenderer& renderer);
  void Unregister();

  AnimatorControllerRef controller_;
  mutable AnimatorRuntime runtime_;
  AnimatorStateView stateView_;
  AnimatorParametersView parametersView_;
  Handle<SpriteRenderer> renderer_;
  AnimationSystem* system_ = nullptr;  // the system stepping this animator, while registered
  uint32_t shownEpoch_ = 0;
  int shownFrame_ = -1;
  bool posed_ = false;  // some tween touched the renderer
};

}  // namespace engine
