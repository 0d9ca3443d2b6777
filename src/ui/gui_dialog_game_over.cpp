/*
 * Shows the dialog through the base class, then has the next-level button prepared and asks for
 * the advertisement. Its buttons make the same LevelDialogFlow calls as the level-finished dialog,
 * so a change to that flow affects both.
 */
#include "ui/gui_dialog_game_over.h"

#include "platform/core/codec.h"
#include "ui/level_dialog_flow.h"
#include "ui/level_services.h"

HT_DEFINE_COMPONENT(GUIDialogGameOver)

void GUIDialogGameOver::Describe(engine::TypeBuilder<GUIDialogGameOver>& t) {
  t.Field("_objNextLevel", &GUIDialogGameOver::_objNextLevel)
      .Method("EventBT_ResetLevel", &GUIDialogGameOver::EventBT_ResetLevel)
      .Method("EventBT_Home", &GUIDialogGameOver::EventBT_Home)
      .Method("EventBT_NextLevel", &GUIDialogGameOver::EventBT_NextLevel);
}

void GUIDialogGameOver::ShowGUI() {
  GUIGameLevelBase::ShowGUI();
  LevelDialogFlow::ShowNextLevelButton(_objNextLevel.get());
  LevelServices::ShowInterstitialAd();
}

void GUIDialogGameOver::EventBT_ResetLevel() { LevelDialogFlow::ReplayLevel(); }

void GUIDialogGameOver::EventBT_Home() { LevelDialogFlow::GoHome(); }

void GUIDialogGameOver::EventBT_NextLevel() { LevelDialogFlow::NextLevel(); }
