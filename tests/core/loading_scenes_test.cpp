/*
 * Checks how LoadingScenes remembers a chosen level, the level list of its city and the city's
 * index, and uses them to store stars, unlock what comes next and pick the scene to load. Progress
 * lives in the key-value store: a level's name holds its stars, 0 when it has just been unlocked,
 * and a City_ key holds 1 for an opened city. Tests of the remembered choice cancel the scene
 * request, while the others run frames from the loading scene on to the level.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/game_contain.h"
#include "core/game_level_manager.h"
#include "core/game_manager.h"
#include "core/loading_scenes.h"
#include "core/scenes_loading_level.h"
#include "core_test_support.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace core_test {
namespace {

// The order matters: the level that follows another in this list is its next one.
const std::vector<std::string> kCity = {"Level 1", "Level 2", "Level 3"};

class SceneFlowTest : public CoreWorldTest {
 protected:
  SceneFlowTest() {
    world->CreateScene("Menu Game");
    loading = world->CreateObject("GameSystem").AddComponent<LoadingScenes>();
  }
  // Remembers `level` of kCity without leaving the scene.
  void Remember(const std::string& level, int city) {
    loading->LoadingLevelGame(level, kCity, city);
    world->LoadScene("Menu Game");  // replaces the request for the loading scene
  }
  // Returns the whole store, so a comparison also catches keys that should not be there. It suits
  // stores of whole numbers only: std::get throws for a value of another type, such as a float
  // volume.
  std::map<std::string, int> Stored() {
    std::map<std::string, int> m;
    for (const auto& e : store().All()) m[e.key] = static_cast<int>(std::get<std::int64_t>(e.value));
    return m;
  }
  LoadingScenes* loading = nullptr;
};

struct UnlockCase {
  const char* name;
  std::string level;
  int city;
  int stars;
  std::map<std::string, int> before;
  std::map<std::string, int> after;
};

// The new star count replaces the old one even when lower (3 becomes 1), but the next level keeps
// the stars it already has and gets 0 only when it has no key. The last level of city n opens city
// n + 1 instead: index 0 writes City_1, index 11 writes City_12. A level outside the list changes
// nothing, not even its own stars.
const UnlockCase kUnlockCases[] = {
    {"middle_level_opens_the_next", "Level 2", 0, 2, {}, {{"Level 2", 2}, {"Level 3", 0}}},
    {"fewer_stars_replace_more", "Level 2", 0, 1, {{"Level 2", 3}, {"Level 3", 2}}, {{"Level 2", 1}, {"Level 3", 2}}},
    {"last_level_opens_the_next_city", "Level 3", 0, 3, {{"Level 3", 0}}, {{"Level 3", 3}, {"City_1", 1}}},
    {"city_key_in_decimal", "Level 3", 11, 0, {}, {{"Level 3", 0}, {"City_12", 1}}},
    {"next_keeps_its_earlier_stars", "Level 1", 2, 1, {{"Level 2", 3}}, {{"Level 1", 1}, {"Level 2", 3}}},
    {"level_not_in_the_city", "Bonus", 0, 3, {{"Level 1", 1}}, {{"Level 1", 1}}},
};

class UnlockTest : public SceneFlowTest, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(UnlockTest, StoresStarsAndUnlocks) {
  const UnlockCase& c = GetParam();
  for (const auto& [k, v] : c.before) store().SetInt(k, v);
  Remember(c.level, c.city);
  loading->UnlockNextLevel(c.stars);
  EXPECT_EQ(Stored(), c.after);
}

INSTANTIATE_TEST_SUITE_P(Levels, UnlockTest, ::testing::ValuesIn(kUnlockCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneFlowTest, FinishingTheLevelStoresItsStarsOnce) {
  Remember("Level 2", 0);
  auto* flow = world->CreateObject("Flow").AddComponent<GameLevelManager>();
  GameManager::ChangeStatusGame(Enum::GameStatus::Playing);
  flow->UpdateStarGame();
  flow->UpdateStarGame();
  flow->GameFinish();
  // Each UpdateStarGame call counts one star, and GameFinish stores the count at once, without a
  // frame.
  EXPECT_EQ(store().GetInt("Level 2", -1), 2);
  flow->UpdateStarGame();
  flow->GameFinish();  // the boss died after the finish line: ignored
  // The star added after the finish would make this 3 if the second finish stored anything.
  EXPECT_EQ(store().GetInt("Level 2", -1), 2);
  // 0 and not -1: the next level has been unlocked.
  EXPECT_EQ(store().GetInt("Level 3", -1), 0);
}

struct NextCase {
  const char* name;
  std::string level;
  bool hasNext;
  std::string next;
};

class NextLevelTest : public SceneFlowTest, public ::testing::WithParamInterface<NextCase> {};

TEST_P(NextLevelTest, NextLevelOrTheSameAgain) {
  const NextCase& c = GetParam();
  Remember(c.level, 0);
  EXPECT_EQ(loading->CheckLevelNext(), c.hasNext);
  loading->LoadingLevelNext();
  // Read without a frame in between: the remembered level changes within the call, ahead of the
  // scene change.
  EXPECT_EQ(loading->levelLoadingCurrent(), c.next);
}

INSTANTIATE_TEST_SUITE_P(Levels, NextLevelTest,
                         ::testing::Values(NextCase{"first", "Level 1", true, "Level 2"},
                                           NextCase{"middle", "Level 2", true, "Level 3"},
                                           NextCase{"last_reloads_itself", "Level 3", false, "Level 3"},
                                           NextCase{"not_in_the_city", "Bonus", false, "Bonus"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneFlowTest, LevelGameCopiesTheListAndAnEmptyNameDoesNothing) {
  std::vector<std::string> levels = {"A", "B"};
  loading->LoadingLevelGame("A", levels, 4);
  // Changes the caller's list after the call; C would show up below if the loader did not hold a
  // copy.
  levels.push_back("C");
  EXPECT_EQ(loading->levelInCity(), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(loading->indexCityLoad(), 4);
  loading->LoadingLevelGame("B", {}, 5);
  EXPECT_TRUE(loading->levelInCity().empty());
  EXPECT_FALSE(loading->CheckLevelNext());
  // Replaces the pending request for the loading scene, so the scene noted below is one that
  // stays.
  world->LoadScene("Menu Game");
  Run(1.0f / 60.0f);
  const engine::Scene* before = world->activeScene();
  loading->LoadingLevelGame("", kCity, 1);
  Run(1.0f / 60.0f);
  EXPECT_EQ(world->activeScene(), before);
  // The level and the index are still those of the call before, so the empty name is turned down
  // before anything is stored.
  EXPECT_EQ(loading->levelLoadingCurrent(), "B");
  EXPECT_EQ(loading->indexCityLoad(), 5);
}

TEST_F(SceneFlowTest, ALevelGoesThroughTheLoadingSceneWithItsProgressShown) {
  loading->LoadingLevelGame("Level A", {}, 0);
  Run(1.0f / 60.0f);
  ASSERT_EQ(world->activeScene()->name(), "Scenes Loading Level");
  auto* loader = world->FindObjectOfType<ScenesLoadingLevel>();
  auto* bar = world->FindObjectOfType<engine::Image>();
  ASSERT_NE(loader, nullptr);
  ASSERT_NE(bar, nullptr);
  std::vector<float> progress;
  // The limit of 20 frames keeps a load that never completes from hanging the test; the scene
  // check after the loop then fails.
  for (int i = 0; i < 20 && world->activeScene()->name() == "Scenes Loading Level"; ++i) {
    Run(1.0f / 60.0f);
    // The frame just run may have switched to the level. loader and bar belong to the loading
    // scene, so they must not be read after that.
    if (world->activeScene()->name() != "Scenes Loading Level") break;
    progress.push_back(loader->progress());
    EXPECT_EQ(bar->fillAmount(), loader->progress());
    EXPECT_EQ(world->FindObjectOfType<engine::Text>()->text(), "Level A");
  }
  EXPECT_EQ(world->activeScene()->name(), "Level A");
  ASSERT_FALSE(progress.empty());
  EXPECT_GT(progress.back(), progress.front());
  for (size_t i = 1; i < progress.size(); ++i) EXPECT_GE(progress[i], progress[i - 1]);
  // The object made in Menu Game is still the instance after two scene changes.
  EXPECT_EQ(LoadingScenes::Instance, loading);
  EXPECT_NE(GameLevelManager::Instance, nullptr);
}

TEST_F(SceneFlowTest, TheLoadingSceneStaysWithoutALevelToLoad) {
  // No level has been chosen in this test, so the loading scene opens with no name to load.
  LoadingScenes::Instance->LoadingLevelCurrent();
  Run(3.0f / 60.0f);
  ASSERT_EQ(world->activeScene()->name(), "Scenes Loading Level");
  Run(0.5f);
  EXPECT_EQ(world->activeScene()->name(), "Scenes Loading Level");
}

TEST_F(SceneFlowTest, MainMenuAndReplay) {
  loading->LoadingMainMenu();
  Run(1.0f / 60.0f);
  EXPECT_EQ(world->activeScene()->name(), "Menu Game");
  loading->LoadingLevelGame("Level A", kCity, 0);
  Run(0.5f);
  ASSERT_EQ(world->activeScene()->name(), "Level A");
  // Replaying the active level passes through the loading scene again instead of reloading in
  // place.
  loading->LoadingLevelCurrent();
  Run(1.0f / 60.0f);
  EXPECT_EQ(world->activeScene()->name(), "Scenes Loading Level");
  Run(0.5f);
  EXPECT_EQ(world->activeScene()->name(), "Level A");
}

}  // namespace
}  // namespace core_test
