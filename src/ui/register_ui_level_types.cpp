/*
 * Adds the in-level screen components to the registry the caller passes in, one hand-written line
 * per class, so a new screen component has to be added here as well.
 */
#include "ui/register_ui_level_types.h"

#include "platform/core/type_info.h"
#include "ui/gui_bt_game.h"
#include "ui/gui_dialog_game_finish.h"
#include "ui/gui_dialog_game_over.h"
#include "ui/gui_dialog_game_pause.h"
#include "ui/gui_game_control.h"
#include "ui/gui_game_level.h"
#include "ui/gui_game_level_base.h"
#include "ui/gui_property_player.h"
#include "ui/gui_shop_game.h"
#include "ui/gui_shop_game_notification_buy.h"
#include "ui/hero_lives_view.h"
#include "ui/settings_panel.h"

void RegisterUiLevelTypes(engine::TypeRegistry& types) {
  types.Add<GUIGameLevelBase>();
  types.Add<GUIGameLevel>();
  types.Add<GUIGameControl>();
  types.Add<GUIBTGame>();
  types.Add<GUIPropertyPlayer>();
  types.Add<GUIDialogGamePause>();
  types.Add<GUIDialogGameOver>();
  types.Add<GUIDialogGameFinish>();
  types.Add<GUIShopGame>();
  // The shop dialogs' shared base is registered ahead of the two classes derived from it.
  types.Add<GUIShopGameDialog>();
  types.Add<GUIShopGameNotificationBuy>();
  types.Add<GUIShopGameNotificationBuyNotGold>();
  types.Add<HeroLivesView>();
  // The settings screen opens from the pause dialog as well as from the menu.
  types.Add<SettingsPanel>();
  // The opener creates the settings screen from a prefab, so both types are registered here.
  types.Add<SettingsOpener>();
}
