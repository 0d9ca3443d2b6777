#pragma once
// The pause dialog: back to play, home, replay, and the effects and music toggles. The banner
// advertisement shows while it is open.

#include "platform/core/asset_refs.h"
#include "platform/core/handle.h"
#include "ui/gui_game_level_base.h"

namespace engine {
class Image;
}

class GUIDialogGamePause final : public GUIGameLevelBase {
  HT_COMPONENT(GUIDialogGamePause, GUIGameLevelBase)

 public:
  Enum::GUI stypeGUI() const override { return Enum::GUI::Pause; }
  void ShowGUI() override;
  void HideGUI() override;

  void ExitPauseGame();
  void EventButtonHome();
  void EventButtonResetLevel();
  // All or nothing: any volume above 0 goes to 0, 0 goes to full.
  void BT_SoundSFX();
  void BT_SoundBG();
  void UpdateImageSoundSFX();
  void UpdateImageSoundBG();

 private:
  // The gear that opens the settings, added the first time the dialog shows: the level's own
  // data stays as it was authored.
  void AddSettingsButton();
  engine::Sprite _spriteOnSoundSFX;
  engine::Sprite _spriteOffSoundSFX;
  engine::Handle<engine::Image> _imageBT_SoundSFX;
  engine::Sprite _spriteOnSoundBG;
  engine::Sprite _spriteOffSoundBG;
  engine::Handle<engine::Image> _imageBT_SoundBG;
  static constexpr float kSettingsX = 250, kSettingsY = 150;
};
