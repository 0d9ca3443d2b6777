// Level 4-2 played by scripts through the real game binary: its ceiling beams are passed by
// timing (the solution goes under each one as it swings high and is never touched, while a hero
// walking straight in under the first is burned), and a hero lost after checkpoint 2 comes back
// there with the enemies it shot still down and its stars kept.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/json.h"
#include "level_run.h"
#include "support/game_run.h"

namespace {

using namespace gametest;
using namespace levelrun;

const char* kScene = "Level 4-2";
const std::string kRed = "/PlayerManager/HeroRed";

std::string Args(const std::string& script, double seconds) { return LevelArgs(kScene, script, seconds); }

// Times at which `object` raised `event`.
std::vector<double> Raised(const GameRun& r, const std::string& object, const std::string& event) {
  std::vector<double> at;
  for (const Json& j : r.trace) {
    if (j["kind"] == "event" && j["object"] == object && j["event"] == event) at.push_back(j["time"].get<double>());
  }
  return at;
}
int Between(const std::vector<double>& times, double from, double to) {
  int n = 0;
  for (double t : times) n += t >= from && t <= to;
  return n;
}

// The first beam hangs at x 46.5; red reaches it about 16 s in either way. Waiting under the
// roof's mouth for the swing costs no hit point; walking on burns it while the beam points down.
TEST(LevelFourTwo, TheBeamsArePassedAsTheySwingHighAndBurnAHeroWhoWalksStraightIn) {
  GameRun solved = Play("l42", Args(Solution(kScene), 125));
  ASSERT_EQ(solved.status, 0) << solved.err;
  ASSERT_EQ(Status(solved.dump), "GameFinish");
  EXPECT_EQ(Stars(solved.dump), 3);
  EXPECT_TRUE(Raised(solved, kRed, "_eventTakeDamageTime").empty()) << "a beam touched the solution's hero";
  EXPECT_TRUE(Raised(solved, kRed, "_eventTakeDamage").empty()) << "the solution's hero was hit";

  GameRun straight = Play("l42_straight", Args(Data("l42_beam_straight.txt"), 19) + " --dump-at 14");
  ASSERT_EQ(straight.status, 0) << straight.err;
  const double before = Component(straight.DumpAt(14), kRed, "CharacterHeroRed")["_hpCurrent"].get<double>();
  EXPECT_EQ(before, 100) << "hurt before the beam";
  EXPECT_EQ(Between(Raised(straight, kRed, "_eventTakeDamageTime"), 14, 19), 1) << "the beam's burn";
  EXPECT_TRUE(Raised(straight, kRed, "_eventTakeDamage").empty()) << "only the beam may hurt here";
  EXPECT_LT(Component(straight.dump, kRed, "CharacterHeroRed")["_hpCurrent"].get<double>(), 100);
  EXPECT_GT(X(straight.dump, kRed), 50) << "the beam burns but does not stop the hero";
}

// Red plays the solution to checkpoint 2, walks on and drops into the pit past the high shelf.
// The next hero (green, as the seeded draw falls) comes in at the second post: the robots, bats
// and singers shot before stay down, both stars stay taken, and it walks on under the roof's
// two beams.
TEST(LevelFourTwo, AHeroLostAfterCheckpointTwoComesBackThereWithTheFightsWon) {
  GameRun r = Play("l42_pit", Args(Data("l42_pit_after_checkpoint2.txt"), 80) + " --dump-at 68.5");
  ASSERT_EQ(r.status, 0) << r.err;
  const double died = r.StatusTime("Result");
  ASSERT_GT(died, 60) << "red fell too early, or never";
  EXPECT_FALSE(Roster(r.dump)["_lifeHeroRed"].get<bool>());

  Json back = r.DumpAt(68.5);
  ASSERT_EQ(Status(back), "Playing");
  EXPECT_NE(CurrentHero(back), kRed);
  const Json& revival = Object(back, "/CheckPoints/Revival 2");
  EXPECT_FALSE(revival["active"].get<bool>()) << "checkpoint 2 was taken on the way";
  EXPECT_NEAR(X(back, CurrentHero(back)), revival["position"][0].get<double>(), 1.5);
  EXPECT_EQ(Stars(back), 2);
  for (const char* enemy : {"Robot 1", "Robot 2", "Bat 1", "Bat 2", "Singer 1", "Singer 2"}) {
    EXPECT_FALSE(Object(back, std::string("/Enemies/") + enemy)["active"].get<bool>()) << enemy;
  }

  EXPECT_EQ(Status(r.dump), "Playing");
  EXPECT_GT(X(r.dump, CurrentHero(r.dump)), 142) << "the next hero did not get past the roof's beams";
}

}  // namespace
