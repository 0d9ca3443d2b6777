/*
 * Opens and closes the world map by switching its own object on and off, with the opening work
 * done in OnEnable. That work hides the listed objects, suggests a city for the input focus from
 * stored progress, and subscribes the gold label. Disabling ends the subscription.
 */
#include "ui/menu_selection_map.h"

#include <string>

#include "core/game_contain.h"
#include "platform/core/codec.h"
#include "platform/core/world.h"
#include "platform/input/button.h"
#include "platform/input/input_system.h"
#include "platform/store/store_service.h"
#include "ui/board_level_in_city.h"
#include "ui/city_selection_map.h"
#include "ui/level_in_city.h"
#include "platform/ui/text.h"

HT_DEFINE_COMPONENT(MenuSelectionMap)

void MenuSelectionMap::Describe(engine::TypeBuilder<MenuSelectionMap>& t) {
  t.Field("textGold", &MenuSelectionMap::textGold)
      .Field("_listObjHide", &MenuSelectionMap::_listObjHide)
      .Method("ShowDisplay", &MenuSelectionMap::ShowDisplay)
      .Method("HideDisplay", &MenuSelectionMap::HideDisplay)
      .Method("ShowGold", &MenuSelectionMap::ShowGold)
      .Method("EventButtonHome", &MenuSelectionMap::EventButtonHome);
}

void MenuSelectionMap::ShowDisplay() {
  if (gameObject().activeSelf()) gameObject().SetActive(false);
  gameObject().SetActive(true);
}

void MenuSelectionMap::HideDisplay() { gameObject().SetActive(false); }

void MenuSelectionMap::EventButtonHome() { HideDisplay(); }

void MenuSelectionMap::ShowGold(int32_t _gold) {
  if (engine::Text* label = textGold.get()) label->SetText(std::to_string(_gold));
}

void MenuSelectionMap::OnEnable() {
  for (const auto& h : _listObjHide) {
    if (engine::GameObject* o = h.get()) o->SetActive(false);
  }
  engine::InputSystem* input = world().GetSystem<engine::InputSystem>();
  // With no input system or no open city, no focus is suggested.
  if (engine::Button* city = NaturalFocus(); input && city) input->focus().Prefer(*city);
  if (GameContain::Instance) {
    // OnDisable removes the callback by this same component, so the two calls must stay paired.
    GameContain::Instance->AddEventGold(*this, [this](int32_t gold) { ShowGold(gold); });
  }
}

engine::Button* MenuSelectionMap::NaturalFocus() const {
  // Read from the store and the level data: the cities' own state is set as each one is
  // enabled, after this panel.
  std::vector<City_Selection_Map*> cities;
  gameObject().GetComponentsInChildren(cities, true);
  const engine::KeyValueStore& store = engine::StoreOf(world());
  engine::Button* firstOpen = nullptr;
  for (const City_Selection_Map* city : cities) {
    const BoardLevelInCity* board = city->board();
    engine::Button* button = city->gameObject().GetComponent<engine::Button>();
    const std::string key = std::string(City_Selection_Map::nameCity) + std::to_string(city->indexCity());
    // A city counts only with a button, a board holding a playable level and a stored value other
    // than 0. A missing key reads as 0, so that city is closed.
    if (!button || !board || !board->HoldsAPlayableLevel() || store.GetInt(key, 0) == 0) continue;
    if (!firstOpen) firstOpen = button;
    std::vector<LevelInCity*> levels;
    board->gameObject().GetComponentsInChildren(levels, true);
    for (const LevelInCity* level : levels) {
      // Below 1 covers locked (-1, also for a missing key) and open without stars (0). Levels
      // holding 3, 1 and 0 make this city the answer at the third; 3, 1 and 2 send the search on
      // to the next city. Levels without a name are ignored.
      if (!level->GetNameLevel().empty() && store.GetInt(level->GetNameLevel(), -1) < 1) return button;
    }
  }
  // Reached when no open city has a level left to finish; null if no city is open.
  return firstOpen;
}

void MenuSelectionMap::OnDisable() {
  if (GameContain::Instance) GameContain::Instance->RemoveEventGold(*this);
}
