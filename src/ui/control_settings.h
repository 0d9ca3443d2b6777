#pragma once
// The controls the player sets: a key and a pad button for each in-level action, the touch
// pad's size and opacity, and the left-handed layout. Kept in the store; an action never
// rebound keeps the keys the level data gives its button, so a level plays exactly as
// authored until the player changes something.

#include <array>
#include <string>

#include "platform/core/handle.h"
#include "platform/core/math.h"
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class KeyValueStore;
class RectTransform;
}  // namespace engine

struct ControlAction {
  const char* control;  // the button's control name
  const char* label;    // as the settings screen shows it
  std::vector<std::string> keys;        // as the level data binds it
  std::vector<std::string> padButtons;  // ditto
};

class ControlSettings final {
 public:
  enum class PadSize { Small = 0, Medium = 1, Large = 2 };
  static constexpr float kPadScale[3] = {0.8f, 1.0f, 1.25f};
  static constexpr float kOpacitySteps[4] = {1.0f, 0.75f, 0.5f, 0.3f};

  static const std::vector<ControlAction>& Actions();
  static const ControlAction* Find(std::string_view control);

  explicit ControlSettings(engine::KeyValueStore& store) : store_(store) {}

  // What the action answers to now: the rebound key or pad button, else its defaults.
  std::vector<std::string> Keys(const ControlAction& action) const;
  std::vector<std::string> PadButtons(const ControlAction& action) const;

  // Rebinds the action to one key (SDL keycode) or pad button; refused (false, with the
  // reason in `why`) when another action uses it or it is kept for the menus.
  bool BindKey(const ControlAction& action, int keycode, std::string& why);
  bool BindPad(const ControlAction& action, int padButton, std::string& why);
  // Every binding back to the level data's.
  void RestoreDefaults();

  PadSize padSize() const;
  void SetPadSize(PadSize size);
  float opacity() const;
  void SetOpacity(float opacity);
  bool leftHanded() const;
  void SetLeftHanded(bool left);

  // A level's buttons: the rebound keys and pad buttons, then the pad's size and sides. Only
  // what the player changed is touched.
  // `all`: every action's buttons, rebound or not (the settings closed in a level).
  void ApplyBindings(engine::GameObject& root, bool all = false) const;
  void ApplyLayout(engine::GameObject& pad) const;

  // The pad's move and action buttons as the level data lays them out, to lay them out again
  // from when the player changes the settings during the level.
  struct AuthoredRect {
    engine::Handle<engine::RectTransform> rect;
    engine::Vec2 anchorMin, anchorMax, pivot, position, size;
  };
  static std::vector<AuthoredRect> CaptureLayout(engine::GameObject& pad);
  static void RestoreLayout(const std::vector<AuthoredRect>& authored);

 private:
  // Another action that answers to this key or pad button name now, or null.
  const ControlAction* UsedBy(const ControlAction& action, const std::string& name, bool pad) const;
  static bool PadLayoutButton(const std::string& control);
  static std::string KeyName(const std::string& control);
  static std::string PadName(const std::string& control);

  engine::KeyValueStore& store_;
};
