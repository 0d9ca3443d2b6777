#pragma once
// The level-finished dialog: the stars of this run, replay, home, and the next level when the
// city has one. An interstitial advertisement is asked for when it opens.

#include "platform/core/asset_refs.h"
#include "platform/core/handle.h"
#include "ui/gui_game_level_base.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

class GUIDialogGameFinish final : public GUIGameLevelBase {
  HT_COMPONENT(GUIDialogGameFinish, GUIGameLevelBase)

 public:
  Enum::GUI stypeGUI() const override { return Enum::GUI::GameFinish; }
  void ShowGUI() override;

  void EventBT_ResetLevel();
  void EventBT_Home();
  void EventBT_NextLevel();
  // Lights one star image per star of this run, all three from 3 stars up.
  void ShowStarGame();

 private:
  engine::Handle<engine::GameObject> _objNextLevel;
  engine::Handle<engine::Image> _imageStar_1;
  engine::Handle<engine::Image> _imageStar_2;
  engine::Handle<engine::Image> _imageStar_3;
  engine::Sprite _spriteStarLight;
  engine::Sprite _spriteStarDark;
};
