#pragma once
// Playback of a controller for one animated object: parameter values, the current state, its
// clip time, event firing and transitions. Knows nothing of components or renderers; the
// Animator feeds it the frame time and applies what it shows.
//
// A step: enter the entry state if nothing is playing yet (its events at time 0 fire), advance
// the clip, firing every event whose time lies in (previous time, new time] in time order
// (once per wrap for a looping clip; a non-looping clip stops at its end), then take the first
// transition that holds. Entering a state restarts its clip at 0 and fires its events at 0.
// Event handlers may re-enter the runtime (set parameters, reset it): when the state changed
// or the listener stopped running, the rest of the step is dropped.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/animator_controller.h"
#include "platform/core/json.h"

namespace engine {

class AnimatorRuntime final {
 public:
  class Listener {
   public:
    virtual ~Listener() = default;
    virtual void OnClipEvent(const ClipEvent& event) = 0;
    // False once the animated object stopped (was disabled) during an event.
    virtual bool Running() const = 0;
  };

  // Sets the controller and resets playback.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* controller() const { return controller_.get(); }
  // Back to the entry state (entered on the next step) and the parameters' defaults.
  void Reset();
  void Step(float dt, Listener& listener);

  // Parameter values: bools and triggers as 0 or 1. Set is false for an unknown name.
  bool SetValue(std::string_view name, float value);
  float GetValue(std::string_view name) const;
  bool HasParameter(std::string_view name) const;

  // -1 without a controller.
  int state() const { return controller_ ? state_ : -1; }
  const std::string& stateName() const;
  const Clip* clip() const;
  float time() const { return time_; }
  // Completed loops plus the fraction of the current one.
  float normalizedTime() const;
  bool ended() const { return ended_; }
  // Index into the clip's frames now shown; -1 when the clip has none.
  int frame() const;
  // Changes whenever a state is entered or playback is reset.
  uint32_t epoch() const { return epoch_; }
  Json ParametersJson() const;

 private:
  bool Enter(int state, Listener& listener);
  bool Advance(float dt, Listener& listener);
  bool AdvanceLoop(float dt, Listener& listener);
  // Fires the events with lo < time <= hi (lo <= time when includeLo); false when aborted.
  bool FireEvents(float lo, float hi, bool includeLo, Listener& listener);
  void TakeTransition(Listener& listener);
  bool Holds(const Transition& t) const;

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<float> values_;
  int state_ = 0;
  bool entered_ = false;
  float time_ = 0;
  int cycles_ = 0;
  bool ended_ = false;
  uint32_t epoch_ = 0;
};

}  // namespace engine
