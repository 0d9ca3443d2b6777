#pragma once
// The game-over dialog: replay, home, and the next level when the city has one. An
// interstitial advertisement is asked for when it opens.

#include "platform/core/handle.h"
#include "ui/gui_game_level_base.h"

namespace engine {
class GameObject;
}

class GUIDialogGameOver final : public GUIGameLevelBase {
  HT_COMPONENT(GUIDialogGameOver, GUIGameLevelBase)

 public:
  Enum::GUI stypeGUI() const override { return Enum::GUI::GameOver; }
  void ShowGUI() override;

  void EventBT_ResetLevel();
  void EventBT_Home();
  void EventBT_NextLevel();

 private:
  engine::Handle<engine::GameObject> _objNextLevel;
};
