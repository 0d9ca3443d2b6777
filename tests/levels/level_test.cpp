// The levels played by scripts through the real game binary: every level finishes with its own
// solution (started on its own, in its recorded end state, and from the world map), each hero
// can finish the city 1 levels alone, and the roster's switches, deaths and game over work on
// real terrain.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "golden.h"
#include "platform/core/json.h"
#include "support/game_run.h"

namespace {

using namespace gametest;

std::string Data(const std::string& name) { return std::string(HEROTRIO_TEST_DATA) + "/" + name; }
std::string Level(const std::string& scene) { return "--scene " + Quote(scene); }

const Json& Roster(const Json& dump) { return Component(dump, "/PlayerManager", "PlayerManager"); }
std::string HeroPath(const std::string& hero) { return "/PlayerManager/Hero" + hero; }
bool Active(const Json& dump, const std::string& path) { return Object(dump, path)["active"].get<bool>(); }
double Y(const Json& dump, const std::string& path) { return Object(dump, path)["position"][1].get<double>(); }

// ---- solutions --------------------------------------------------------------------------

struct SolutionCase {
  std::string scene;
  int city;
  std::vector<std::string> earlier;  // the levels of its city before it
  std::string unlockKey;             // what finishing it unlocks: the city's next level, or the next city
  int unlockValue;
};

// Every "Level C-L" of the project that ships a solution. A city's levels are its scenes in
// the order of L, as the world map's boards list them; the last one opens the next city.
std::vector<SolutionCase> Solutions() {
  static const std::regex name(R"(Level (\d+)-(\d+))");
  const Json project = Json::parse(Slurp(std::string(HEROTRIO_ASSETS) + "/project.json"));
  std::map<int, std::map<int, std::string>> cities;
  for (const auto& [scene, file] : project["scenes"].items()) {
    std::smatch m;
    if (std::regex_match(scene, m, name)) cities[std::stoi(m[1])][std::stoi(m[2])] = scene;
  }
  std::vector<SolutionCase> out;
  for (const auto& [city, levels] : cities) {
    std::vector<std::string> earlier;
    for (auto it = levels.begin(); it != levels.end(); ++it) {
      auto next = std::next(it);
      SolutionCase tc{it->second, city, earlier, "", 0};
      if (next != levels.end()) {
        tc.unlockKey = next->second;
      } else {
        tc.unlockKey = "City_" + std::to_string(city + 1);
        tc.unlockValue = 1;
      }
      if (std::filesystem::exists(Solution(tc.scene))) out.push_back(tc);
      earlier.push_back(it->second);
    }
  }
  return out;
}

// The store of a player who bought the level's city and finished the levels before it: a
// level's key in the store is what unlocks it (its value is its stars).
std::string StoreFor(const SolutionCase& tc) {
  std::string store;
  if (tc.city > 1) store += " --store-set City_" + std::to_string(tc.city) + "=1";
  for (const std::string& level : tc.earlier) store += " --store-set " + Quote(level + "=0");
  return store + " --store-set " + Quote(tc.scene + "=0");
}

void ExpectFinished(const GameRun& r, const SolutionCase& tc) {
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Status(r.dump), "GameFinish");
  int stars = Component(r.dump, "/GameLevelManager", "GameLevelManager")["_numberStarCurrent"].get<int>();
  ASSERT_TRUE(r.dump["store"].contains(tc.scene));
  EXPECT_EQ(r.dump["store"][tc.scene], stars);
  ASSERT_TRUE(r.dump["store"].contains(tc.unlockKey));
  EXPECT_EQ(r.dump["store"][tc.unlockKey], tc.unlockValue);
  EXPECT_TRUE(Active(r.dump, "/UI/GUIDialogGameFinish"));
}

// Failures name the level, not the bytes of the case.
void PrintTo(const SolutionCase& tc, std::ostream* os) { *os << tc.scene; }

class LevelSolution : public ::testing::TestWithParam<SolutionCase> {};

std::string CaseName(const ::testing::TestParamInfo<SolutionCase>& info) {
  std::string name = info.param.scene;
  for (char& c : name) {
    if (c == ' ' || c == '-') c = '_';
  }
  return name;
}

