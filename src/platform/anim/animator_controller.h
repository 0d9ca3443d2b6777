#pragma once
// An animation controller as level data writes it: named parameters, states each playing one
// clip, and the transitions between states. Parsed once and shared (read-only) by every
// Animator that uses it; the per-object playback lives in AnimatorRuntime.
//
// CONTROLLER (a file under assets/anim/, or an inline object in a scene):
//   "parameters":  {NAME: false | true | NUMBER | "trigger"}   bool, float (whole numbers too)
//                  or trigger (a bool that a transition reading it clears when taken)
//   "entry":       the state entered first (default: the first state listed)
//   "states":      {NAME: {"clip": CLIP}}
//   "transitions": [{"from": NAME | "Any", "to": NAME, "when": [[PARAM, OP, VALUE], ...],
//                    "atEnd": bool}]
//     Tried in order each frame, the first whose conditions all hold is taken. "Any" matches
//     every state but the target itself. OP is ==, != (bool and float), > or < (float only).
//     "atEnd" holds once the clip has played to its end (a looping clip: its first wrap).
//
// CLIP:
//   "frames": [sprite path, ...]   shown one after another at "fps"; the last one holds
//   "fps":    frames per second    (default frames / length, or 12 without a length)
//   "length": seconds              (default frames / fps); a clip without frames needs it
//   "loop":   bool                 (default false: the clip holds its end and reports ended)
//   "events": [{"time": SECONDS, "method": NAME, "arg": bool | number | string}]
//             0 <= time <= length; the operation is called on every component that has it
//   "tweens": {"scale" | "rotation" | "offset" | "color": [KEYFRAME, ...]}
//
// KEYFRAME: [TIME, VALUE], times in seconds from the clip start, within the clip, never going
// back. VALUE is [sx, sy] for "scale" (multiplies the drawn size), degrees for "rotation",
// [x, y] world units for "offset" (moves the drawing, not the object), and a colour
// ("#RRGGBB", "#RRGGBBAA" or [r, g, b, a]) for "color" (multiplies the sprite's colour).
// Values are interpolated linearly between keys; before the first key the first value holds,
// after the last key the last value. Two keys at one time make a jump.
//   "tweens": {"scale": [[0, [1, 1]], [0.25, [1.2, 0.8]], [0.5, [1, 1]]],
//              "color": [[0, "#FFFFFF"], [0.1, "#FF000080"], [0.2, "#FFFFFF"]]}

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/asset_refs.h"
#include "platform/core/json.h"
#include "platform/core/math.h"
#include "platform/core/value.h"

namespace engine {

class ReadContext;

enum class ParameterType { Bool, Float, Trigger };

struct ParameterDef {
  std::string name;
  ParameterType type = ParameterType::Bool;
  float defaultValue = 0;  // bools and triggers as 0 or 1
};

struct ClipEvent {
  float time = 0;
  std::string method;
  Value arg;
  std::string jsonPath;  // of its "method" within the controller, for load errors
};

template <class V>
struct Keyframe {
  float time = 0;
  V value{};
};

inline float LerpValue(float a, float b, float t) { return Lerp(a, b, t); }
inline Vec2 LerpValue(Vec2 a, Vec2 b, float t) { return Vec2::Lerp(a, b, t); }
inline Color LerpValue(Color a, Color b, float t) { return Color::Lerp(a, b, t); }

// Keys sorted by time (never going back); empty when the clip does not tween the property.
template <class V>
struct Track {
  std::vector<Keyframe<V>> keys;

  bool empty() const { return keys.empty(); }
  V Sample(float t) const {
    size_t next = 0;
    while (next < keys.size() && keys[next].time <= t) ++next;
    if (next == 0) return keys.front().value;
    if (next == keys.size()) return keys.back().value;
    const Keyframe<V>& a = keys[next - 1];
    const Keyframe<V>& b = keys[next];
    return LerpValue(a.value, b.value, (t - a.time) / (b.time - a.time));
  }
};

struct ClipTweens {
  Track<Vec2> scale;
  Track<float> rotation;
  Track<Vec2> offset;
  Track<Color> color;
};

struct Clip {
  std::vector<Sprite> frames;
  float fps = 12;
  float length = 0;  // always above 0
  bool loop = false;
  std::vector<ClipEvent> events;  // by time; equal times keep their listed order
  ClipTweens tweens;

  // Index into `frames` shown at clip time t; -1 for a clip without frames.
  int FrameAt(float t) const;
};

struct ControllerState {
  std::string name;
  Clip clip;
};

enum class CompareOp { Equal, NotEqual, Greater, Less };

struct Condition {
  int parameter = 0;
  CompareOp op = CompareOp::Equal;
  float value = 0;
  bool Holds(float current) const;
};

struct Transition {
  static constexpr int kAny = -1;
  int from = kAny;
  int to = 0;
  std::vector<Condition> when;
  bool atEnd = false;
};

class AnimatorController final {
 public:
  // Reads a CONTROLLER; problems are reported through ctx (file, JSON path, what is wrong).
  static std::shared_ptr<const AnimatorController> Parse(const Json& j, ReadContext& ctx);

  const std::vector<ParameterDef>& parameters() const { return parameters_; }
  const std::vector<ControllerState>& states() const { return states_; }
  const std::vector<Transition>& transitions() const { return transitions_; }
  int entry() const { return entry_; }
  // Index, or -1 when absent.
  int FindParameter(std::string_view name) const;
  int FindState(std::string_view name) const;

 private:
  void ReadParameters(const Json& j, ReadContext& ctx);
  void ReadStates(const Json& j, ReadContext& ctx);
  void ReadTransitions(const Json& j, ReadContext& ctx);
  Transition ReadTransition(const Json& j, ReadContext& ctx) const;
  Condition ReadCondition(const Json& j, ReadContext& ctx) const;
  int ReadStateName(const Json& j, ReadContext& ctx, bool allowAny) const;

  std::vector<ParameterDef> parameters_;
  std::vector<ControllerState> states_;
  std::vector<Transition> transitions_;
  int entry_ = 0;
};

// The `controller` field of an Animator: an asset path or an inline controller.
struct AnimatorControllerRef {
  std::string path;  // empty for inline controllers and for none
  Json inlineData;   // the inline controller as written; null otherwise
  std::shared_ptr<const AnimatorController> controller;
};

}  // namespace engine
