// The world map drawn from the stored progress: which cities and levels are open, the stars
// earned, the locks and prices, starting a level, and cities that hold no level yet.

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "core/loading_scenes.h"
#include "menu_world.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/core/log.h"
#include "support/game_run.h"
#include "ui/board_level_in_city.h"
#include "ui/city_selection_map.h"
#include "ui/level_in_city.h"

namespace menu_test {
namespace {

const engine::Color kEarned{1, 1, 1, 1};

struct LevelLook {
  bool locked;
  int stars;  // earned tints, from the first star
};

struct MapCase {
  const char* name;
  std::map<std::string, int> stored;
  bool city2Open;
  LevelLook level11, level12;
};

const std::string kLevelPath = std::string(kBoard1) + "/Level_Level_1-";
// The shipped map has no city for sale that holds a level: city 2 gets one.
const gametest::BoardLevels kCityTwoLevel = {{2, "Level 1-2"}};

LevelLook LookOf(MenuWorld& w, const std::string& path) {
  LevelLook look{w.Active(path + "/Lock"), 0};
  for (int i = 1; i <= 3; ++i) {
    if (w.Get<engine::Image>(path + "/Star" + std::to_string(i)).color() == kEarned) ++look.stars;
  }
  EXPECT_EQ(w.Active(path + "/Number"), !look.locked) << path;
  EXPECT_EQ(w.Get<LevelInCity>(path).isUnlook(), !look.locked) << path;
  return look;
}

TEST(WorldMap, ShowsTheStoredProgress) {
  const MapCase cases[] = {
      {"fresh install", {}, false, {false, 0}, {true, 0}},
      {"second level unlocked", {{"Level 1-1", 2}, {"Level 1-2", 0}}, false, {false, 2}, {false, 0}},
      {"all stars", {{"Level 1-1", 3}, {"Level 1-2", 1}}, false, {false, 3}, {false, 1}},
      {"city 2 unlocked", {{"City_2", 1}, {"Level 1-1", 1}}, true, {false, 1}, {true, 0}},
      {"a star value out of range keeps the created look", {{"Level 1-2", 4}}, false, {false, 0}, {true, 0}},
  };
  for (const MapCase& c : cases) {
    SCOPED_TRACE(c.name);
    MenuWorld w;
    for (const auto& [key, value] : c.stored) w.store().SetInt(key, value);
    w.LoadMenuWithLevels(kCityTwoLevel);
    w.Tap("play");
    ASSERT_TRUE(w.Active(kMap));
    const std::string city1 = std::string(kMap) + "/MapArea/City_1", city2 = std::string(kMap) + "/MapArea/City_2";
    EXPECT_TRUE(w.Get<City_Selection_Map>(city1).isUnlockCity());
    EXPECT_FALSE(w.Active(city1 + "/Lock"));
    EXPECT_FALSE(w.Active(city1 + "/Price"));
    EXPECT_EQ(w.Get<City_Selection_Map>(city2).isUnlockCity(), c.city2Open);
    EXPECT_EQ(w.Active(city2 + "/Lock"), !c.city2Open);
    EXPECT_EQ(w.Active(city2 + "/Price"), !c.city2Open);
    if (!c.city2Open) {
      EXPECT_EQ(w.Get<engine::Text>(city2 + "/Price").text(), "1000");
    }
    EXPECT_EQ(w.store().GetInt("City_1", 0), 1);

    w.Tap("city-1");
    ASSERT_TRUE(w.Active(kBoard1));
    const LevelLook l11 = LookOf(w, kLevelPath + "1"), l12 = LookOf(w, kLevelPath + "2");
    EXPECT_EQ(l11.locked, c.level11.locked);
    EXPECT_EQ(l11.stars, c.level11.stars);
    EXPECT_EQ(l12.locked, c.level12.locked);
    EXPECT_EQ(l12.stars, c.level12.stars);
  }
}

TEST(WorldMap, OnlyTheFirstLevelOfCityOneIsWrittenOpenOnAFreshInstall) {
  MenuWorld w;
  w.LoadMenu();
  w.Tap("play");
  w.Tap("city-1");
  EXPECT_EQ(w.store().GetInt("Level 1-1", -1), 0);
  EXPECT_FALSE(w.store().HasKey("Level 1-2"));
  EXPECT_FALSE(w.store().HasKey("City_2"));
}

TEST(WorldMap, AnEarlierResultIsNotOverwrittenByTheOpenFromTheStartMark) {
  MenuWorld w;
  w.store().SetInt("Level 1-1", 3);
  w.LoadMenu();
  w.Tap("play");
  w.Tap("city-1");
  EXPECT_EQ(w.store().GetInt("Level 1-1", -1), 3);
}

TEST(WorldMap, AnOpenLevelStartsWithItsCityListAndCityNumber) {
  MenuWorld w;
  w.LoadMenu();
  w.Tap("play");
  w.Tap("city-1");
  w.Tap("level-Level 1-1");
  ASSERT_NE(LoadingScenes::Instance, nullptr);
  EXPECT_EQ(LoadingScenes::Instance->levelLoadingCurrent(), "Level 1-1");
  const std::vector<std::string> cityOne = LoadingScenes::Instance->levelInCity();
  ASSERT_GE(cityOne.size(), 3u);
  for (size_t i = 0; i < cityOne.size(); ++i) EXPECT_EQ(cityOne[i], "Level 1-" + std::to_string(i + 1)) << "the board's order";
  EXPECT_EQ(LoadingScenes::Instance->indexCityLoad(), 1);
  w.Frames(1);
  EXPECT_EQ(w.world->activeScene()->name(), "Scenes Loading Level");
}

TEST(WorldMap, ALockedLevelDoesNotStart) {
  MenuWorld w;
  w.LoadMenu();
  w.Tap("play");
  w.Tap("city-1");
  w.Tap("level-Level 1-2");
  w.Frames(1);
  EXPECT_EQ(LoadingScenes::Instance->levelLoadingCurrent(), "");
  EXPECT_EQ(w.world->activeScene()->name(), "Menu Game");
}

TEST(WorldMap, AnOpenCityOpensItsBoardAndTheMapShowsTheGold) {
  MenuWorld w;
  w.store().SetInt("gold", 345);
  w.store().SetInt("City_2", 1);
  w.LoadMenuWithLevels(kCityTwoLevel);
  w.Tap("play");
  EXPECT_EQ(w.Get<engine::Text>(std::string(kMap) + "/GoldCounter/Gold").text(), "345");
  w.Tap("city-2");
  EXPECT_TRUE(w.Active("/Canvas/WorldMap/Board_2"));
  EXPECT_FALSE(w.Active(kBuyDialog));
  // Its first level is open from the start.
  EXPECT_FALSE(w.Active("/Canvas/WorldMap/Board_2/Level_Level_1-2/Lock"));
}

TEST(WorldMap, ReopeningTheMapClosesTheBoardLeftOpen) {
  MenuWorld w;
  w.LoadMenu();
  w.Tap("play");
  w.Tap("city-1");
  ASSERT_TRUE(w.Active(kBoard1));
  // Closed from code: the board's own buttons would close it anyway.
  w.Object(kMap).SetActive(false);
  w.Tap("play");
  EXPECT_TRUE(w.Active(kMap));
  EXPECT_FALSE(w.Active(kBoard1));
}

}  // namespace
}  // namespace menu_test

