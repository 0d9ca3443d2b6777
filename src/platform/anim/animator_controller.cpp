/*
 * Reads an animator controller from JSON and answers small lookups on the result. Parse goes
 * through parameters, states, entry and transitions in that order, because the later parts turn
 * names into indexes of the earlier ones. Readers open a ReadContext::Scope for the key or index
 * they are in, so a failure can name the place. They rely on ctx.Fail not returning: code after a
 * check uses the value without testing it again.
 */
#include "platform/anim/animator_controller.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "platform/core/codec.h"

namespace engine {

namespace {

// A little slack for times computed as frames / fps.
constexpr float kTimeSlack = 1e-4f;

void RequireObject(const Json& j, const char* what, ReadContext& ctx) {
  if (!j.is_object()) ctx.Fail(std::string("expected ") + what + ", got " + JsonKindName(j));
}

// A misspelt optional key would otherwise pass as absent: with "lop" for "loop", a clip would
// silently keep its default.
void CheckKeys(const Json& j, std::initializer_list<std::string_view> allowed, const char* what, ReadContext& ctx) {
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (std::find(allowed.begin(), allowed.end(), it.key()) != allowed.end()) continue;
    ReadContext::Scope s(ctx, it.key());
    ctx.Fail("unknown key \"" + it.key() + "\" in " + what);
  }
}

// The key must exist, since j.at throws on a missing one; callers test with contains first. The
// scope ends on return, so a caller that checks the value further opens its own.
template <class T>
T ReadKey(const Json& j, const char* key, ReadContext& ctx) {
  ReadContext::Scope s(ctx, key);
  T out{};
  Codec<T>::Read(j.at(key), out, ctx);
  return out;
}

std::string SecondsText(float s) { return FloatToJson(s).dump(); }

// A time inside the clip; the slack above its end is folded back onto it.
float ReadClipTime(const Json& j, float length, ReadContext& ctx) {
  float t = 0;
  Codec<float>::Read(j, t, ctx);
  // Slack applies only at the end: in a 0.5 s clip, 0.50005 passes and becomes 0.5, while 0.6 and
  // -0.00001 fail.
  if (t < 0 || t > length + kTimeSlack) {
    ctx.Fail("time " + SecondsText(t) + " lies outside the clip (0 to " + SecondsText(length) + " s)");
  }
  return std::min(t, length);
}

void ReadFrames(const Json& j, std::vector<Sprite>& out, ReadContext& ctx) {
  if (!j.is_array()) ctx.Fail(std::string("expected a list of sprite paths, got ") + JsonKindName(j));
  // With empty lists refused, an empty `clip.frames` later means the key was absent, which
  // ReadTiming depends on.
  if (j.empty()) ctx.Fail("frames is empty");
  for (size_t i = 0; i < j.size(); ++i) {
    ReadContext::Scope s(ctx, i);
    Sprite sprite;
    Codec<Sprite>::Read(j[i], sprite, ctx);
    if (sprite.empty()) ctx.Fail("a frame needs a sprite path");
    out.push_back(std::move(sprite));
  }
}

Value ReadEventArg(const Json& j, ReadContext& ctx) {
  if (j.is_boolean()) return Value(j.get<bool>());
  // Numbers are checked as fields are: whole ones within 32 bits, others finite and in range.
  if (j.is_number_integer()) return Value(ReadWholeNumber(j, ctx));
  // is_number also holds for whole numbers, so this test has to come after the integer one: 3 is
  // read whole, 3.5 as a float.
  if (j.is_number()) return Value(ReadFloatNumber(j, ctx));
  if (j.is_string()) return Value(j.get<std::string>());
  ctx.Fail(std::string("an event's arg is a bool, a number or a string, got ") + JsonKindName(j));
}

ClipEvent ReadEvent(const Json& j, float length, ReadContext& ctx) {
  RequireObject(j, "an event {\"time\", \"method\"}", ctx);
  CheckKeys(j, {"time", "method", "arg"}, "an event", ctx);
  if (!j.contains("time")) ctx.Fail("missing \"time\"");
  if (!j.contains("method")) ctx.Fail("missing \"method\"");
  ClipEvent e;
  {
    ReadContext::Scope s(ctx, "time");
    e.time = ReadClipTime(j["time"], length, ctx);
  }
  e.method = ReadKey<std::string>(j, "method", ctx);
  {
    ReadContext::Scope s(ctx, "method");
    if (e.method.empty()) ctx.Fail("an event needs an operation name");
    // Taken inside the "method" scope, so the path ends at the method key. It still starts with
    // the controller's own path here; Parse cuts that off at the end.
    e.jsonPath = ctx.path();
  }
  if (j.contains("arg")) {
    ReadContext::Scope s(ctx, "arg");
    e.arg = ReadEventArg(j["arg"], ctx);
  }
  return e;
}

void ReadEvents(const Json& j, Clip& clip, ReadContext& ctx) {
  if (!j.is_array()) ctx.Fail(std::string("expected a list of events, got ") + JsonKindName(j));
  for (size_t i = 0; i < j.size(); ++i) {
    ReadContext::Scope s(ctx, i);
    clip.events.push_back(ReadEvent(j[i], clip.length, ctx));
  }
  // The data may list events in any order. The sort is stable, so events at the same time keep
  // their listed order: A at 0.3, B at 0.1 and C at 0.3 become B, A, C.
  std::stable_sort(clip.events.begin(), clip.events.end(),
                   [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
}

template <class V>
void ReadTrack(const Json& j, Track<V>& track, float length, ReadContext& ctx) {
  if (!j.is_array() || j.empty()) ctx.Fail("expected a list of keyframes [time, value]");
  for (size_t i = 0; i < j.size(); ++i) {
    ReadContext::Scope s(ctx, i);
    const Json& key = j[i];
    if (!key.is_array() || key.size() != 2) ctx.Fail("expected a keyframe [time, value]");
    Keyframe<V> k;
    {
      ReadContext::Scope t(ctx, size_t{0});
      k.time = ReadClipTime(key[0], length, ctx);
      // Unlike events, keyframes are not sorted but must already be in order. Equal times pass, so
      // 0, 0.2, 0.2 is accepted and 0.2, 0.1 is refused. The comparison uses times already folded
      // onto the clip's end.
      if (!track.keys.empty() && k.time < track.keys.back().time) ctx.Fail("keyframe times must not go back");
    }
    ReadContext::Scope v(ctx, size_t{1});
    Codec<V>::Read(key[1], k.value, ctx);
    track.keys.push_back(k);
  }
}

void ReadTweens(const Json& j, Clip& clip, ReadContext& ctx) {
  RequireObject(j, "an object of tweens", ctx);
  CheckKeys(j, {"scale", "rotation", "offset", "color"}, "tweens (scale, rotation, offset, color)", ctx);
  // The tracks hold different value types, hence the generic lambda. A key left out leaves its
  // track empty, which Animator::ApplyPose shows as the neutral value.
  auto track = [&](const char* key, auto& out) {
    if (!j.contains(key)) return;
    ReadContext::Scope s(ctx, key);
    ReadTrack(j[key], out, clip.length, ctx);
  };
  track("scale", clip.tweens.scale);
  track("rotation", clip.tweens.rotation);
  track("offset", clip.tweens.offset);
  track("color", clip.tweens.color);
}

// Frame rates and clip lengths are divided by and multiply times into frame indices.
constexpr double kMinFps = 0.01, kMaxFps = 1000;
constexpr double kMinLength = 0.001, kMaxLength = 3600;  // seconds

float ReadTimingKey(const Json& j, const char* key, double lo, double hi, ReadContext& ctx) {
  float v = ReadKey<float>(j, key, ctx);
  // The negated form also refuses NaN, for which both comparisons are false.
  if (!(v >= lo && v <= hi)) {
    ReadContext::Scope s(ctx, key);
    ctx.Fail(std::string(key) + " must be above 0, from " + NumberText(lo) + " to " + NumberText(hi) + ", got " +
             NumberText(v));
  }
  return v;
}

// Frame timing: length defaults to frames / fps, fps to frames spread over the length.
void ReadTiming(const Json& j, Clip& clip, ReadContext& ctx) {
  const bool hasFps = j.contains("fps"), hasLength = j.contains("length");
  if (hasFps) clip.fps = ReadTimingKey(j, "fps", kMinFps, kMaxFps, ctx);
  if (hasLength) clip.length = ReadTimingKey(j, "length", kMinLength, kMaxLength, ctx);
  const auto frames = static_cast<float>(clip.frames.size());
  // Given 8 frames, fps 16 alone makes the length 8 / 16 = 0.5 s, and length 2 alone makes fps 8 /
  // 2 = 4. With both given neither is changed: at fps 10 and length 2 the frames run out at 0.8 s
  // and FrameAt holds the last one. With neither, the length comes from Clip's default fps.
  if (!hasLength) {
    if (clip.frames.empty()) ctx.Fail("missing frames: a clip needs \"frames\", or a \"length\" when it shows no sprite");
    clip.length = frames / clip.fps;
  } else if (!hasFps && !clip.frames.empty()) {
    clip.fps = frames / clip.length;
  }
}

Clip ReadClip(const Json& j, ReadContext& ctx) {
  RequireObject(j, "a clip object", ctx);
  CheckKeys(j, {"frames", "fps", "length", "loop", "events", "tweens"}, "a clip", ctx);
  Clip clip;
  if (j.contains("frames")) {
    ReadContext::Scope s(ctx, "frames");
    ReadFrames(j["frames"], clip.frames, ctx);
  }
  // Must run after the frames, which it counts, and before events and tweens, whose times are
  // checked against the length it settles.
  ReadTiming(j, clip, ctx);
  if (j.contains("loop")) clip.loop = ReadKey<bool>(j, "loop", ctx);
  if (j.contains("events")) {
    ReadContext::Scope s(ctx, "events");
    ReadEvents(j["events"], clip, ctx);
  }
  if (j.contains("tweens")) {
    ReadContext::Scope s(ctx, "tweens");
    ReadTweens(j["tweens"], clip, ctx);
  }
  return clip;
}

// Triggers count as bools: conditions on them take == or != with true or false.
bool IsBoolLike(ParameterType t) { return t != ParameterType::Float; }

}  // namespace

// Returns -1 for a clip without frames. A product that lands at 2.99995 through rounding still
// gives frame 3 thanks to the slack. A time at or past the last frame's end gives the last frame:
// with 5 frames at fps 10, t = 0.5 computes 5 and is clamped to 4.
int Clip::FrameAt(float t) const {
  if (frames.empty()) return -1;
  const int last = static_cast<int>(frames.size()) - 1;
  const int i = static_cast<int>(std::floor(t * fps + kTimeSlack));
  return std::clamp(i, 0, last);
}

// Exact float comparison suits bools and triggers, since the Animator's setters for them and
// ReadCondition both use exactly 0 or 1. For a float parameter, == matches only the identical
// value.
bool Condition::Holds(float current) const {
  switch (op) {
    case CompareOp::Equal: return current == value;
    case CompareOp::NotEqual: return current != value;
    case CompareOp::Greater: return current > value;
    case CompareOp::Less: return current < value;
  }
  return false;
}

// Returns the position in `parameters_`, or -1. Conditions store this index, so it stays right
// only while the list keeps its order after parsing.
int AnimatorController::FindParameter(std::string_view name) const {
  for (size_t i = 0; i < parameters_.size(); ++i) {
    if (parameters_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

int AnimatorController::FindState(std::string_view name) const {
  for (size_t i = 0; i < states_.size(); ++i) {
    if (states_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

std::shared_ptr<const AnimatorController> AnimatorController::Parse(const Json& j, ReadContext& ctx) {
  RequireObject(j, "a controller object", ctx);
  CheckKeys(j, {"parameters", "entry", "states", "transitions"}, "a controller", ctx);
  auto c = std::make_shared<AnimatorController>();
  // Event paths are kept relative to the controller: an inline one is shared by every place
  // that carries the same data.
  const size_t base = ctx.path().empty() ? 0 : ctx.path().size() + 1;
  if (j.contains("parameters")) {
    ReadContext::Scope s(ctx, "parameters");
    c->ReadParameters(j["parameters"], ctx);
  }
  if (!j.contains("states")) ctx.Fail("missing \"states\"");
  {
    ReadContext::Scope s(ctx, "states");
    c->ReadStates(j["states"], ctx);
  }
  if (j.contains("entry")) {
    ReadContext::Scope s(ctx, "entry");
    // "Any" is not a real state and is refused here: the lookup cannot find it, as ReadStates bars
    // that name.
    c->entry_ = c->ReadStateName(j["entry"], ctx, false);
  }
  if (j.contains("transitions")) {
    ReadContext::Scope s(ctx, "transitions");
    c->ReadTransitions(j["transitions"], ctx);
  }
  for (ControllerState& state : c->states_) {
    // `base` counts the controller's path and the separator after it: with a path of 8 characters
    // the first 9 are cut. With an empty path nothing is, as the event paths then already start at
    // the controller.
    for (ClipEvent& e : state.clip.events) e.jsonPath.erase(0, base);
  }
  return c;
}

void AnimatorController::ReadParameters(const Json& j, ReadContext& ctx) {
  RequireObject(j, "an object of parameters", ctx);
  for (auto it = j.begin(); it != j.end(); ++it) {
    ReadContext::Scope s(ctx, it.key());
    ParameterDef p;
    p.name = it.key();
    const Json& v = it.value();
    // The JSON value sets both type and default: true gives a Bool at 1, 1.5 a Float at 1.5. A
    // plain 1 is a Float too, so conditions on it take numbers, not true or false.
    if (v.is_boolean()) {
      p.type = ParameterType::Bool;
      p.defaultValue = v.get<bool>() ? 1.0f : 0.0f;
    } else if (v.is_number()) {
      p.type = ParameterType::Float;
      p.defaultValue = ReadFloatNumber(v, ctx);
    } else if (v.is_string() && v.get<std::string>() == "trigger") {
      p.type = ParameterType::Trigger;
    } else {
      ctx.Fail(std::string("expected false, true, a number or \"trigger\", got ") + JsonKindName(v));
    }
    parameters_.push_back(std::move(p));
  }
}

void AnimatorController::ReadStates(const Json& j, ReadContext& ctx) {
  RequireObject(j, "an object of states", ctx);
  if (j.empty()) ctx.Fail("a controller needs at least one state");
  for (auto it = j.begin(); it != j.end(); ++it) {
    ReadContext::Scope s(ctx, it.key());
    if (it.key() == "Any") ctx.Fail("\"Any\" names every state in transitions; a state may not take it");
    RequireObject(it.value(), "a state {\"clip\": CLIP}", ctx);
    CheckKeys(it.value(), {"clip"}, "a state", ctx);
    if (!it.value().contains("clip")) ctx.Fail("missing \"clip\"");
    ReadContext::Scope c(ctx, "clip");
    states_.push_back({it.key(), ReadClip(it.value()["clip"], ctx)});
  }
}

// Gives the state's index, or Transition::kAny for "Any" where the caller allows it, which only a
// transition's "from" does.
int AnimatorController::ReadStateName(const Json& j, ReadContext& ctx, bool allowAny) const {
  if (!j.is_string()) ctx.Fail(std::string("expected a state name, got ") + JsonKindName(j));
  const auto& name = j.get_ref<const std::string&>();
  if (allowAny && name == "Any") return Transition::kAny;
  const int i = FindState(name);
  if (i < 0) ctx.Fail("unknown state \"" + name + "\"");
  return i;
}

void AnimatorController::ReadTransitions(const Json& j, ReadContext& ctx) {
  if (!j.is_array()) ctx.Fail(std::string("expected a list of transitions, got ") + JsonKindName(j));
  for (size_t i = 0; i < j.size(); ++i) {
    ReadContext::Scope s(ctx, i);
    transitions_.push_back(ReadTransition(j[i], ctx));
  }
}

Transition AnimatorController::ReadTransition(const Json& j, ReadContext& ctx) const {
  RequireObject(j, "a transition {\"from\", \"to\", ...}", ctx);
  CheckKeys(j, {"from", "to", "when", "atEnd"}, "a transition", ctx);
  if (!j.contains("from")) ctx.Fail("missing \"from\"");
  if (!j.contains("to")) ctx.Fail("missing \"to\"");
  Transition t;
  {
    ReadContext::Scope s(ctx, "from");
    t.from = ReadStateName(j["from"], ctx, true);
  }
  {
    ReadContext::Scope s(ctx, "to");
    t.to = ReadStateName(j["to"], ctx, false);
  }
  // Both "atEnd" and "when" may be left out: the first then keeps Transition's default and the
  // condition list stays empty.
  if (j.contains("atEnd")) t.atEnd = ReadKey<bool>(j, "atEnd", ctx);
  if (j.contains("when")) {
    ReadContext::Scope s(ctx, "when");
    const Json& when = j["when"];
    if (!when.is_array()) ctx.Fail("expected a list of conditions [parameter, operator, value]");
    for (size_t i = 0; i < when.size(); ++i) {
      ReadContext::Scope c(ctx, i);
      t.when.push_back(ReadCondition(when[i], ctx));
    }
  }
  return t;
}

// Resolves the parameter first, because its type decides which operators and values are accepted.
// With a bool parameter, ["isBreak", "==", true] becomes Equal with the value 1, the number
// Animator::SetBool passes on for true, so Holds(1) is true and Holds(0) is false.
Condition AnimatorController::ReadCondition(const Json& j, ReadContext& ctx) const {
  if (!j.is_array() || j.size() != 3) ctx.Fail("expected a condition [parameter, operator, value]");
  Condition c;
  {
    ReadContext::Scope s(ctx, size_t{0});
    if (!j[0].is_string()) ctx.Fail("expected a parameter name");
    c.parameter = FindParameter(j[0].get<std::string>());
    if (c.parameter < 0) ctx.Fail("unknown parameter \"" + j[0].get<std::string>() + "\"");
  }
  const ParameterDef& p = parameters_[static_cast<size_t>(c.parameter)];
  {
    ReadContext::Scope s(ctx, size_t{1});
    const std::string op = j[1].is_string() ? j[1].get<std::string>() : "";
    if (op == "==") c.op = CompareOp::Equal;
    else if (op == "!=") c.op = CompareOp::NotEqual;
    else if (op == ">") c.op = CompareOp::Greater;
    else if (op == "<") c.op = CompareOp::Less;
    else ctx.Fail("unknown operator " + j[1].dump() + " (expected ==, !=, > or <)");
    if (IsBoolLike(p.type) && (c.op == CompareOp::Greater || c.op == CompareOp::Less)) {
      ctx.Fail("operator " + op + " compares numbers; \"" + p.name + "\" is a bool");
    }
  }
  ReadContext::Scope s(ctx, size_t{2});
  if (IsBoolLike(p.type)) {
    if (!j[2].is_boolean()) ctx.Fail("expected true or false for the bool parameter \"" + p.name + "\"");
    c.value = j[2].get<bool>() ? 1.0f : 0.0f;
  } else {
    if (!j[2].is_number()) ctx.Fail("expected a number for the float parameter \"" + p.name + "\"");
    c.value = ReadFloatNumber(j[2], ctx);
  }
  return c;
}

}  // namespace engine