// One run serves two checks: the solution finishes the level started on its own (its city
// bought), and the level ends in the state recorded in golden.txt.
TEST_P(LevelSolution, FinishesStartedOnItsOwnInItsRecordedState) {
  const SolutionCase& tc = GetParam();
  golden::Line line = golden::For(tc.scene);
  std::string store = tc.city > 1 ? " --store-set City_" + std::to_string(tc.city) + "=1" : "";
  GameRun r = Play("solution", Level(tc.scene) + " --seconds " + Fixed(golden::kSeconds) + " --seed " +
                                   std::to_string(line.seed) + " --input " + Quote(Solution(tc.scene)) + store);
  ExpectFinished(r, tc);
  const std::string hash = golden::HashOf(Slurp(r.dumpFile));
  if (golden::Updating()) {
    line.hash = hash;
    golden::Record(line);
  } else if (line.hash.empty()) {
    ADD_FAILURE() << "\"" << tc.scene << "\" has a solution but no line in tests/levels/data/golden.txt: run "
                  << "tools/update_golden.sh and check the new line in";
  } else if (hash != line.hash) {
    ADD_FAILURE() << "\"" << tc.scene << "\" (seed " << line.seed << ") no longer ends in its recorded state: its "
                  << "dump hashes to " << hash << ", golden.txt holds " << line.hash << ". The dump is " << r.dumpFile
                  << ". If behaviour was changed on purpose, run tools/update_golden.sh; otherwise find what changed.";
  }
}

// The finish dialog's next button leads from the first level of the city to the second (once
// the interstitial that comes with the dialog is closed).
TEST(LevelSolutions, NextAfterLevelOneOneLoadsLevelOneTwo) {
  std::string solution = Slurp(Solution("Level 1-1"));
  GameRun probe = Play("next_probe", Level("Level 1-1") + " --seconds 40 --input " + Quote(Solution("Level 1-1")));
  double finished = probe.StatusTime("GameFinish");
  ASSERT_GT(finished, 0);
  std::string scriptFile = Tmp("next_script.txt");
  std::ofstream(scriptFile) << solution << "\n"
                            << Fixed(finished + 2) << " tap ad-close\n"
                            << Fixed(finished + 2.5) << " tap next\n";
  GameRun r = Play("next", Level("Level 1-1") + " --seconds " + Fixed(finished + 4.5) + " --input " + scriptFile);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.dump["scene"], "Level 1-2");
  EXPECT_EQ(Status(r.dump), "Playing");
  EXPECT_EQ(Roster(r.dump)["_stypeHeroCurrent"], "Red");
}

// The world map's route: the menu's own singletons carry the city's level list into the level.
TEST_P(LevelSolution, FinishesEnteredFromTheWorldMap) {
  const SolutionCase& tc = GetParam();
  GameRun direct = Play("direct", Level("Level 1-1") + " --seconds 1.5");
  const double directStart = direct.StatusTime("Playing");
  ASSERT_GT(directStart, 0);
  // The solution in a section of its own, which starts when the level enters play: its times
  // count from the level's own start.
  std::ostringstream script;
  script << "0.5 tap play\n1.5 tap city-" << tc.city << "\n2.5 tap level-" << tc.scene << "\n0 from Playing\n";
  std::istringstream solution(Slurp(Solution(tc.scene)));
  for (std::string line; std::getline(solution, line);) {
    std::istringstream words(line);
    double t;
    if (!(words >> t)) continue;
    std::string rest;
    std::getline(words, rest);
    script << Fixed(std::max(0.0, t - directStart)) << rest << "\n";
  }
  const std::string scriptFile = Tmp("route_script.txt");
  std::ofstream(scriptFile) << script.str();
  // Later levels are locked on a fresh store: unlock them as finishing the ones before would.
  GameRun r = Play("route", "--seconds 250 --input " + scriptFile + StoreFor(tc));
  ExpectFinished(r, tc);
  EXPECT_EQ(r.dump["scene"], tc.scene);
  EXPECT_EQ(r.Scenes(), (std::vector<std::string>{"Menu Game", "Scenes Loading Level", tc.scene}));
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelSolution, ::testing::ValuesIn(Solutions()), CaseName);

// ---- one hero alone ----------------------------------------------------------------------

struct AloneCase {
  const char* scene;
  const char* hero;
  std::string script;
};

