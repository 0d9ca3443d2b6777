#pragma once
// The game's own world (every class, the store, input and silent audio) running the real
// main-menu scene, with a scripted advertising provider and the links recorded.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/world.h"
#include "platform/input/input_system.h"
#include "platform/store/key_value_store.h"
#include "services/scripted_ads_sdk.h"
#include "support/menu_scene.h"

namespace menu_test {

class MenuWorld {
 public:
  // A store at `storePath` survives the world; empty: in memory.
  explicit MenuWorld(const std::string& storePath = "");
  ~MenuWorld();
  MenuWorld(const MenuWorld&) = delete;
  MenuWorld& operator=(const MenuWorld&) = delete;

  void LoadMenu();
  // The menu with these levels added to city boards (see support/menu_scene.h).
  void LoadMenuWithLevels(const gametest::BoardLevels& levels);
  // The menu with these cities' boards emptied: cities coming soon.
  void LoadMenuWithEmptyBoards(const std::vector<int>& cities);
  void Frames(int n = 1);
  // A touch on the control, then one frame.
  void Tap(const std::string& control);
  // A key pressed and let go, a frame each.
  void Key(const std::string& name);

  engine::KeyValueStore& store();
  engine::GameObject& Object(const std::string& path);
  template <class T>
  T& Get(const std::string& path) {
    T* c = Object(path).GetComponent<T>();
    if (!c) throw std::runtime_error(path + " has no such component");
    return *c;
  }
  bool Active(const std::string& path) { return Object(path).activeInHierarchy(); }

  std::unique_ptr<engine::World> world;
  engine::InputSystem* input = nullptr;
  ScriptedAdsSdk* ads = nullptr;
  std::vector<std::string> links;
};

inline constexpr const char* kMap = "/Canvas/WorldMap";
inline constexpr const char* kBoard1 = "/Canvas/WorldMap/Board_1";
inline constexpr const char* kBuyDialog = "/Canvas/WorldMap/BuyDialog";

}  // namespace menu_test
