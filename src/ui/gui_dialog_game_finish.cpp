/*
 * Shows the dialog through the base class, then sets the stars from the level manager, has the
 * next-level button prepared and asks for the advertisement. The button handlers hand straight
 * over to LevelDialogFlow and keep no state here.
 */
#include "ui/gui_dialog_game_finish.h"

#include "core/game_level_manager.h"
#include "platform/core/codec.h"
#include "platform/ui/image.h"
#include "ui/level_dialog_flow.h"
#include "ui/level_services.h"

HT_DEFINE_COMPONENT(GUIDialogGameFinish)

void GUIDialogGameFinish::Describe(engine::TypeBuilder<GUIDialogGameFinish>& t) {
  t.Field("_objNextLevel", &GUIDialogGameFinish::_objNextLevel)
      .Field("_imageStar_1", &GUIDialogGameFinish::_imageStar_1)
      .Field("_imageStar_2", &GUIDialogGameFinish::_imageStar_2)
      .Field("_imageStar_3", &GUIDialogGameFinish::_imageStar_3)
      .Field("_spriteStarLight", &GUIDialogGameFinish::_spriteStarLight)
      .Field("_spriteStarDark", &GUIDialogGameFinish::_spriteStarDark)
      .Method("EventBT_ResetLevel", &GUIDialogGameFinish::EventBT_ResetLevel)
      .Method("EventBT_Home", &GUIDialogGameFinish::EventBT_Home)
      .Method("EventBT_NextLevel", &GUIDialogGameFinish::EventBT_NextLevel)
      .Method("ShowStarGame", &GUIDialogGameFinish::ShowStarGame);
}

void GUIDialogGameFinish::ShowGUI() {
  GUIGameLevelBase::ShowGUI();
  ShowStarGame();
  LevelDialogFlow::ShowNextLevelButton(_objNextLevel.get());
  LevelServices::ShowInterstitialAd();
}

void GUIDialogGameFinish::ShowStarGame() {
  // Without a level manager the count is 0, which leaves all three stars dark.
  const int stars = GameLevelManager::Instance ? GameLevelManager::Instance->numberStarCurrent() : 0;
  int lit = 0;
  for (const engine::Handle<engine::Image>& star : {_imageStar_1, _imageStar_2, _imageStar_3}) {
    // Counts positions, including those whose image is missing, so the later stars keep their
    // rank: with 2 stars, positions 1 and 2 are lit and 3 is dark.
    ++lit;
    if (engine::Image* image = star.get()) image->SetSprite(lit <= stars ? _spriteStarLight : _spriteStarDark);
  }
}

void GUIDialogGameFinish::EventBT_ResetLevel() { LevelDialogFlow::ReplayLevel(); }

void GUIDialogGameFinish::EventBT_Home() { LevelDialogFlow::GoHome(); }

void GUIDialogGameFinish::EventBT_NextLevel() { LevelDialogFlow::NextLevel(); }
