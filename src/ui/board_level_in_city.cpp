/*
 * Gathers the level names of the buttons below it into a list on Awake, and picks the button to
 * focus each time it is enabled. NaturalFocus and HoldsAPlayableLevel search the children afresh
 * instead of using that list, so neither depends on Awake having run.
 */
#include "ui/board_level_in_city.h"

#include "platform/core/codec.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/input/button.h"
#include "platform/input/input_system.h"
#include "platform/store/store_service.h"
#include "ui/level_in_city.h"

HT_DEFINE_COMPONENT(BoardLevelInCity)

void BoardLevelInCity::Describe(engine::TypeBuilder<BoardLevelInCity>& t) {
  t.Field("listNameLevelInCity", &BoardLevelInCity::_listNameLevelInCity)
      .Method("ShowLevelCity", &BoardLevelInCity::ShowLevelCity);
}

void BoardLevelInCity::Awake() {
  _listNameLevelInCity.clear();
  std::vector<LevelInCity*> levels;
  gameObject().GetComponentsInChildren(levels, true);
  for (LevelInCity* level : levels) {
    // A level without a name is logged and left out, so list positions can differ from button
    // positions.
    if (level->GetNameLevel().empty()) {
      engine::Log::Error(level->gameObject().name() + kErrorNoLevelName);
      continue;
    }
    _listNameLevelInCity.push_back(level->GetNameLevel());
  }
}

void BoardLevelInCity::OnEnable() {
  engine::InputSystem* input = world().GetSystem<engine::InputSystem>();
  engine::Button* first = NaturalFocus();
  if (input && first) input->focus().Prefer(*first);
}

engine::Button* BoardLevelInCity::NaturalFocus() const {
  std::vector<LevelInCity*> levels;
  gameObject().GetComponentsInChildren(levels, true);
  const engine::KeyValueStore& store = engine::StoreOf(world());
  engine::Button* first = nullptr;
  for (const LevelInCity* level : levels) {
    engine::Button* button = level->gameObject().GetComponent<engine::Button>();
    if (!button) continue;
    if (!first) first = button;
    // A stored 0 means no stars yet, while a missing entry reads as -1 and is passed over: stored
    // values of 3, none and 0 choose the third button.
    if (!level->GetNameLevel().empty() && store.GetInt(level->GetNameLevel(), -1) == 0) return button;
  }
  return first;
}

void BoardLevelInCity::ShowLevelCity() { gameObject().SetActive(true); }

bool BoardLevelInCity::HoldsAPlayableLevel() const {
  std::vector<LevelInCity*> levels;
  gameObject().GetComponentsInChildren(levels, true);
  const auto& scenes = world().project().scenes();
  for (const LevelInCity* level : levels) {
    if (scenes.contains(level->GetNameLevel())) return true;
  }
  return false;
}