namespace menu_test {
namespace {

TEST(LevelBoard, ListsItsLevelsInOrderAndReportsOneWithoutAName) {
  MenuWorld w;
  engine::LogCapture log;
  w.world->LoadScenePathNow(std::string(HEROTRIO_TEST_DATA) + "/board_without_name.json");
  const auto& board = w.Get<BoardLevelInCity>("/Board");
  EXPECT_EQ(board.listNameLevelInCity(), (std::vector<std::string>{"Level A", "Level C"}));
  EXPECT_TRUE(log.Contains("Nameless Kiem tra lai ten Level", engine::LogLevel::Error));
  EXPECT_FALSE(w.Get<LevelInCity>("/Board/Nameless").isUnlook());
}

// The cities that hold a level of the project ("Level C-L").
std::set<int> CitiesWithLevels() {
  static const std::regex name(R"(Level (\d+)-\d+)");
  const gametest::Json project = gametest::Json::parse(gametest::Slurp(std::string(HEROTRIO_ASSETS) + "/project.json"));
  std::set<int> cities;
  for (const auto& [scene, file] : project["scenes"].items()) {
    std::smatch m;
    if (std::regex_match(scene, m, name)) cities.insert(std::stoi(m[1]));
  }
  return cities;
}

// A city is coming soon when its board names no scene of the project: locked, no price, its
// label shown and its picture dimmed. A city whose board holds a level looks as before: for
// sale unless bought, or open.
TEST(WorldMap, ACityWhoseBoardNamesNoSceneIsComingSoon) {
  struct Case {
    std::string name;
    gametest::BoardLevels added;
    std::vector<int> emptied;
    std::set<int> soon;
  };
  const std::set<int> withLevels = CitiesWithLevels();
  std::set<int> shippedSoon;
  for (int city = 1; city <= 6; ++city) {
    if (!withLevels.count(city)) shippedSoon.insert(city);
  }
  // Cities 5 and 6 with their boards emptied, as before their levels were built.
  std::set<int> lastTwoSoon = shippedSoon;
  lastTwoSoon.insert({5, 6});
  std::vector<Case> cases = {{"shipped map", {}, {}, shippedSoon}, {"cities 5 and 6 emptied", {}, {5, 6}, lastTwoSoon}};
  if (!shippedSoon.empty()) {
    // The first city without a level gets one of city 1's.
    const int first = *shippedSoon.begin();
    std::set<int> soon = shippedSoon;
    soon.erase(first);
    cases.push_back({"city " + std::to_string(first) + " holds a level", {{first, "Level 1-2"}}, {}, soon});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MenuWorld w;
    w.store().SetInt("City_4", 1);  // stored unlocked does not make a city playable
    if (!c.emptied.empty()) {
      w.LoadMenuWithEmptyBoards(c.emptied);
    } else if (c.added.empty()) {
      w.LoadMenu();
    } else {
      w.LoadMenuWithLevels(c.added);
    }
    w.Tap("play");
    for (int city = 1; city <= 6; ++city) {
      SCOPED_TRACE(city);
      const bool soon = c.soon.count(city) > 0;
      const std::string path = std::string(kMap) + "/MapArea/City_" + std::to_string(city);
      EXPECT_EQ(w.Get<City_Selection_Map>(path).isComingSoon(), soon);
      EXPECT_EQ(w.Active(path + "/ComingSoon"), soon);
      EXPECT_EQ(w.Get<engine::Image>(path).color() == kEarned, !soon) << "the picture is dimmed only when soon";
      if (soon) {
        EXPECT_TRUE(w.Active(path + "/Lock"));
        EXPECT_FALSE(w.Active(path + "/Price"));
      } else if (city != 1 && city != 4) {
        EXPECT_TRUE(w.Active(path + "/Price")) << "for sale";
      }
    }
  }
}

}  // namespace
}  // namespace menu_test
