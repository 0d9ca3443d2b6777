/*
 * Passes presses of the pause and shop buttons on to the current GUIGameLevel, and does nothing
 * while there is none.
 */
#include "ui/gui_bt_game.h"

#include "platform/core/codec.h"
#include "ui/gui_game_level.h"

HT_DEFINE_COMPONENT(GUIBTGame)

void GUIBTGame::Describe(engine::TypeBuilder<GUIBTGame>& t) {
  t.Method("EventBTPause", &GUIBTGame::EventBTPause).Method("EventBTShop", &GUIBTGame::EventBTShop);
}

void GUIBTGame::EventBTPause() {
  if (GUIGameLevel::Instance) GUIGameLevel::Instance->GamePause();
}

void GUIBTGame::EventBTShop() {
  if (GUIGameLevel::Instance) GUIGameLevel::Instance->ShopGame();
}