// Levels 1-1 and 1-2 can be finished by any one of the heroes; the level starts with the red
// hero, so its run is the level's solution. Level 1-3 wants a jump of blue's or a glide of red's
// over its wide pit (docs/design-notes.md): blue alone finishes it.
TEST(LevelsAlone, EachHeroAloneReachesTheFinishLine) {
  const AloneCase cases[] = {
      {"Level 1-1", "Red", Solution("Level 1-1")},   {"Level 1-1", "Blue", Data("l11_blue.txt")},
      {"Level 1-1", "Green", Data("l11_green.txt")}, {"Level 1-2", "Red", Solution("Level 1-2")},
      {"Level 1-2", "Blue", Data("l12_blue.txt")},   {"Level 1-2", "Green", Data("l12_green.txt")},
      {"Level 1-3", "Blue", Data("l13_blue.txt")},
  };
  for (const AloneCase& tc : cases) {
    SCOPED_TRACE(std::string(tc.scene) + ", " + tc.hero);
    GameRun r = Play("alone", Level(tc.scene) + " --seconds 110 --input " + Quote(tc.script));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Status(r.dump), "GameFinish");
    const Json& roster = Roster(r.dump);
    EXPECT_EQ(roster["_stypeHeroCurrent"], tc.hero);
    EXPECT_TRUE(roster["_lifeHeroRed"].get<bool>() && roster["_lifeHeroBlue"].get<bool>() &&
                roster["_lifeHeroGreen"].get<bool>())
        << "a hero died on the way";
    for (const char* other : {"Red", "Blue", "Green"}) {
      EXPECT_EQ(Active(r.dump, HeroPath(other)), std::string(other) == tc.hero) << other;
    }
  }
}

// ---- Level 1-3: the city's last level uses everything there is to pick up ------------------

// Its solution takes every pickup, opens the three crates (one by a shot, two by green's push), and
// each power-up starts on the hero that runs through it; the magnet's coins are out of reach
// without it, so their being taken shows the magnet pulled them.
TEST(LevelOneThree, TheSolutionTakesEveryPickupAndOpensEveryCrate) {
  GameRun r = Play("l13", Level("Level 1-3") + " --seconds 150 --input " + Quote(Solution("Level 1-3")));
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(Status(r.dump), "GameFinish");
  for (const Json& o : r.dump["objects"]) {
    const std::string path = o["path"].get<std::string>();
    if (path.rfind("/Pickups/", 0) == 0) {
      EXPECT_FALSE(o["active"].get<bool>()) << path << " left in the level";
    }
    if (path == "/Crates/Crate 1" || path == "/Crates/Crate 2" || path == "/Crates/Crate 3") {
      const bool closed = Component(r.dump, path, "BoxCollider2D")["enabled"].get<bool>();
      EXPECT_FALSE(closed) << path << " not opened";
    }
  }
  for (const char* started : {"_eventStartEnergy", "_eventStartMagnet", "_eventStartShield", "_eventStartPower"}) {
    int fired = 0;
    for (const Json& j : r.trace) fired += j["kind"] == "event" && j["event"] == started;
    EXPECT_GE(fired, 1) << started;
  }
}

// ---- Level 1-1: switches, deaths, game over -----------------------------------------------

// The red hero jumps, and the blue one takes over in the air where the red one was called off.
TEST(LevelOneOne, SwitchInMidAirBringsTheNextHeroInWhereTheLastOneWas) {
  GameRun r = Play("midair", Level("Level 1-1") + " --seconds 4 --dump-at 2.1,2.55,3.5 --input " +
                                 Quote(Data("l11_switch_midair.txt")));
  ASSERT_EQ(r.status, 0) << r.err;
  Json before = r.DumpAt(2.1);
  EXPECT_EQ(Roster(before)["_stypeHeroCurrent"], "Red");
  EXPECT_GT(Y(before, HeroPath("Red")), 1.3) << "the red hero is not in the air when the switch is pressed";

  Json entered = r.DumpAt(2.55);
  EXPECT_EQ(Roster(entered)["_stypeHeroCurrent"], "Blue");
  EXPECT_FALSE(Active(entered, HeroPath("Red")));
  ASSERT_TRUE(Active(entered, HeroPath("Blue")));
  const Json& switchPoint = Roster(entered)["_localtionChangeHero"];
  EXPECT_NEAR(switchPoint[0].get<double>(), X(before, HeroPath("Red")), 0.5);
  EXPECT_NEAR(switchPoint[1].get<double>(), Y(before, HeroPath("Red")), 0.5);
  EXPECT_NEAR(X(entered, HeroPath("Blue")), switchPoint[0].get<double>(), 0.3);
  EXPECT_GT(Y(entered, HeroPath("Blue")), 1.3) << "the blue hero did not enter in the air";

  // It lands and walks on with the direction still held.
  Json later = r.DumpAt(3.5);
  EXPECT_EQ(Status(later), "Playing");
  EXPECT_EQ(Component(later, HeroPath("Blue"), "CharacterHeroBlue")["_playerStatus"], "Move");
  EXPECT_GT(X(later, HeroPath("Blue")), X(entered, HeroPath("Blue")) + 1.0);
}

