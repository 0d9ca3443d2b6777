/*
 * Works out on each enable whether the city is coming soon, locked or open, and sets the lock,
 * price, tint and focus to match. A press then opens the board of an open city, or gives the buy
 * dialog a callback that leads back to UnlockCity, where the gold is checked again and taken.
 * Awake has to come before OnEnable, because it builds the store key under which the lock state is
 * read.
 */
#include "ui/city_selection_map.h"

#include "core/game_contain.h"
#include "platform/core/codec.h"
#include "platform/core/world.h"
#include "platform/input/button.h"
#include "platform/store/store_service.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/board_level_in_city.h"
#include "ui/display_show_buy_city.h"

HT_DEFINE_COMPONENT(City_Selection_Map)

void City_Selection_Map::Describe(engine::TypeBuilder<City_Selection_Map>& t) {
  t.Field("_indexCity", &City_Selection_Map::_indexCity)
      .Field("_isUnlockStart", &City_Selection_Map::_isUnlockStart)
      .Field("_goldUnlock", &City_Selection_Map::_goldUnlock)
      .Field("_textGold", &City_Selection_Map::_textGold)
      .Field("_imageUnlock", &City_Selection_Map::_imageUnlock)
      .Field("_boardLevelInCity", &City_Selection_Map::_boardLevelInCity)
      .Field("_displayShowBuyCity", &City_Selection_Map::_displayShowBuyCity)
      .Field("_nameCity", &City_Selection_Map::_nameCity)
      .Field("_isUnlockCity", &City_Selection_Map::_isUnlockCity)
      .Field("_objComingSoon", &City_Selection_Map::_objComingSoon)
      .Field("_colorComingSoon", &City_Selection_Map::_colorComingSoon)
      .Field("_isComingSoon", &City_Selection_Map::_isComingSoon)
      .Method("EventBTPlayCity", &City_Selection_Map::EventBTPlayCity)
      .Method("UnlockCity", &City_Selection_Map::UnlockCity);
}

void City_Selection_Map::Awake() {
  _nameCity = std::string(nameCity) + std::to_string(_indexCity);
  // Written at every Awake, so a city that starts unlocked is open whatever the store held before.
  if (_isUnlockStart) engine::StoreOf(world()).SetInt(_nameCity, 1);
  // Taken before ShowComingSoon can tint the picture, since this is the colour it puts back.
  if (const engine::Image* picture = gameObject().GetComponent<engine::Image>()) _colorOpen = picture->color();
}

void City_Selection_Map::OnEnable() {
  _isUnlockCity = engine::StoreOf(world()).GetInt(_nameCity, 0) != 0;
  // Derived from the level data, so the map cannot offer a city that holds nothing to play.
  const BoardLevelInCity* board = _boardLevelInCity.get();
  // Set before ShowLock is called, which reads it to decide whether a price is shown.
  _isComingSoon = !board || !board->HoldsAPlayableLevel();
  ShowLock(_isComingSoon || !_isUnlockCity);
  ShowComingSoon(_isComingSoon);
  // Nothing to open nor buy: keys and the pad pass it by.
  if (engine::Button* button = gameObject().GetComponent<engine::Button>()) button->SetFocusable(!_isComingSoon);
}

void City_Selection_Map::ShowLock(bool locked) {
  if (engine::GameObject* lock = _imageUnlock.get()) lock->SetActive(locked);
  if (engine::Text* price = _textGold.get()) {
    // A coming-soon city is locked but has no price: both flags true give false here.
    const bool forSale = locked && !_isComingSoon;
    if (forSale) price->SetText(std::to_string(_goldUnlock));
    price->gameObject().SetActive(forSale);
  }
}

void City_Selection_Map::ShowComingSoon(bool soon) {
  if (engine::GameObject* label = _objComingSoon.get()) label->SetActive(soon);
  if (engine::Image* picture = gameObject().GetComponent<engine::Image>()) {
    picture->SetColor(soon ? _colorComingSoon : _colorOpen);
  }
}

void City_Selection_Map::EventBTPlayCity() {
  if (_isComingSoon) return;
  if (_isUnlockCity) {
    if (BoardLevelInCity* board = _boardLevelInCity.get()) board->ShowLevelCity();
    return;
  }
  DisplayShowBuyCity* dialog = _displayShowBuyCity.get();
  if (!dialog) return;
  // The dialog keeps the callback until it is answered, so the callback holds a handle and looks
  // the city up when it runs, instead of capturing a pointer that might no longer be valid.
  engine::Handle<City_Selection_Map> self = handle<City_Selection_Map>();
  dialog->ShowDisplayBuyCity(_nameCity, _goldUnlock, [self](int32_t gold) {
    if (City_Selection_Map* city = self.get()) city->UnlockCity(gold);
  });
}

// The parameter hides the field of the same name, so the amount charged is the one the dialog
// passes back.
void City_Selection_Map::UnlockCity(int32_t _goldUnlock) {
  GameContain* wallet = GameContain::Instance;
  if (_isComingSoon || !wallet || !wallet->CheckGold(_goldUnlock)) return;
  // The unlock and the payment are saved in one batch: a run ended at any moment keeps
  // either the city and the smaller wallet, or neither.
  engine::KeyValueStore& store = engine::StoreOf(world());
  {
    engine::KeyValueStore::Batch batch(store);
    wallet->LossGold(_goldUnlock);
    store.SetInt(_nameCity, 1);
    wallet->SaveData();
  }
  _isUnlockCity = true;
  ShowLock(false);
}
