#pragma once
// The main menu's buttons: play (opens the world map), the effects and music toggles, the
// progress reset and the external links.

#include <string>

#include "platform/core/asset_refs.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace engine {
class Image;
}
class MenuSelectionMap;

class MenuGameButton final : public engine::Component {
  HT_COMPONENT(MenuGameButton, engine::Component)

 public:
  void BT_PlayGameLevel();
  void BT_SoundSFX();
  void BT_SoundBG();
  void BT_LoadingLinkGame(std::string linkGame);
  void EventButtonResetGame();
  // The menu built again from the store: after a reset, the cities and levels open from the
  // start write their keys again only when their buttons are created anew.
  void ReloadMenu();
  void UpdateImageSoundSFX();
  void UpdateImageSoundBG();

  void Start() override;

 private:
  engine::Sprite _spriteOnSoundSFX;
  engine::Sprite _spriteOffSoundSFX;
  engine::Handle<engine::Image> _imageBT_SoundSFX;
  engine::Sprite _spriteOnSoundBG;
  engine::Sprite _spriteOffSoundBG;
  engine::Handle<engine::Image> _imageBT_SoundBG;
  engine::Handle<MenuSelectionMap> _menuSelectionMap;
};
