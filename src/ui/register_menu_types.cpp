/*
 * Adds the menu and world-map components to the registry the caller passes in. Each class is
 * listed by hand, so a new component of this group needs its own include and its own line here.
 */
#include "ui/register_menu_types.h"

#include "platform/core/type_info.h"
#include "ui/board_level_in_city.h"
#include "ui/city_selection_map.h"
#include "ui/display_show_buy_city.h"
#include "ui/level_in_city.h"
#include "ui/menu_game.h"
#include "ui/menu_game_button.h"
#include "ui/menu_modal_panel.h"
#include "ui/menu_selection_map.h"
#include "ui/save_notice.h"
#include "ui/show_link_game.h"

void RegisterMenuTypes(engine::TypeRegistry& types) {
  types.Add<MenuGame>();
  types.Add<MenuGameButton>();
  types.Add<MenuSelectionMap>();
  types.Add<City_Selection_Map>();
  types.Add<DisplayShowBuyCity>();
  types.Add<BoardLevelInCity>();
  types.Add<LevelInCity>();
  types.Add<ShowLinkGame>();
  types.Add<SaveNotice>();
  types.Add<MenuModalPanel>();
}
