/*
 * Prepares the pause dialog before showing it, by adding a settings button where the panel lacks
 * one and refreshing both sound pictures, and pairs a banner with its showing and hiding. The
 * sound toggles write a volume through LevelServices and then choose the picture from the volume
 * read back, so no copy of the sound state is kept here. Leaving the pause goes through the level
 * manager, while home and replay go to LevelDialogFlow.
 */
#include "ui/gui_dialog_game_pause.h"

#include "core/game_level_manager.h"
#include "platform/core/codec.h"
#include "platform/core/load_error.h"
#include "platform/core/log.h"
#include "platform/core/object_template.h"
#include "platform/core/world.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "ui/settings_panel.h"
#include "ui/level_dialog_flow.h"
#include "ui/level_services.h"

HT_DEFINE_COMPONENT(GUIDialogGamePause)

void GUIDialogGamePause::Describe(engine::TypeBuilder<GUIDialogGamePause>& t) {
  t.Field("_spriteOnSoundSFX", &GUIDialogGamePause::_spriteOnSoundSFX)
      .Field("_spriteOffSoundSFX", &GUIDialogGamePause::_spriteOffSoundSFX)
      .Field("_imageBT_SoundSFX", &GUIDialogGamePause::_imageBT_SoundSFX)
      .Field("_spriteOnSoundBG", &GUIDialogGamePause::_spriteOnSoundBG)
      .Field("_spriteOffSoundBG", &GUIDialogGamePause::_spriteOffSoundBG)
      .Field("_imageBT_SoundBG", &GUIDialogGamePause::_imageBT_SoundBG)
      .Method("ExitPauseGame", &GUIDialogGamePause::ExitPauseGame)
      .Method("EventButtonHome", &GUIDialogGamePause::EventButtonHome)
      .Method("EventButtonResetLevel", &GUIDialogGamePause::EventButtonResetLevel)
      .Method("BT_SoundSFX", &GUIDialogGamePause::BT_SoundSFX)
      .Method("BT_SoundBG", &GUIDialogGamePause::BT_SoundBG)
      .Method("UpdateImageSoundSFX", &GUIDialogGamePause::UpdateImageSoundSFX)
      .Method("UpdateImageSoundBG", &GUIDialogGamePause::UpdateImageSoundBG);
}

void GUIDialogGamePause::AddSettingsButton() {
  engine::GameObject* panel = gameObject().FindChild("Panel");
  // ShowGUI comes here at every opening, so the search by name prevents a second button. This
  // works only as long as the object made from the template is called ButtonSettings.
  if (!panel || panel->FindChild("ButtonSettings")) return;
  // A template that fails to load is logged and goes no further, so the pause dialog still opens,
  // just without the settings button.
  try {
    const char* file = SettingsOpener::kButtonTemplate;
    auto tmpl = engine::ObjectTemplate::FromFile(file, world().TemplateData(file));
    engine::GameObject* made = world().Instantiate(tmpl, panel);
    if (auto* rect = made ? made->GetComponent<engine::RectTransform>() : nullptr) {
      rect->SetAnchoredPosition({kSettingsX, kSettingsY});
    }
  } catch (const engine::LoadError& e) {
    engine::Log::Error(e.what());
  }
}

void GUIDialogGamePause::ShowGUI() {
  AddSettingsButton();
  // The volumes may have changed since the last opening, so both pictures are set before the
  // dialog is shown.
  UpdateImageSoundSFX();
  UpdateImageSoundBG();
  GUIGameLevelBase::ShowGUI();
  LevelServices::ShowBanner();
}

void GUIDialogGamePause::HideGUI() {
  GUIGameLevelBase::HideGUI();
  LevelServices::HideBanner();
}

void GUIDialogGamePause::ExitPauseGame() {
  if (GameLevelManager::Instance) GameLevelManager::Instance->EventOffPauseGame();
}

void GUIDialogGamePause::EventButtonHome() { LevelDialogFlow::GoHome(); }

void GUIDialogGamePause::EventButtonResetLevel() { LevelDialogFlow::ReplayLevel(); }

void GUIDialogGamePause::BT_SoundSFX() {
  // Any volume other than 0 counts as on: 0.4 is switched to 0, and the next press gives 1, not
  // 0.4 again.
  LevelServices::SetVolumeSFX(world(), LevelServices::VolumeSFX(world()) != 0 ? 0.0f : 1.0f);
  UpdateImageSoundSFX();
}

void GUIDialogGamePause::BT_SoundBG() {
  LevelServices::SetVolumeBG(world(), LevelServices::VolumeBG(world()) != 0 ? 0.0f : 1.0f);
  // Has to follow the write, because the picture is chosen from the stored volume.
  UpdateImageSoundBG();
}

void GUIDialogGamePause::UpdateImageSoundSFX() {
  if (engine::Image* image = _imageBT_SoundSFX.get()) {
    image->SetSprite(LevelServices::VolumeSFX(world()) != 0 ? _spriteOnSoundSFX : _spriteOffSoundSFX);
  }
}

void GUIDialogGamePause::UpdateImageSoundBG() {
  if (engine::Image* image = _imageBT_SoundBG.get()) {
    image->SetSprite(LevelServices::VolumeBG(world()) != 0 ? _spriteOnSoundBG : _spriteOffSoundBG);
  }
}
