#pragma once
// A world on the test data's project (its own layer order and three scenes), stand-in screens
// for the level flow, and a clean game status for every test.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/enum.h"
#include "core/game_interfaces.h"
#include "core/level_screens.h"
#include "platform/core/component.h"
#include "platform/core/world.h"
#include "platform/store/key_value_store.h"

namespace core_test {

// Records what the level flow shows and which hero buttons it presses.
class FakeScreens final : public engine::Component, public IGameLevelScreens, public IHeroButtons {
  HT_COMPONENT(FakeScreens, engine::Component)

 public:
  std::set<Enum::GUI> shown;
  std::vector<Enum::PlayerStype> pressed;

  void ShowGUI(Enum::GUI g) override { shown.insert(g); }
  void HideGUI(Enum::GUI g) override { shown.erase(g); }
  void HideAllGUI() override { shown.clear(); }
  void Event_BT_HeroRed() override { pressed.push_back(Enum::PlayerStype::Red); }
  void Event_BT_HeroBlue() override { pressed.push_back(Enum::PlayerStype::Blue); }
  void Event_BT_HeroGreen() override { pressed.push_back(Enum::PlayerStype::Green); }
};

// Switched on by an activation checkpoint.
class FakeDormant final : public engine::Component, public IOnActivateObject {
  HT_COMPONENT(FakeDormant, engine::Component)

 public:
  int activations = 0;
  void ActiObject() override { ++activations; }
};

inline const std::set<Enum::GUI> kPlayScreens = {Enum::GUI::BT_Game, Enum::GUI::Control, Enum::GUI::PropertyPlayer};

engine::Project TestProject();

class CoreWorldTest : public ::testing::Test {
 protected:
  CoreWorldTest();
  ~CoreWorldTest() override;

  engine::KeyValueStore& store();
  // Frames of 1/60 s for `seconds`.
  void Run(float seconds);
  // Sets the status through the game's own operation, the last one current.
  static void SetStatuses(std::initializer_list<Enum::GameStatus> statuses);
  // How often a designer-bound event named `field` was fired.
  int Fired(const std::string& field) const;

  std::unique_ptr<engine::World> world;
  std::vector<std::string> firedEvents;
};

}  // namespace core_test
