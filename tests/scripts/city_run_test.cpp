// The whole first city in one run of the real binary, as a player goes through it: menu, world
// map, the three levels by their solutions with an interstitial after each, home, and the next city
// unlocked on the map, where it shows as coming soon while it holds no level. Each stage's timing is read from a run of the script so far, so the script
// follows the levels when their layout changes.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "game_run.h"

namespace flow {
namespace {

// An input script grown stage by stage.
class Script final {
 public:
  void Add(double t, const std::string& command) { text_ << Fixed(t) << " " << command << "\n"; }
  // A level's solution, its times moved from a level started on its own to one started at `shift`.
  void AddShifted(const std::string& file, double shift) {
    std::istringstream lines(Slurp(file));
    for (std::string line; std::getline(lines, line);) {
      std::istringstream words(line);
      double t;
      if (!(words >> t)) continue;
      std::string rest;
      std::getline(words, rest);
      text_ << Fixed(t + shift) << rest << "\n";
    }
  }
  GameRun Run(const std::string& tag, double seconds, const std::string& args) const {
    const std::string path = Tmp(tag + "_script.txt");
    std::ofstream(path) << text_.str();
    return Play(tag, "--seconds " + Fixed(seconds) + " --input " + Quote(path) + " " + args);
  }

 private:
  std::ostringstream text_;
};

// Time of the n-th (from 1) status change into `to`, or -1.
double NthStatus(const GameRun& r, const std::string& to, int n) {
  for (const Json& j : r.Kind("status")) {
    if (j["to"] == to && --n == 0) return j["time"].get<double>();
  }
  return -1;
}

TEST(CityRun, EveryLevelFromTheMenuThenCityTwoUnlocksWithoutPaying) {
  GameRun direct = Play("direct", "--scene 'Level 1-1' --seconds 1.5");
  const double ownStart = direct.StatusTime("Playing");
  ASSERT_GT(ownStart, 0);

  Script script;
  script.Add(0.5, "tap play");
  script.Add(1.0, "tap city-1");
  script.Add(1.5, "tap level-Level 1-1");
  // Each level started from the map or the last one's finish dialog, then played by its solution.
  const char* const levels[] = {"Level 1-1", "Level 1-2", "Level 1-3"};
  double end = 0;
  for (int n = 1; n <= 3; ++n) {
    const std::string level = levels[n - 1];
    SCOPED_TRACE(level);
    if (n > 1) {
      script.Add(end + 2, "tap ad-close");
      script.Add(end + 2.5, "tap next");
    }
    const double start = NthStatus(script.Run("start" + std::to_string(n), end + 5, ""), "Playing", n);
    ASSERT_GT(start, 0) << "the level never started";
    script.AddShifted(Solution(level), start - ownStart);
    end = NthStatus(script.Run("end" + std::to_string(n), start + 150, ""), "GameFinish", n);
    ASSERT_GT(end, 0) << "the level was not finished";
  }
  script.Add(end + 2, "tap ad-close");
  script.Add(end + 2.5, "tap home");
  script.Add(end + 3, "tap play");
  script.Add(end + 3.5, "tap city-2");

  GameRun r = script.Run("city", end + 4.5, "");
  ASSERT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> scenes = {"Menu Game",           "Scenes Loading Level", "Level 1-1",
                                           "Scenes Loading Level", "Level 1-2",            "Scenes Loading Level",
                                           "Level 1-3",            "Menu Game"};
  EXPECT_EQ(r.Scenes(), scenes);
  int shown = 0;
  for (const Json& j : r.Kind("ad")) shown += j["what"] == "interstitial-show" && j["detail"] == "shown";
  EXPECT_EQ(shown, 3) << "each level end shows an interstitial";

  const Json& saved = r.dump["store"];
  EXPECT_EQ(saved.value("Level 1-1", -1), 3) << "each solution takes every star";
  EXPECT_EQ(saved.value("Level 1-2", -1), 3);
  EXPECT_EQ(saved.value("Level 1-3", -1), 3);
  EXPECT_EQ(saved.value("City_2", 0), 1);
  EXPECT_FALSE(saved.contains("City_3"));
  EXPECT_GT(GoldInLevel("level_1_1.json"), 0);
  EXPECT_EQ(saved.value("gold", 0),
            GoldInLevel("level_1_1.json") + GoldInLevel("level_1_2.json") + GoldInLevel("level_1_3.json"))
      << "city 2 was paid for, or a coin was missed";
  // Pressed, it offers neither its empty board nor a sale.
  EXPECT_TRUE(Shown(r.dump, "/Canvas/WorldMap/MapArea/City_2/ComingSoon"));
  EXPECT_FALSE(Shown(r.dump, "/Canvas/WorldMap/BuyDialog"));
  EXPECT_FALSE(Shown(r.dump, "/Canvas/WorldMap/Board_2"));
}

}  // namespace
}  // namespace flow