// Hero buttons pressed while a hero is still appearing (at the level start, or revived after a
// death) are held back until it has appeared: the hero on screen plays on with the held direction.
TEST(LevelOneOne, SwitchPressedDuringAnAppearIsIgnored) {
  struct Case {
    const char* script;
    double entryX;  // where the hero on screen came in
  };
  const Case cases[] = {{"l11_switch_during_appear.txt", 5.5}, {"l11_switch_during_revival.txt", 14.5}};
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.script);
    GameRun r = Play("during_appear", Level("Level 1-1") + " --seconds 9.5 --input " + Quote(Data(tc.script)));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Status(r.dump), "Playing");
    std::string current = Roster(r.dump)["_stypeHeroCurrent"].get<std::string>();
    ASSERT_NE(current, "Null");
    EXPECT_TRUE(Active(r.dump, HeroPath(current)));
    EXPECT_NE(Component(r.dump, HeroPath(current), "Animator")["state"], "Disappear");
    EXPECT_GT(X(r.dump, HeroPath(current)), tc.entryX + 1.5) << current << " does not move";
  }
}

// A hero lost in a pit: the roster waits 1 s in Result, then the next hero enters at the last
// revival point taken.
TEST(LevelOneOne, HeroFallingIntoAPitDiesAndTheNextEntersAtTheRevivalPoint) {
  std::string args = Level("Level 1-1") + " --input " + Quote(Data("l11_pit_red.txt"));
  GameRun probe = Play("pit_probe", args + " --seconds 12");
  ASSERT_EQ(probe.status, 0) << probe.err;
  double died = probe.StatusTime("Result");
  ASSERT_GT(died, 0) << "the red hero never died";
  std::string justAfter = Fixed(died + 0.5), revived = Fixed(died + 1.2);
  GameRun r = Play("pit", args + " --seconds " + Fixed(died + 1.5) + " --dump-at " + justAfter + "," + revived);
  ASSERT_EQ(r.status, 0) << r.err;
  Json dead = r.DumpAt(died + 0.5);
  EXPECT_EQ(Status(dead), "Result");
  EXPECT_FALSE(Roster(dead)["_lifeHeroRed"].get<bool>());
  EXPECT_EQ(Object(dead, HeroPath("Red"))["layer"], "Ignore Player");
  EXPECT_LT(Y(dead, HeroPath("Red")), -1.0) << "the red hero did not die down in the pit";

  Json next = r.DumpAt(died + 1.2);
  EXPECT_EQ(Status(next), "Playing");
  std::string current = Roster(next)["_stypeHeroCurrent"].get<std::string>();
  ASSERT_TRUE(current == "Blue" || current == "Green") << current;
  EXPECT_FALSE(Active(next, HeroPath("Red")));
  EXPECT_TRUE(Active(next, HeroPath(current)));
  // The first post was passed on the way: its zone is gone and its position is the revival point.
  const Json& revival = Object(next, "/CheckPoints/Revival 1");
  EXPECT_FALSE(revival["active"].get<bool>());
  EXPECT_NEAR(Roster(next)["_localtionRevival"][0].get<double>(), revival["position"][0].get<double>(), 1e-3);
  EXPECT_NEAR(X(next, HeroPath(current)), revival["position"][0].get<double>(), 0.3);
  EXPECT_NEAR(Y(next, HeroPath(current)), revival["position"][1].get<double>(), 0.8);
}

TEST(LevelOneOne, AllThreeHeroesLostGivesTheGameOverDialog) {
  std::string args = Level("Level 1-1") + " --input " + Quote(Data("l11_all_lost.txt"));
  GameRun r = Play("all_lost", args + " --seconds 30");
  ASSERT_EQ(r.status, 0) << r.err;
  double over = r.StatusTime("GameOver");
  ASSERT_GT(over, 0) << "the game never ended";
  EXPECT_EQ(Status(r.dump), "GameOver");
  const Json& roster = Roster(r.dump);
  EXPECT_FALSE(roster["_lifeHeroRed"].get<bool>() || roster["_lifeHeroBlue"].get<bool>() ||
               roster["_lifeHeroGreen"].get<bool>());
  EXPECT_TRUE(Active(r.dump, "/UI/GUIDialogGameOver"));
  // Each death went through Result: three of them.
  int results = 0;
  for (const Json& j : r.trace) results += j["kind"] == "status" && j["to"] == "Result";
  EXPECT_EQ(results, 3);
  EXPECT_FALSE(r.dump["store"].contains("Level 1-2")) << "a lost level unlocked the next one";
}

}  // namespace
