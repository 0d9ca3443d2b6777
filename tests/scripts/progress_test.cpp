// Saved progress through the real binary and its store file: a finished level seen on the
// world map of the next run, cities bought or refused, a city coming soon, and the reset.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "game_run.h"
#include "support/menu_scene.h"

namespace flow {
namespace {

// Object paths as they stand in a run's dump. The board path is also the start of the paths
// LevelButton builds, so a renamed object in the menu scene has to be changed here too.
const char* kBoard1 = "/Canvas/WorldMap/Board_1";
const char* kGoldLabel = "/Canvas/WorldMap/GoldCounter/Gold";
const char* kBuyDialog = "/Canvas/WorldMap/BuyDialog";
// Stands for a locked level where 0 to 3 would be earned stars. It has to stay below 0: an open
// level without stars is 0, and the reset test also uses this value as the fallback for a level
// missing from the store.
constexpr int kLocked = -1;

// The scene is taken by value because its spaces are replaced in place. "Level 1-2" gives
// "/Canvas/WorldMap/Board_1/Level_Level_1-2", where the doubled "Level" is right: one is the
// prefix, the other comes from the scene's name. Buttons on other boards need their path written
// out.
std::string LevelButton(std::string scene) {
  std::replace(scene.begin(), scene.end(), ' ', '_');
  return std::string(kBoard1) + "/Level_" + scene;
}

// A level button as the player sees it: the lock, or the number with `stars` earned tints.
void ExpectLevelButton(const Json& dump, const std::string& scene, int stars) {
  // A test calls this for several levels, so the trace tells which one failed.
  SCOPED_TRACE(scene);
  const std::string button = LevelButton(scene);
  // The expected tints come from the button's own component, so a change of colours in the scene
  // does not break the check.
  const Json& level = Component(dump, button, "LevelInCity");
  const bool locked = stars == kLocked;
  EXPECT_EQ(level["_isUnlook"], !locked);
  EXPECT_EQ(Shown(dump, button + "/Lock"), locked);
  EXPECT_EQ(Shown(dump, button + "/Number"), !locked);
  // With 2 stars, Star1 and Star2 must have the unlocked tint and Star3 the locked one. With
  // kLocked no index is small enough, so the three stars must have the locked tint.
  for (int i = 1; i <= 3; ++i) {
    const Json& tint = i <= stars ? level["_colorStarUnlock"] : level["_colorStarLock"];
    EXPECT_EQ(Component(dump, button + "/Star" + std::to_string(i), "Image")["color"], tint) << "star " << i;
  }
}

std::string Text(const Json& dump, const std::string& path) {
  return Component(dump, path, "Text")["text"].get<std::string>();
}

// The menu with a level on city 2's board: the shipped map has no city for sale that holds one.
std::string MenuWithCityTwoLevel() {
  // Returns the whole option, not just the path, so a caller puts it where other runs have --scene
  // 'Menu Game'.
  return "--scene-file " + Quote(WriteMenuWithLevels(Tmp("menu_city_2.json"), {{2, "Level 1-2"}}));
}

std::string FreshStore(const std::string& name) {
  const std::string path = Tmp(name);
  // SQLite keeps its write-ahead log, shared memory and rollback journal beside the database under
  // these suffixes. One left from an earlier run could bring old data into the new store. Removing
  // a file that does not exist is no error.
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) std::filesystem::remove(path + suffix);
  return path;
}

// ---- a finished level --------------------------------------------------------------------

TEST(Progress, AFinishedLevelIsStoredAndTheNextRunsMapShowsIt) {
  // Made once and passed to both runs. Another FreshStore call between them would erase what the
  // first run saved.
  const std::string store = " --store " + Quote(FreshStore("progress.sqlite"));
  GameRun level = Play("finish", "--scene 'Level 1-1' --seconds 25 --input " + Quote(Solution("Level 1-1")) + store);
  ASSERT_EQ(level.status, 0) << level.err;
  ASSERT_EQ(Status(level.dump), "GameFinish");
  EXPECT_TRUE(Shown(level.dump, "/UI/GUIDialogGameFinish"));
  // The stars the level itself counted, so the checks below compare the store and the map with the
  // game's own result; that the count is 3 is checked separately.
  const int stars = Component(level.dump, "/GameLevelManager", "GameLevelManager")["_numberStarCurrent"].get<int>();
  const Json& saved = level.dump["store"];
  // The key has to be there before it is read: operator[] on a const Json does not add a missing
  // key, and reading one is undefined.
  ASSERT_TRUE(saved.contains("Level 1-1"));
  EXPECT_EQ(saved["Level 1-1"], stars);
  ASSERT_TRUE(saved.contains("Level 1-2")) << "the next level was not unlocked";
  // Stored as 0, which means open with no stars yet; a locked level has no entry.
  EXPECT_EQ(saved["Level 1-2"], 0);
  EXPECT_FALSE(saved.contains("City_2")) << "a level before the city's last unlocked the next city";

  GameRun map = Play("map", "--scene 'Menu Game' --seconds 1 --input " + Quote(Data("open_city_1.txt")) + store);
  ASSERT_EQ(map.status, 0) << map.err;
  ASSERT_TRUE(Shown(map.dump, kBoard1));
  ExpectLevelButton(map.dump, "Level 1-1", stars);
  ExpectLevelButton(map.dump, "Level 1-2", 0);
  // The solution takes every star and coin; both come back with the next start.
  EXPECT_EQ(stars, 3);
  ASSERT_TRUE(saved.contains("gold"));
  EXPECT_GT(saved["gold"].get<int>(), 0);
  EXPECT_EQ(map.dump["store"]["gold"], saved["gold"]);
  EXPECT_EQ(Text(map.dump, kGoldLabel), std::to_string(saved["gold"].get<int>()));
}

// The city's last level opens the next city without paying for it.
TEST(Progress, FinishingTheCitysLastLevelOpensCityTwoOnTheMap) {
  const std::string store = " --store " + Quote(FreshStore("city.sqlite"));
  // City 1 ends with its boss.
  GameRun level = Play("last", "--scene 'Level 1-4' --seconds 240 --input " + Quote(Solution("Level 1-4")) + store);
  ASSERT_EQ(level.status, 0) << level.err;
  ASSERT_EQ(Status(level.dump), "GameFinish");
  // The fallback of 0 turns a missing entry into a plain failed comparison.
  EXPECT_EQ(level.dump["store"].value("City_2", 0), 1);
  // The amount is summed from the scene file, so it follows edits to the level's coins. It is a
  // lower bound, not an exact total.
  EXPECT_GE(level.dump["store"].value("gold", 0), GoldInLevel("level_1_4.json")) << "the level's coins and the boss's reward";
  EXPECT_TRUE(Shown(level.dump, "/UI/GUIDialogGameFinish"));
  EXPECT_FALSE(Shown(level.dump, "/UI/GUIDialogGameFinish/Panel/Next")) << "a next level offered after the city's last";

  GameRun map = Play("city2", MenuWithCityTwoLevel() + " --seconds 1 --input " + Quote(Data("open_city_2.txt")) + store);
  ASSERT_EQ(map.status, 0) << map.err;
  EXPECT_FALSE(Shown(map.dump, "/Canvas/WorldMap/MapArea/City_2/Lock"));
  EXPECT_FALSE(Shown(map.dump, "/Canvas/WorldMap/MapArea/City_2/Price"));
  EXPECT_FALSE(Shown(map.dump, kBuyDialog));
  EXPECT_TRUE(Shown(map.dump, "/Canvas/WorldMap/Board_2"));
  // The path is written out because LevelButton builds paths on board 1.
  EXPECT_TRUE(Component(map.dump, "/Canvas/WorldMap/Board_2/Level_Level_1-2", "LevelInCity")["_isUnlook"].get<bool>());
}

struct MapCase {
  const char* what;
  // Option text put into the command line as it is, so names with spaces carry their own quotes.
  const char* storeSet;
  // Expected values for ExpectLevelButton: kLocked, or the number of stars on an open level.
  int stars11, stars12, stars13;
};

TEST(Progress, TheBoardShowsTheStoredStarsAndLocks) {
  // Stars on 1-1 alone do not open 1-2 here: the board goes by the entry of the level itself, and
  // that entry is written when the level before it is finished in play.
  const MapCase cases[] = {
      {"fresh install", "", 0, kLocked, kLocked},
      {"one star on the first", "--store-set 'Level 1-1=1'", 1, kLocked, kLocked},
      {"two played", "--store-set 'Level 1-1=3' --store-set 'Level 1-2=2'", 3, 2, kLocked},
      {"all three played", "--store-set 'Level 1-1=3' --store-set 'Level 1-2=2' --store-set 'Level 1-3=1'", 3, 2, 1},
      {"a value out of range leaves the button as made", "--store-set 'Level 1-2=4'", 0, kLocked, kLocked},
  };
  for (const MapCase& tc : cases) {
    SCOPED_TRACE(tc.what);
    GameRun r = Play("board", std::string("--scene 'Menu Game' --seconds 1 --input ") +
                                  Quote(Data("open_city_1.txt")) + " " + tc.storeSet);
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_TRUE(Shown(r.dump, kBoard1));
    ExpectLevelButton(r.dump, "Level 1-1", tc.stars11);
    ExpectLevelButton(r.dump, "Level 1-2", tc.stars12);
    ExpectLevelButton(r.dump, "Level 1-3", tc.stars13);
  }
}

// ---- buying a city -----------------------------------------------------------------------

struct BuyCase {
  int gold;
  bool bought;
  int goldAfter;
};

TEST(Progress, CityTwoIsBoughtWithEnoughGoldAndRefusedWithout) {
  // The price is 1000, and the cases stand on both sides of it: 5000 leaves 4000, exactly 1000
  // still buys and leaves 0, and 999 is refused and stays 999.
  const BuyCase cases[] = {{5000, true, 4000}, {1000, true, 0}, {999, false, 999}, {0, false, 0}};
  for (const BuyCase& tc : cases) {
    SCOPED_TRACE("gold " + std::to_string(tc.gold));
    // Made anew for every case: a City_2 entry left by a purchase would make the refused cases see
    // an open city.
    const std::string store = " --store " + Quote(FreshStore("buy.sqlite"));
    GameRun r = Play("buy", MenuWithCityTwoLevel() + " --seconds 1.5 --input " + Quote(Data("buy_city_2.txt")) +
                                " --store-set gold=" + std::to_string(tc.gold) + store);
    ASSERT_EQ(r.status, 0) << r.err;
    const Json& saved = r.dump["store"];
    // The contains check comes first so that a refused purchase, which leaves no entry, does not
    // read a missing key.
    EXPECT_EQ(saved.contains("City_2") && saved["City_2"] == 1, tc.bought);
    // The payment is on disk with the unlock, without waiting for a save at quit.
    EXPECT_EQ(saved["gold"], tc.goldAfter);
    EXPECT_EQ(Text(r.dump, kGoldLabel), std::to_string(tc.goldAfter));
    EXPECT_EQ(Shown(r.dump, "/Canvas/WorldMap/MapArea/City_2/Lock"), !tc.bought);
    // A purchase closes the dialog; a refusal leaves it open with the shortage message over it.
    EXPECT_EQ(Shown(r.dump, kBuyDialog), !tc.bought);
    EXPECT_EQ(Shown(r.dump, std::string(kBuyDialog) + "/Shortage"), !tc.bought);
    EXPECT_EQ(Shown(r.dump, "/Canvas/WorldMap/Board_2"), tc.bought) << "the second press on the city";
    if (!tc.bought) {
      EXPECT_EQ(Text(r.dump, std::string(kBuyDialog) + "/Question"), "Do you unlock it?\nCity_2");
      EXPECT_EQ(Text(r.dump, std::string(kBuyDialog) + "/Shortage/Message"), "You do not have enough 1000 gold!");
    }

    // No --store-set this time, so the gold and the lock shown come from what the first run left
    // in the store.
    GameRun next = Play("buy_next", MenuWithCityTwoLevel() + " --seconds 1 --input " + Quote(Data("open_map.txt")) + store);
    ASSERT_EQ(next.status, 0) << next.err;
    EXPECT_EQ(Shown(next.dump, "/Canvas/WorldMap/MapArea/City_2/Lock"), !tc.bought);
    EXPECT_EQ(Text(next.dump, kGoldLabel), std::to_string(tc.goldAfter));
  }
}

// City 6 with no level yet (its board emptied). Pressed with gold enough, then "yes" pressed
// where the dialog's button would be, it is neither sold nor opened.
TEST(Progress, ACityComingSoonIsNotSold) {
  const std::string menu = WriteMenuWithEmptyBoards(Tmp("menu_city_6_soon.json"), {6});
  GameRun r = Play("soon", "--scene-file " + Quote(menu) + " --seconds 1.5 --input " + Quote(Data("buy_city_6.txt")) +
                               " --store-set gold=5000");
  ASSERT_EQ(r.status, 0) << r.err;
  const Json& saved = r.dump["store"];
  EXPECT_FALSE(saved.contains("City_6"));
  // Still the full 5000, so nothing was taken without the city being opened.
  EXPECT_EQ(saved.value("gold", 0), 5000);
  EXPECT_EQ(Text(r.dump, kGoldLabel), "5000");
  EXPECT_FALSE(Shown(r.dump, kBuyDialog));
  EXPECT_FALSE(Shown(r.dump, "/Canvas/WorldMap/Board_6"));
  EXPECT_TRUE(Shown(r.dump, "/Canvas/WorldMap/MapArea/City_6/Lock"));
  EXPECT_TRUE(Shown(r.dump, "/Canvas/WorldMap/MapArea/City_6/ComingSoon"));
  EXPECT_FALSE(Shown(r.dump, "/Canvas/WorldMap/MapArea/City_6/Price"));
  EXPECT_TRUE(Component(r.dump, "/Canvas/WorldMap/MapArea/City_6", "City_Selection_Map")["_isComingSoon"].get<bool>());
}

// ---- reset -------------------------------------------------------------------------------

struct ResetCase {
  const char* script;
  // Whether the script's answer wipes the progress; the expected values below are chosen by it.
  bool erased;
};

TEST(Progress, ResetConfirmedErasesTheProgressAndRefusedKeepsIt) {
  // Each value differs from what the checks expect after a reset, so an entry that was not erased
  // shows up: gold 300 against 0, Level 1-2 at 1 against kLocked.
  const std::string progress =
      " --store-set gold=300 --store-set bullet=12 --store-set 'Level 1-1=3' --store-set 'Level 1-2=1'"
      " --store-set City_2=1";
  const ResetCase cases[] = {{"reset_yes.txt", true}, {"reset_no.txt", false}};
  for (const ResetCase& tc : cases) {
    SCOPED_TRACE(tc.script);
    // City 2 holds a level until the reset rebuilds the shipped menu, whose city 2 is locked too.
    GameRun r = Play("reset", MenuWithCityTwoLevel() + " --seconds 1.6 --input " + Quote(Data(tc.script)) + progress);
    ASSERT_EQ(r.status, 0) << r.err;
    // A reset rebuilds the menu.
    EXPECT_EQ(r.Scenes().size(), tc.erased ? 2u : 1u);
    const Json& saved = r.dump["store"];
    // A missing entry and a stored 0 both count as erased here.
    EXPECT_EQ(saved.value("gold", 0), tc.erased ? 0 : 300);
    EXPECT_EQ(saved.value("bullet", 0), tc.erased ? 0 : 12);
    // With kLocked as the fallback, an erased level must have no entry; a stored 0 would mean it
    // is still open.
    EXPECT_EQ(saved.value("Level 1-2", kLocked), tc.erased ? kLocked : 1);
    EXPECT_EQ(saved.value("City_2", 0), tc.erased ? 0 : 1);
    // The start marks of the rebuilt map are written again.
    EXPECT_EQ(saved.value("Level 1-1", kLocked), tc.erased ? 0 : 3);
    // Expected after either answer, though the options above never set it.
    EXPECT_EQ(saved.value("City_1", 0), 1);

    // Either answer closes the question.
    EXPECT_FALSE(Shown(r.dump, "/Canvas/ResetConfirm"));
    EXPECT_EQ(Text(r.dump, kGoldLabel), tc.erased ? "0" : "300");
    EXPECT_EQ(Shown(r.dump, "/Canvas/WorldMap/MapArea/City_2/Lock"), tc.erased);
    ExpectLevelButton(r.dump, "Level 1-1", tc.erased ? 0 : 3);
    ExpectLevelButton(r.dump, "Level 1-2", tc.erased ? kLocked : 1);
  }
}

}  // namespace
}  // namespace flow
