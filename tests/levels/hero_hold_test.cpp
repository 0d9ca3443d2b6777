// Heroes on the real terrain of Level 1-1 when the player lets go: an idle hero stays where it
// stands on each slope, the red hero keeps its hover height for a minute (from the start and
// after a revival), and a finger kept on the right button through a death or a pause moves
// the hero that plays on.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

#include "platform/core/json.h"
#include "support/game_run.h"

namespace {

using namespace gametest;

std::string Data(const std::string& name) { return std::string(HEROTRIO_TEST_DATA) + "/" + name; }
std::string HeroPath(const std::string& hero) { return "/PlayerManager/Hero" + hero; }
double Y(const Json& dump, const std::string& path) { return Object(dump, path)["position"][1].get<double>(); }
const Json& Roster(const Json& dump) { return Component(dump, "/PlayerManager", "PlayerManager"); }

// Level 1-1 with another starting hero and start point, written where the test keeps its files.
std::string LevelOneOneFrom(const std::string& hero, double x, double y, const std::string& tag) {
  Json level = Json::parse(Slurp(std::string(HEROTRIO_ASSETS) + "/scenes/level_1_1.json"));
  for (Json& o : level["objects"]) {
    if (o["name"] == "GameLevelManager") {
      for (Json& c : o["components"]) {
        if (c["type"] == "GameLevelManager") c["_heroStartGame"] = hero;
      }
    }
    if (o["name"] == "PlayerManager") {
      for (Json& child : o["children"]) {
        if (child["name"] == "PointStart") child["position"] = Json::array({x, y});
      }
    }
  }
  std::string file = Tmp("scene_" + tag + ".json");
  std::ofstream(file) << level.dump();
  return file;
}

// ---- slopes ------------------------------------------------------------------------------

struct SlopeCase {
  const char* hero;
  const char* slope;
  double x, surface;  // a point of the slope
};

// The half slope after the start, the full slope down from the plateau, the half slope up to
// the flag. Each hero starts a little above the point, drops onto it and is left alone.
const SlopeCase kSlopes[] = {
    {"Red", "first half slope", 11, 0.5},   {"Red", "full slope", 34, 1},   {"Red", "last half slope", 51, 0.5},
    {"Blue", "first half slope", 11, 0.5},  {"Blue", "full slope", 34, 1},  {"Blue", "last half slope", 51, 0.5},
    {"Green", "first half slope", 11, 0.5}, {"Green", "full slope", 34, 1}, {"Green", "last half slope", 51, 0.5},
};

TEST(HeroesLeftAlone, AnIdleHeroStaysWhereItStandsOnEachSlope) {
  for (const SlopeCase& tc : kSlopes) {
    SCOPED_TRACE(std::string(tc.hero) + " on the " + tc.slope);
    std::string scene = LevelOneOneFrom(tc.hero, tc.x, tc.surface + 0.7, "slope");
    GameRun r = Play("slope", "--scene-file " + Quote(scene) + " --seconds 8 --dump-at 2.5,7.5");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string path = HeroPath(tc.hero);
    Json landed = r.DumpAt(2.5), later = r.DumpAt(7.5);
    ASSERT_EQ(Roster(landed)["_stypeHeroCurrent"], tc.hero);
    EXPECT_EQ(Component(later, path, "CharacterHero" + std::string(tc.hero))["_playerStatus"], "Idle");
    // Where it dropped (a slide before the first look would show here) ...
    EXPECT_NEAR(X(landed, path), tc.x, 0.1);
    // ... and where it stays for five seconds.
    EXPECT_NEAR(X(later, path), X(landed, path), 0.05);
    EXPECT_NEAR(Y(later, path), Y(landed, path), 0.05);
  }
}

// ---- the red hero's hover ------------------------------------------------------------------

// The capsule's bottom lies 0.29 below the red hero's position; it hovers 0.5 over the ground.
constexpr double kRedBottom = 0.29;
constexpr double kHover = 0.5;

TEST(HeroesLeftAlone, TheIdleRedHeroHoldsItsHoverHeightForAMinute) {
  GameRun r = Play("hover", "--scene \"Level 1-1\" --seconds 64 --dump-at 4,34,64");
  ASSERT_EQ(r.status, 0) << r.err;
  const double ground = 0;  // the start flat
  const double first = Y(r.DumpAt(4), HeroPath("Red"));
  EXPECT_GT(first - kRedBottom - ground, kHover - 0.05);
  for (double t : {34.0, 64.0}) {
    EXPECT_NEAR(Y(r.DumpAt(t), HeroPath("Red")), first, 0.05) << "at " << t << " s";
  }
}

// The blue hero starts and walks into the first pit past the first post; the roster's coin
// toss decides who comes in, so the seeds are tried until it is the red hero.
TEST(HeroesLeftAlone, TheRedHeroRevivedHoldsItsHoverHeightForAMinute) {
  std::string scene = LevelOneOneFrom("Blue", 5.5, 1.0, "revival");
  const std::string args = "--scene-file " + Quote(scene) + " --input " + Quote(Data("hold_blue_into_pit.txt"));
  for (int seed = 1; seed <= 12; ++seed) {
    GameRun probe = Play("revival_probe", args + " --seed " + std::to_string(seed) + " --seconds 8");
    ASSERT_EQ(probe.status, 0) << probe.err;
    const double died = probe.StatusTime("Result");
    ASSERT_GT(died, 0) << "the blue hero never died";
    if (Roster(probe.dump)["_stypeHeroCurrent"] != "Red") continue;
    const double start = died + 3, end = start + 60;
    GameRun r = Play("revival", args + " --seed " + std::to_string(seed) + " --seconds " + Fixed(end + 0.1) +
                                    " --dump-at " + Fixed(start) + "," + Fixed(end));
    ASSERT_EQ(r.status, 0) << r.err;
    Json revived = r.DumpAt(start), later = r.DumpAt(end);
    ASSERT_EQ(Roster(revived)["_stypeHeroCurrent"], "Red");
    const double ground = 1;  // under the first post
    EXPECT_GT(Y(revived, HeroPath("Red")) - kRedBottom - ground, kHover - 0.05);
    EXPECT_NEAR(Y(later, HeroPath("Red")), Y(revived, HeroPath("Red")), 0.05);
    return;
  }
  FAIL() << "no seed brought the red hero back";
}

// ---- a held direction --------------------------------------------------------------------

// The red hero sinks into the first pit with right pressed again over it; the finger stays
// there through the death, and the hero revived at the first post walks on with it.
TEST(HeroesLeftAlone, RightHeldThroughADeathMovesTheRevivedHero) {
  const std::string args = "--scene \"Level 1-1\" --input " + Quote(Data("hold_right_through_death.txt"));
  GameRun probe = Play("held_probe", args + " --seconds 9");
  ASSERT_EQ(probe.status, 0) << probe.err;
  const double died = probe.StatusTime("Result");
  ASSERT_GT(died, 6.5) << "the red hero died before right was pressed again";
  GameRun r = Play("held", args + " --seconds " + Fixed(died + 2.1) + " --dump-at " + Fixed(died + 2));
  ASSERT_EQ(r.status, 0) << r.err;
  Json next = r.DumpAt(died + 2);
  EXPECT_EQ(Status(next), "Playing");
  const std::string current = Roster(next)["_stypeHeroCurrent"].get<std::string>();
  ASSERT_TRUE(current == "Blue" || current == "Green") << current;
  const double post = Object(next, "/CheckPoints/Revival 1")["position"][0].get<double>();
  EXPECT_GT(X(next, HeroPath(current)), post + 1.0) << current << " stands where it came in";
}

// The pause dialog hides the touch pad under the finger; once play resumes the finger holds
// the right button again and the red hero glides on without a new touch.
TEST(HeroesLeftAlone, RightHeldThroughAPauseMovesTheHeroOnceResumed) {
  GameRun r = Play("paused", "--scene \"Level 1-1\" --seconds 5 --dump-at 2.5,3.5,4.5 --input " +
                                 Quote(Data("hold_right_through_pause.txt")));
  ASSERT_EQ(r.status, 0) << r.err;
  Json paused = r.DumpAt(2.5), resumed = r.DumpAt(3.5), later = r.DumpAt(4.5);
  EXPECT_EQ(Status(paused), "Pause");
  EXPECT_EQ(Status(later), "Playing");
  EXPECT_GT(X(later, HeroPath("Red")), X(resumed, HeroPath("Red")) + 1.0);
}

}  // namespace
