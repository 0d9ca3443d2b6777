/*
 * Plays one clip at a time against a clock. Step enters a state if none has been entered yet,
 * moves the clock while firing clip events, then takes at most one transition. Each stage returns
 * false when an event handler changed the epoch or the listener stopped, and Step then drops its
 * remaining stages. Parameter values are stored in the order of the controller's parameters, so
 * one index serves both.
 */
#include "platform/anim/animator_runtime.h"

#include <cmath>

#include "platform/core/codec.h"

namespace engine {

namespace {
// Has static lifetime because stateName returns a reference.
const std::string kNoState;
}

void AnimatorRuntime::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  Reset();
}

void AnimatorRuntime::Reset() {
  values_.clear();
  if (controller_) {
    for (const ParameterDef& p : controller_->parameters()) values_.push_back(p.defaultValue);
    state_ = controller_->entry();
  }
  // Entry waits for the next Step, which brings the listener that the events at time 0 need.
  entered_ = false;
  time_ = 0;
  cycles_ = 0;
  ended_ = false;
  // A Reset from inside an event handler is noticed by the running FireEvents through this change.
  ++epoch_;
}

bool AnimatorRuntime::SetValue(std::string_view name, float value) {
  const int i = controller_ ? controller_->FindParameter(name) : -1;
  if (i < 0) return false;
  const auto index = static_cast<size_t>(i);
  const bool isFloat = controller_->parameters()[index].type == ParameterType::Float;
  // Bools and triggers collapse to 0 or 1, so 5 is stored as 1 and an == comparison with 1 still
  // holds.
  values_[index] = isFloat ? value : (value != 0 ? 1.0f : 0.0f);
  return true;
}

float AnimatorRuntime::GetValue(std::string_view name) const {
  const int i = controller_ ? controller_->FindParameter(name) : -1;
  return i < 0 ? 0.0f : values_[static_cast<size_t>(i)];
}

bool AnimatorRuntime::HasParameter(std::string_view name) const {
  return controller_ && controller_->FindParameter(name) >= 0;
}

const std::string& AnimatorRuntime::stateName() const {
  return controller_ ? controller_->states()[static_cast<size_t>(state_)].name : kNoState;
}

const Clip* AnimatorRuntime::clip() const {
  return controller_ ? &controller_->states()[static_cast<size_t>(state_)].clip : nullptr;
}

float AnimatorRuntime::normalizedTime() const {
  const Clip* c = clip();
  // Two finished loops and 0.25 s into a 0.5 s clip give 2.5.
  return c ? static_cast<float>(cycles_) + time_ / c->length : 0.0f;
}

int AnimatorRuntime::frame() const {
  const Clip* c = clip();
  return c ? c->FrameAt(time_) : -1;
}

Json AnimatorRuntime::ParametersJson() const {
  Json out = Json::object();
  if (!controller_) return out;
  const auto& params = controller_->parameters();
  for (size_t i = 0; i < params.size(); ++i) {
    if (params[i].type == ParameterType::Float) {
      out[params[i].name] = FloatToJson(values_[i]);
    } else {
      out[params[i].name] = values_[i] != 0;
    }
  }
  return out;
}

void AnimatorRuntime::Step(float dt, Listener& listener) {
  if (!controller_) return;
  if (!entered_ && !Enter(state_, listener)) return;
  if (!Advance(dt, listener)) return;
  TakeTransition(listener);
}

bool AnimatorRuntime::Enter(int state, Listener& listener) {
  state_ = state;
  entered_ = true;
  time_ = 0;
  cycles_ = 0;
  ended_ = false;
  ++epoch_;
  // Both bounds are 0 and the lower one is included, so just the events at exactly 0 fire.
  return FireEvents(0, 0, true, listener);
}

bool AnimatorRuntime::Advance(float dt, Listener& listener) {
  const Clip& c = *clip();
  if (dt <= 0) return true;
  if (c.loop) return AdvanceLoop(dt, listener);
  if (ended_) return true;
  const float from = time_;
  float to = from + dt;
  if (to >= c.length) {
    to = c.length;
    ended_ = true;
  }
  // Set before firing, since FireEvents saves this time and puts it back afterwards.
  time_ = to;
  return FireEvents(from, to, false, listener);
}

bool AnimatorRuntime::AdvanceLoop(float dt, Listener& listener) {
  const Clip& c = *clip();
  if (c.events.empty()) {
    time_ += dt;
    if (time_ >= c.length) {
      // With length 0.5 and time 1.3, two wraps are counted and 0.3 s remains. The clamp below
      // keeps rounding from leaving a negative time.
      const float wraps = std::floor(time_ / c.length);
      cycles_ += static_cast<int>(wraps);
      time_ = std::max(0.0f, time_ - wraps * c.length);
      ended_ = true;
    }
    return true;
  }
  // One pass per wrap, so every event fires once per loop however long the frame.
  float remaining = dt;
  for (;;) {
    const float from = time_;
    const float to = from + remaining;
    // Landing exactly on the length counts as a wrap. With length 1, time 0.75 and dt 0.5, the
    // passes fire (0.75, 1], then the events at 0, then (0, 0.25].
    if (to < c.length) {
      time_ = to;
      return FireEvents(from, to, false, listener);
    }
    remaining = to - c.length;
    time_ = c.length;
    if (!FireEvents(from, c.length, false, listener)) return false;
    time_ = 0;
    ++cycles_;
    ended_ = true;
    if (!FireEvents(0, 0, true, listener)) return false;
  }
}

bool AnimatorRuntime::FireEvents(float lo, float hi, bool includeLo, Listener& listener) {
  const uint32_t epoch = epoch_;
  const float reached = time_;
  for (const ClipEvent& e : clip()->events) {
    // Stopping here relies on the events being sorted by time.
    if (e.time > hi) break;
    if (e.time < lo || (e.time == lo && !includeLo)) continue;
    // Handlers asking for the clip time see the event's own.
    time_ = e.time;
    listener.OnClipEvent(e);
    // Leaves at once without restoring the time, because a handler may have entered another state
    // or replaced the controller that owns this event list.
    if (epoch_ != epoch || !listener.Running()) return false;
  }
  time_ = reached;
  return true;
}

bool AnimatorRuntime::Holds(const Transition& t) const {
  if (t.from == Transition::kAny ? t.to == state_ : t.from != state_) return false;
  if (t.atEnd && !ended_) return false;
  for (const Condition& c : t.when) {
    if (!c.Holds(values_[static_cast<size_t>(c.parameter)])) return false;
  }
  return true;
}

void AnimatorRuntime::TakeTransition(Listener& listener) {
  const auto& params = controller_->parameters();
  for (const Transition& t : controller_->transitions()) {
    if (!Holds(t)) continue;
    // Triggers read by the transition are used up by it.
    for (const Condition& c : t.when) {
      const auto p = static_cast<size_t>(c.parameter);
      // Cleared before Enter, so a trigger set again by a handler of the new state survives for a
      // later step.
      if (params[p].type == ParameterType::Trigger) values_[p] = 0;
    }
    Enter(t.to, listener);
    // Nothing of the old controller is touched after Enter, whose handlers may have replaced it.
    return;
  }
}

}  // namespace engine
