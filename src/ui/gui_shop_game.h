#pragma once
// The in-level shop. For now only its frame: it opens under its key and its exit button
// closes it through the level flow.

#include "ui/gui_game_level_base.h"

class GUIShopGame final : public GUIGameLevelBase {
  HT_COMPONENT(GUIShopGame, GUIGameLevelBase)

 public:
  Enum::GUI stypeGUI() const override { return Enum::GUI::Shop; }
  void ExitShopGame();
};
