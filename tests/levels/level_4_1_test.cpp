// Level 4-1 played by scripts through the real game binary: a hero walking into the crusher
// run out of step is crushed under a hand whose rhythm never changes, and the next hero comes
// back at the checkpoint before the run; the low tunnel's fire rolls under the red hero's hover
// but burns a hero walking there.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/json.h"
#include "level_run.h"
#include "support/game_run.h"

namespace {

using namespace gametest;
using namespace levelrun;

const char* kScene = "Level 4-1";

std::string Args(const std::string& script, double seconds, const std::string& dumps) {
  return "--scene " + Quote(kScene) + " --seconds " + Fixed(seconds) + " --input " + Quote(script) +
         " --store-set City_4=1 --dump-at " + dumps;
}
double Hp(const Json& dump, const std::string& hero, const std::string& type) {
  return Component(dump, hero, type)["_hpCurrent"].get<double>();
}

// The times at which `object` raised `event`.
std::vector<double> Raised(const GameRun& r, const std::string& object, const std::string& event) {
  std::vector<double> times;
  for (const Json& j : r.trace) {
    if (j["kind"] == "event" && j["object"] == object && j["event"] == event) times.push_back(j["time"].get<double>());
  }
  return times;
}

// Red walks into the run without waiting beside its first hand and the second comes down on
// it. The hands are not reset by the death: each slams at its own steady beat throughout, so
// the blue hero, revived at checkpoint 1, reads the same rhythm.
TEST(LevelFourOne, AHeroCrushedInTheRunComesBackAtCheckpointOneAndTheRhythmHolds) {
  GameRun r = Play("l41_crushed", Args(Data("l41_crushed.txt"), 60, "29.8,49.5,56.5"));
  ASSERT_EQ(r.status, 0) << r.err;
  const double died = r.StatusTime("Result");
  ASSERT_GT(died, 0) << "red was never crushed";
  EXPECT_FALSE(Roster(r.dump)["_lifeHeroRed"].get<bool>());

  // The hand comes down on red and rests on it until the body is gone, so the one beat that
  // spans the death is long; every other beat is the hand's own, before and after.
  const std::vector<double> slams = Raised(r, "/Crushers/Hand 2", "_eventCollisionGround");
  ASSERT_GE(slams.size(), 10u);
  const double beat = slams[1] - slams[0];
  int longBeats = 0;
  for (size_t i = 1; i < slams.size(); ++i) {
    if (slams[i - 1] < died && died < slams[i]) {
      EXPECT_GT(slams[i] - slams[i - 1], beat + 0.1) << "the hand did not come down on red";
      EXPECT_LT(died - slams[i - 1], beat) << "red died after the hand's beat";
      ++longBeats;
      continue;
    }
    EXPECT_NEAR(slams[i] - slams[i - 1], beat, 0.02) << "slam " << i;
  }
  EXPECT_EQ(longBeats, 1);
  EXPECT_NEAR(X(r.DumpAt(29.8), "/PlayerManager/HeroRed"), 71.5, 0.65) << "red was not under the second hand";

  Json back = r.DumpAt(29.8);
  EXPECT_EQ(Status(back), "Playing");
  EXPECT_EQ(CurrentHero(back), "/PlayerManager/HeroBlue");
  EXPECT_NEAR(X(back, CurrentHero(back)), Object(back, "/CheckPoints/Revival 1")["position"][0].get<double>(), 1.5);

  // Blue came through the run alive and takes its star; then the tunnel's fire burns it.
  Json inTunnel = r.DumpAt(49.5), outOfTunnel = r.DumpAt(56.5);
  EXPECT_GT(X(inTunnel, "/PlayerManager/HeroBlue"), 118);
  EXPECT_LT(X(inTunnel, "/PlayerManager/HeroBlue"), 123);
  EXPECT_GT(X(outOfTunnel, "/PlayerManager/HeroBlue"), 142);
  EXPECT_FALSE(Object(inTunnel, "/Pickups/Star 2")["active"].get<bool>());
  EXPECT_LT(Hp(outOfTunnel, "/PlayerManager/HeroBlue", "CharacterHeroBlue"),
            Hp(inTunnel, "/PlayerManager/HeroBlue", "CharacterHeroBlue") - 20)
      << "the fire along the tunnel's floor missed a walking hero";
}

// In the solution red hovers the same tunnel from end to end and its fire passes under it.
TEST(LevelFourOne, TheTunnelFirePassesUnderTheRedHeroHover) {
  GameRun r = Play("l41_solution", Args(Solution(kScene), 56, "45.5,54"));
  ASSERT_EQ(r.status, 0) << r.err;
  Json in = r.DumpAt(45.5), out = r.DumpAt(54);
  ASSERT_EQ(CurrentHero(in), "/PlayerManager/HeroRed");
  EXPECT_LT(X(in, "/PlayerManager/HeroRed"), 123);
  EXPECT_GT(X(out, "/PlayerManager/HeroRed"), 142);
  EXPECT_EQ(Hp(out, "/PlayerManager/HeroRed", "CharacterHeroRed"), Hp(in, "/PlayerManager/HeroRed", "CharacterHeroRed"));
  EXPECT_TRUE(Component(out, "/Fire/Tunnel Fire", "PoolTrapFireFly")["_isActi"].get<bool>()) << "its fire was lit";
}

}  // namespace
