#pragma once
// The level's screen switcher: shows and hides the screens of the level by their key. The
// level flow is its only client and decides which screens each game status shows.

#include <utility>
#include <vector>

#include "core/enum.h"
#include "core/level_screens.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/singleton.h"
#include "ui/gui_game_level_base.h"

// The screens by key, in the order they were registered (hiding all goes in that order).
class GUIScreenMap final {
 public:
  using Entry = std::pair<Enum::GUI, engine::Handle<GUIGameLevelBase>>;
  bool Contains(Enum::GUI key) const;
  // Null when the key has no screen, or its screen is gone.
  GUIGameLevelBase* Find(Enum::GUI key) const;
  // False, and nothing added, when the key is already taken.
  bool Add(Enum::GUI key, engine::Handle<GUIGameLevelBase> screen);
  void Clear() { entries_.clear(); }
  const std::vector<Entry>& entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
};

class GUIGameLevel final : public engine::Component, public IGameLevelScreens {
  HT_COMPONENT(GUIGameLevel, engine::Component)

 public:
  static engine::LevelSingleton<GUIGameLevel> Instance;

  void ShowGUI(Enum::GUI _GUIShow) override;
  void HideGUI(Enum::GUI _GUIHide) override;
  void HideAllGUI() override;
  void GamePause();
  void ShopGame();

  const GUIScreenMap& screens() const { return listGUI; }

  void Awake() override;
  void OnDestroy() override;

 private:
  std::vector<engine::Handle<GUIGameLevelBase>> _listGUI;
  GUIScreenMap listGUI;
};
