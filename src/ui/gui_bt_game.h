#pragma once
// The two corner buttons shown during play: pause and shop.

#include "ui/gui_game_level_base.h"

class GUIBTGame final : public GUIGameLevelBase {
  HT_COMPONENT(GUIBTGame, GUIGameLevelBase)

 public:
  Enum::GUI stypeGUI() const override { return Enum::GUI::BT_Game; }
  void EventBTPause();
  void EventBTShop();
};
