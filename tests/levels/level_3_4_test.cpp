// Level 3-4, city 3's boss level, played by scripts through the real game binary: a hero lost in
// the pit after the last checkpoint is followed there by the next one, which still gets the
// arena; and the solution shoots Vespera down from the tops of its jumps, the gate shut behind it.

#include <gtest/gtest.h>

#include <string>

#include "level_run.h"
#include "support/game_run.h"

namespace {

using namespace gametest;
using namespace levelrun;

std::string Args(const std::string& script, double seconds) {
  return "--scene " + Quote("Level 3-4") + " --store-set City_3=1 --seconds " + Fixed(seconds) + " --input " +
         Quote(script);
}

TEST(LevelThreeFour, AHeroLostInThePitAfterTheCheckpointIsFollowedThereAndTheArenaStillStarts) {
  GameRun r = Play("l34_fell", Args(Data("l34_fell_after_checkpoint.txt"), 86) + " --dump-at 79.5");
  ASSERT_EQ(r.status, 0) << r.err;
  const double died = r.StatusTime("Result");
  ASSERT_GT(died, 74);
  ASSERT_LT(died, 78);

  const Json back = r.DumpAt(79.5);
  const Json& roster = Roster(back);
  EXPECT_FALSE(roster["_lifeHeroRed"].get<bool>());
  EXPECT_LT(Object(back, "/PlayerManager/HeroRed")["position"][1].get<double>(), -1) << "down in the pit";
  // The roster draws the next hero from the seeded generator.
  const std::string next = roster["_stypeHeroCurrent"].get<std::string>();
  ASSERT_TRUE(next == "Blue" || next == "Green") << next;
  const double checkpointX = Object(back, "/CheckPoints/Revival 3")["position"][0].get<double>();
  EXPECT_NEAR(roster["_localtionRevival"][0].get<double>(), checkpointX, 1e-3);
  EXPECT_NEAR(X(back, "/PlayerManager/Hero" + next), checkpointX, 0.5);

  // It leaps the pit and walks into the arena: the entrance plays for it.
  EXPECT_GT(r.StatusTime("Storyline"), 79.5);
  EXPECT_FALSE(Component(r.dump, "/Arena/Entrance", "BoxCollider2D")["enabled"].get<bool>()) << "spent";
  EXPECT_TRUE(Object(r.dump, "/Arena/BossVespera")["active"].get<bool>()) << "she has come on";
}

TEST(LevelThreeFour, TheSolutionShootsVesperaDownBehindTheShutGate) {
  GameRun r = Play("l34_solution", Args(Solution("Level 3-4"), 110) + " --dump-at 81");
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(Status(r.dump), "GameFinish");
  int hits = 0, deaths = 0;
  for (const Json& e : r.Kind("event")) {
    if (e["object"] != "/Arena/BossVespera") continue;
    hits += e["event"] == "_eventTakeDamage" ? 1 : 0;
    deaths += e["event"] == "_eventDie" ? 1 : 0;
  }
  EXPECT_GE(hits, 9) << "ten bullets take her 100 hit points";
  EXPECT_EQ(deaths, 1);
  const Json fight = r.DumpAt(81);
  EXPECT_EQ(Status(fight), "Playing");
  EXPECT_FLOAT_EQ(Object(fight, "/Arena/Gate")["position"][1].get<float>(), 2.0f) << "shut";
  const double cameraX = Object(fight, "/Main Camera")["position"][0].get<double>();
  EXPECT_GE(cameraX, 202 + 8.9 - 0.01);
  EXPECT_LE(cameraX, 230 - 8.9 + 0.01) << "held inside the arena";
  EXPECT_EQ(Component(r.dump, "/GameLevelManager", "GameLevelManager")["_numberStarCurrent"], 3);
}

}  // namespace
