// Level 2-2, the trap level of city 2, played by scripts through the real game binary: its
// solution passes every trap by timing alone; a hero burned past checkpoint 2 is followed by the
// next one there, which the bounce pad throws to the high road; and a hero that stops in the
// tunnel is run over by the big circle rolling after it.

#include <gtest/gtest.h>

#include <string>

#include "level_run.h"
#include "support/game_run.h"

namespace {

using namespace gametest;
using namespace levelrun;

std::string Args(const std::string& script, double seconds) {
  return "--scene " + Quote("Level 2-2") + " --store-set City_2=1 --seconds " + Fixed(seconds) + " --input " +
         Quote(script);
}

double Y(const Json& dump, const std::string& path) { return Object(dump, path)["position"][1].get<double>(); }
double Hp(const Json& dump, const std::string& hero) {
  const std::string type = "CharacterHero" + hero.substr(hero.rfind("Hero") + 4);
  return Component(dump, hero, type)["_hpCurrent"].get<double>();
}

// The solution waits out each discharge, jumps each saw and pit, outruns the first circle and
// ducks under the second: it finishes without one hit. Both circles end their one-way paths
// and leave the level.
TEST(LevelTwoTwo, TheSolutionPassesEveryTrapUnhurtAndBothCirclesRollAway) {
  GameRun r = Play("l22_solution", Args(Solution("Level 2-2"), 120) + " --dump-at 44");
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(Status(r.dump), "GameFinish");
  for (const Json& e : r.Kind("event")) {
    EXPECT_NE(e["event"], "_eventTakeDamage") << e["object"] << " hurt at " << e["time"];
  }
  // Thrown by the pad, blue walks the high road over the fire: its top is at 4.
  const Json onRoad = r.DumpAt(44);
  EXPECT_EQ(Roster(onRoad)["_stypeHeroCurrent"], "Blue");
  EXPECT_GT(Y(onRoad, "/PlayerManager/HeroBlue"), 4);
  for (const char* circle : {"/Circles/Circle 1", "/Circles/Circle 2"}) {
    SCOPED_TRACE(circle);
    EXPECT_TRUE(Component(r.dump, circle, "TrapBigCircle")["_isActi"].get<bool>()) << "never switched on";
    EXPECT_FALSE(Object(r.dump, circle)["active"].get<bool>()) << "still in the level";
  }
}

// Red hovers over the pad (it stands on nothing there) and burns in the fire trench under the
// high road. The next hero comes in at checkpoint 2, walks into the pad's dip and is thrown up.
TEST(LevelTwoTwo, AHeroBurnedPastCheckpointTwoIsFollowedThereAndThePadThrowsTheNextUp) {
  GameRun r = Play("l22_burned", Args(Data("l22_burned_at_the_pad.txt"), 51) + " --dump-at 46,50.5");
  ASSERT_EQ(r.status, 0) << r.err;
  const double died = r.StatusTime("Result");
  ASSERT_GT(died, 40) << "red did not die past checkpoint 2";
  ASSERT_LT(died, 45) << "the dump at 46 s is meant to follow the revival";

  const Json back = r.DumpAt(46);
  EXPECT_EQ(Status(back), "Playing");
  const Json& roster = Roster(back);
  EXPECT_FALSE(roster["_lifeHeroRed"].get<bool>());
  const std::string red = "/PlayerManager/HeroRed";
  EXPECT_GT(X(back, red), 108) << "red did not reach the fire";
  EXPECT_GT(Y(back, red), -1.5) << "red fell into a pit instead of burning";
  const std::string next = CurrentHero(back);
  ASSERT_NE(next, red);
  const Json& revival = Object(back, "/CheckPoints/Revival 2");
  EXPECT_FALSE(revival["active"].get<bool>()) << "checkpoint 2 was not taken";
  EXPECT_NEAR(roster["_localtionRevival"][0].get<double>(), revival["position"][0].get<double>(), 1e-3);
  EXPECT_NEAR(X(back, next), revival["position"][0].get<double>(), 0.5);

  const Json thrown = r.DumpAt(50.5);
  EXPECT_EQ(CurrentHero(thrown), next);
  EXPECT_GT(Y(thrown, next), 4) << "not on the high road";
  EXPECT_GT(X(thrown, next), 108);
  EXPECT_EQ(Hp(thrown, next), 100) << "the pad hurts nobody";
}

// Blue stops in the tunnel and stands still until it sleeps: the circle rolling after it still
// hits it, once, for the circle's 40, and rolls on past it.
TEST(LevelTwoTwo, AHeroStoppingInTheTunnelIsRunOverByTheCircle) {
  GameRun r = Play("l22_tunnel", Args(Data("l22_stopped_in_the_tunnel.txt"), 64) + " --dump-at 59");
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string blue = "/PlayerManager/HeroBlue";
  const Json before = r.DumpAt(59);
  ASSERT_EQ(CurrentHero(before), blue);
  EXPECT_EQ(Hp(before, blue), 100);
  EXPECT_LT(X(before, "/Circles/Circle 1"), X(before, blue)) << "the circle is behind";

  int hits = 0;
  for (const Json& e : r.Kind("event")) hits += e["object"] == blue && e["event"] == "_eventTakeDamage";
  EXPECT_EQ(hits, 1);
  EXPECT_EQ(Hp(r.dump, blue), 60);
  EXPECT_EQ(Status(r.dump), "Playing");
  EXPECT_GT(X(r.dump, "/Circles/Circle 1"), X(r.dump, blue) + 3) << "the circle did not roll on";
}

}  // namespace
