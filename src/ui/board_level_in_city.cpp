#include "ui/board_level_in_city.h"

#include "platform/core/codec.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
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
    if (level->GetNameLevel().empty()) {
      engine::Log::Error(level->gameObject().name() + kErrorNoLevelName);
      continue;
    }
    _listNameLevelInCity.push_back(level->GetNameLevel());
  }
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
