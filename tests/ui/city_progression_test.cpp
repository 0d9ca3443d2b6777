// Finishing a city's last level opens the next city, for every city of the map. The last level
// is whatever the city's board lists last (a boss level put after "Level 1-3" takes its place);
// a city not yet open shows its price, one opened this way neither lock nor price. And the
// shipped data agrees with itself: each level button passes its own city's number, and each
// level scene started on its own knows its city's levels as the board lists them.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/loading_scenes.h"
#include "menu_world.h"
#include "platform/core/json.h"
#include "support/game_run.h"
#include "ui/board_level_in_city.h"
#include "ui/city_selection_map.h"
#include "ui/level_in_city.h"

namespace menu_test {
namespace {

std::vector<City_Selection_Map*> Cities(MenuWorld& w) {
  std::vector<City_Selection_Map*> cities;
  for (const auto& root : w.world->activeScene()->roots()) root->GetComponentsInChildren(cities, true);
  return cities;
}

const City_Selection_Map* CityOnMap(MenuWorld& w, int index) {
  for (const City_Selection_Map* c : Cities(w)) {
    if (c->indexCity() == index) return c;
  }
  return nullptr;
}

std::vector<LevelInCity*> Buttons(const BoardLevelInCity& board) {
  std::vector<LevelInCity*> buttons;
  board.gameObject().GetComponentsInChildren(buttons, true);
  return buttons;
}

std::vector<std::string> Names(const BoardLevelInCity& board) {
  std::vector<std::string> names;
  for (const LevelInCity* button : Buttons(board)) names.push_back(button->GetNameLevel());
  return names;
}

std::string FreshStore(const std::string& name) {
  const std::string path = gametest::Tmp(name);
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) std::filesystem::remove(path + suffix);
  return path;
}

std::string CityKey(int city) { return "City_" + std::to_string(city); }

// A level more after city 1's last, and two more on every other board, the first of them a
// scene of the project so that the city is playable (names no board holds yet).
gametest::BoardLevels EveryCityWithLevels() {
  gametest::BoardLevels levels = {{1, "Extra Level 1"}};
  for (int city = 2; city <= 6; ++city) {
    levels.push_back({city, "Level 1-2"});
    levels.push_back({city, "Extra Level " + std::to_string(city)});
  }
  return levels;
}

TEST(CityProgression, EachCitysLastLevelOnItsBoardOpensTheNextCity) {
  const gametest::BoardLevels added = EveryCityWithLevels();
  int cityCount = 0;
  {
    MenuWorld w;
    w.LoadMenuWithLevels(added);
    cityCount = static_cast<int>(Cities(w).size());
  }
  ASSERT_GE(cityCount, 2);
  for (int city = 1; city <= cityCount; ++city) {
    SCOPED_TRACE(CityKey(city));
    const std::string storeFile = FreshStore("progression.sqlite");
    bool hasNext = false;
    {
      MenuWorld w(storeFile);
      w.LoadMenuWithLevels(added);
      const City_Selection_Map* map = CityOnMap(w, city);
      ASSERT_TRUE(map && map->board());
      // The map is not built before it is shown: its buttons give the board's order.
      const std::vector<std::string> order = Names(*map->board());
      ASSERT_GE(order.size(), 2u);
      // The map reads the store when it is shown.
      w.store().SetInt(CityKey(city), 1);
      for (const std::string& level : order) w.store().SetInt(level, 0);  // all played once
      w.Tap("play");
      if (const City_Selection_Map* next = CityOnMap(w, city + 1)) {
        hasNext = true;
        EXPECT_FALSE(next->isUnlockCity());
        EXPECT_TRUE(w.Active(next->gameObject().path() + "/Price")) << "the next city shows no price";
      }

      w.Tap("city-" + std::to_string(city));
      const BoardLevelInCity* board = map->board();
      ASSERT_TRUE(board->gameObject().activeInHierarchy());
      std::vector<LevelInCity*> buttons = Buttons(*board);
      for (size_t i = 0; i < buttons.size(); ++i) {
        SCOPED_TRACE(buttons[i]->GetNameLevel());
        buttons[i]->EventButton();  // the scene change waits for a frame that does not come
        ASSERT_EQ(LoadingScenes::Instance->levelLoadingCurrent(), buttons[i]->GetNameLevel());
        EXPECT_EQ(LoadingScenes::Instance->levelInCity(), order);
        LoadingScenes::Instance->UnlockNextLevel(2);  // as the level's finish does
        const bool last = i + 1 == buttons.size();
        EXPECT_EQ(w.store().GetInt(CityKey(city + 1), 0), last ? 1 : 0);
      }
    }
    if (!hasNext) continue;
    MenuWorld back(storeFile);
    back.LoadMenuWithLevels(added);
    back.Tap("play");
    const City_Selection_Map* next = CityOnMap(back, city + 1);
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->isUnlockCity());
    EXPECT_FALSE(back.Active(next->gameObject().path() + "/Lock"));
    EXPECT_FALSE(back.Active(next->gameObject().path() + "/Price"));
  }
}

TEST(CityProgression, TheShippedLevelsKnowTheirCityAsTheMapDoes) {
  MenuWorld w;
  w.LoadMenu();
  int checked = 0;
  for (const City_Selection_Map* city : Cities(w)) {
    const BoardLevelInCity* board = city->board();
    if (!board) continue;
    for (const LevelInCity* button : Buttons(*board)) {
      const std::string& level = button->GetNameLevel();
      SCOPED_TRACE(CityKey(city->indexCity()) + ", " + level);
      EXPECT_EQ(button->indexLevel(), city->indexCity()) << "the button would open the wrong city";
      const auto file = w.world->project().scenes().find(level);
      ASSERT_NE(file, w.world->project().scenes().end());
      std::ifstream in(std::string(HEROTRIO_ASSETS) + "/" + file->second);
      std::stringstream text;
      text << in.rdbuf();
      const engine::Json scene = engine::Json::parse(text.str());
      bool found = false;
      for (const engine::Json& o : scene["objects"]) {
        for (const engine::Json& c : o.value("components", engine::Json::array())) {
          if (c["type"] != "LoadingScenes") continue;
          found = true;
          EXPECT_EQ(c["_levelInCity"].get<std::vector<std::string>>(), Names(*board));
          EXPECT_EQ(c["_indexCityLoad"].get<int>(), city->indexCity());
        }
      }
      EXPECT_TRUE(found) << "the level carries no copy of the scene loader";
      ++checked;
    }
  }
  EXPECT_GE(checked, 3);
}

}  // namespace
}  // namespace menu_test
