/*
 * Answers the main menu's buttons by calling singletons for sound, advertisements, scenes and
 * progress, each skipped when absent. Start matches the two sound pictures to the current volumes
 * and asks for the banner. A sound toggle changes the volume first and redraws afterwards from
 * what the manager reports, so no on-or-off flag is kept here that could drift from the real
 * volume.
 */
#include "ui/menu_game_button.h"

#include "core/game_manager.h"
#include "core/loading_scenes.h"
#include "platform/audio/link_opener.h"
#include "platform/core/codec.h"
#include "platform/ui/image.h"
#include "services/admob_manager.h"
#include "services/sound_game_manager.h"
#include "ui/menu_selection_map.h"

HT_DEFINE_COMPONENT(MenuGameButton)

void MenuGameButton::Describe(engine::TypeBuilder<MenuGameButton>& t) {
  t.Field("_spriteOnSoundSFX", &MenuGameButton::_spriteOnSoundSFX)
      .Field("_spriteOffSoundSFX", &MenuGameButton::_spriteOffSoundSFX)
      .Field("_imageBT_SoundSFX", &MenuGameButton::_imageBT_SoundSFX)
      .Field("_spriteOnSoundBG", &MenuGameButton::_spriteOnSoundBG)
      .Field("_spriteOffSoundBG", &MenuGameButton::_spriteOffSoundBG)
      .Field("_imageBT_SoundBG", &MenuGameButton::_imageBT_SoundBG)
      .Field("_menuSelectionMap", &MenuGameButton::_menuSelectionMap)
      .Method("BT_PlayGameLevel", &MenuGameButton::BT_PlayGameLevel)
      .Method("BT_SoundSFX", &MenuGameButton::BT_SoundSFX)
      .Method("BT_SoundBG", &MenuGameButton::BT_SoundBG)
      .Method("BT_LoadingLinkGame", &MenuGameButton::BT_LoadingLinkGame)
      .Method("EventButtonResetGame", &MenuGameButton::EventButtonResetGame)
      .Method("ReloadMenu", &MenuGameButton::ReloadMenu)
      .Method("UpdateImageSoundSFX", &MenuGameButton::UpdateImageSoundSFX)
      .Method("UpdateImageSoundBG", &MenuGameButton::UpdateImageSoundBG);
}

void MenuGameButton::Start() {
  UpdateImageSoundSFX();
  UpdateImageSoundBG();
  if (AdmobManager::Instance) AdmobManager::Instance->ShowBanner();
}

void MenuGameButton::BT_PlayGameLevel() {
  if (MenuSelectionMap* map = _menuSelectionMap.get()) map->ShowDisplay();
  // The banner is hidden even if no map was found to open.
  if (AdmobManager::Instance) AdmobManager::Instance->HideBanner();
}

void MenuGameButton::BT_SoundSFX() {
  if (SoundGameManager* sound = SoundGameManager::Instance) {
    // Any volume other than zero counts as on: 0.3 goes to 0, and the next press gives 1, so the
    // level in between is not restored.
    sound->CustomVolumeSFXSound(sound->GetVolumeSFXCurrent() != 0 ? 0.0f : 1.0f);
  }
  UpdateImageSoundSFX();
}

void MenuGameButton::BT_SoundBG() {
  if (SoundGameManager* sound = SoundGameManager::Instance) {
    // The music switches the same way, between 0 and 1 only.
    sound->CustomVolumeBGSound(sound->GetVolumeBGCurrent() != 0 ? 0.0f : 1.0f);
  }
  UpdateImageSoundBG();
}

void MenuGameButton::BT_LoadingLinkGame(std::string linkGame) {
  // A button with no link set does nothing.
  if (!linkGame.empty()) engine::OpenLink(linkGame);
}

void MenuGameButton::EventButtonResetGame() {
  // Nothing here rebuilds the menu; ReloadMenu is a separate call that has to come after the
  // reset.
  if (GameManager::Instance) GameManager::Instance->ResetGame();
}

void MenuGameButton::ReloadMenu() {
  if (LoadingScenes::Instance) LoadingScenes::Instance->LoadingMainMenu();
}

void MenuGameButton::UpdateImageSoundSFX() {
  engine::Image* image = _imageBT_SoundSFX.get();
  if (!image) return;
  // Without a sound manager the picture shows on, and pressing the toggle does not change it.
  const bool on = !SoundGameManager::Instance || SoundGameManager::Instance->GetVolumeSFXCurrent() != 0;
  image->SetSprite(on ? _spriteOnSoundSFX : _spriteOffSoundSFX);
}

void MenuGameButton::UpdateImageSoundBG() {
  engine::Image* image = _imageBT_SoundBG.get();
  if (!image) return;
  const bool on = !SoundGameManager::Instance || SoundGameManager::Instance->GetVolumeBGCurrent() != 0;
  image->SetSprite(on ? _spriteOnSoundBG : _spriteOffSoundBG);
}
