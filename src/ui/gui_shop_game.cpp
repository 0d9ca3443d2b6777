#include "ui/gui_shop_game.h"

#include "core/game_level_manager.h"
#include "platform/core/codec.h"

HT_DEFINE_COMPONENT(GUIShopGame)

void GUIShopGame::Describe(engine::TypeBuilder<GUIShopGame>& t) {
  t.Method("ExitShopGame", &GUIShopGame::ExitShopGame);
}

void GUIShopGame::ExitShopGame() {
  if (GameLevelManager::Instance) GameLevelManager::Instance->EventOffShopGame();
}
