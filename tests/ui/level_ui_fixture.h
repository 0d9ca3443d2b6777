#pragma once
// A level scene holding the in-level screens of assets/prefabs/ui_level.json, the wallet and
// the roster (no heroes), with the input system so that controls are touched by name as the
// player would. `pad.json` has no level flow, so tests set the game status themselves;
// `level.json` runs the level flow from its first frame, with the sound and advertising
// services (no advertisement ever fills, so no overlay covers the dialogs).

#include <memory>
#include <string>

#include "core/enum.h"
#include "platform/core/world.h"
#include "platform/input/input_system.h"

namespace engine {
class Image;
}
class GUIGameControl;

namespace ui_level_test {

class LevelUi {
 public:
  explicit LevelUi(const std::string& sceneFile);
  ~LevelUi();

  void Frame() { world.Tick(kFrame); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  // Runs the level flow's start: one second of MenuLevel, then play.
  void StartPlay() { Frames(62); }
  // A touch pressed and lifted on the control in the next frame.
  void Tap(const std::string& control);

  engine::GameObject& Object(const std::string& path) const;
  bool Active(const std::string& path) const { return Object(path).activeInHierarchy(); }
  engine::Image& ImageAt(const std::string& path) const;
  GUIGameControl& Pad() const;

  static constexpr float kFrame = 1.0f / 60.0f;
  engine::World world;
  engine::InputSystem* input = nullptr;
};

// The in-level screens shown now, in a fixed order, separated by spaces ("" when none).
std::string ShownScreens(const LevelUi& ui);

}  // namespace ui_level_test
