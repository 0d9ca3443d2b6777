/*
 * Turns one stored number into the look and behaviour of a level button. Awake finds the board
 * above and may write the first value; each enabling reads the value again and hands it to
 * ShowState, which also sets the flag that EventButton checks. A value changed while the button is
 * enabled shows only at the next enabling.
 */
#include "ui/level_in_city.h"

#include <span>

#include "core/loading_scenes.h"
#include "platform/core/codec.h"
#include "platform/core/world.h"
#include "platform/input/button.h"
#include "platform/store/store_service.h"
#include "platform/ui/image.h"
#include "ui/board_level_in_city.h"

HT_DEFINE_COMPONENT(LevelInCity)

void LevelInCity::Describe(engine::TypeBuilder<LevelInCity>& t) {
  t.Field("_indexLevel", &LevelInCity::_indexLevel)
      .Field("_nameLevelLoading", &LevelInCity::_nameLevelLoading)
      .Field("_isUnlockStart", &LevelInCity::_isUnlockStart)
      .Field("_objLock", &LevelInCity::_objLock)
      .Field("_textLevel", &LevelInCity::_textLevel)
      .Field("_colorStarUnlock", &LevelInCity::_colorStarUnlock)
      .Field("_colorStarLock", &LevelInCity::_colorStarLock)
      .Field("_imageStar_1", &LevelInCity::_imageStar_1)
      .Field("_imageStar_2", &LevelInCity::_imageStar_2)
      .Field("_imageStar_3", &LevelInCity::_imageStar_3)
      .Field("_boardLevelInCity", &LevelInCity::_boardLevelInCity)
      .Field("_isUnlook", &LevelInCity::_isUnlook)
      .Method("EventButton", &LevelInCity::EventButton);
}

void LevelInCity::Awake() {
  // A board found above replaces the handle from the level data; otherwise that handle stays.
  if (BoardLevelInCity* board = gameObject().GetComponentInParent<BoardLevelInCity>(true)) {
    _boardLevelInCity = board->handle<BoardLevelInCity>();
  }
  engine::KeyValueStore& store = engine::StoreOf(world());
  // Only a missing key is written, so earned stars survive: no key becomes 0, open without stars,
  // while a stored 2 stays 2.
  if (_isUnlockStart && !_nameLevelLoading.empty() && !store.HasKey(_nameLevelLoading)) {
    store.SetInt(_nameLevelLoading, 0);
  }
}

void LevelInCity::OnEnable() {
  const engine::KeyValueStore& store = engine::StoreOf(world());
  // A missing key and an empty name both give -1, which means locked.
  const int value = _nameLevelLoading.empty() ? -1 : store.GetInt(_nameLevelLoading, -1);
  if (value == -1) {
    ShowState(0, true);
  } else if (value >= 0 && value <= 3) {
    ShowState(value, false);
  }
  // Any other value leaves the button as it was.
}

void LevelInCity::ShowState(int earned, bool locked) {
  engine::Image* stars[] = {_imageStar_1.get(), _imageStar_2.get(), _imageStar_3.get()};
  for (int i = 0; i < 3; ++i) {
    // With 2 earned, indexes 0 and 1 get the unlocked colour and index 2 the locked one.
    if (stars[i]) stars[i]->SetColor(i < earned ? _colorStarUnlock : _colorStarLock);
  }
  if (engine::GameObject* lock = _objLock.get()) lock->SetActive(locked);
  if (engine::GameObject* label = _textLevel.get()) label->SetActive(!locked);
  _isUnlook = !locked;
  // A locked level takes presses but answers none: keys and the pad pass it by.
  if (engine::Button* button = gameObject().GetComponent<engine::Button>()) button->SetFocusable(!locked);
}

void LevelInCity::EventButton() {
  if (!_isUnlook || !LoadingScenes::Instance) return;
  std::span<const std::string> levels;
  // Without a board the list stays empty, and the level is still requested by its own name.
  if (const BoardLevelInCity* board = _boardLevelInCity.get()) levels = board->listNameLevelInCity();
  LoadingScenes::Instance->LoadingLevelGame(_nameLevelLoading, levels, _indexLevel);
}
