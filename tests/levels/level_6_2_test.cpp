// Level 6-2 played by scripts through the real game binary: the solution runs the gauntlet
// untouched, leaving every enemy down and pulling in the coins under the ride with the magnet;
// red cannot take the ride (it hovers over it and the ride stays put), and the walker who comes
// back at checkpoint 3 after red's fall does, but the crates beyond still need green.

#include <gtest/gtest.h>

#include <string>

#include "platform/core/json.h"
#include "level_run.h"
#include "support/game_run.h"

namespace {

using namespace gametest;
using namespace levelrun;

const char* kScene = "Level 6-2";
const std::string kRed = "/PlayerManager/HeroRed";
const std::string kRide = "/Platforms/Ride";
constexpr double kRideStart = 132;  // its entry, flush with the near bank
constexpr double kRideEnd = 143;    // flush with the far bank
constexpr double kFarBank = 144;
constexpr double kCrate = 152.5;

std::string Args(const std::string& script, double seconds) { return LevelArgs(kScene, script, seconds); }
bool Active(const Json& dump, const std::string& path) { return Object(dump, path)["active"].get<bool>(); }

// Hits taken by any hero: blows (`_eventTakeDamage`) and burns (`_eventTakeDamageTime`).
int HeroHits(const GameRun& r) {
  int n = 0;
  for (const Json& j : r.trace) {
    if (j["kind"] != "event") continue;
    const std::string object = j["object"].get<std::string>();
    const std::string event = j["event"].get<std::string>();
    n += object.rfind("/PlayerManager/Hero", 0) == 0 && (event == "_eventTakeDamage" || event == "_eventTakeDamageTime");
  }
  return n;
}

TEST(LevelSixTwo, TheSolutionRunsTheGauntletUntouchedAndTheMagnetBringsInTheCoinsUnderTheRide) {
  GameRun r = Play("l62", Args(Solution(kScene), 130) + " --dump-at 2");
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(Status(r.dump), "GameFinish");
  EXPECT_EQ(Stars(r.dump), 3);
  EXPECT_EQ(HeroHits(r), 0) << "the solution's heroes were hurt";

  // Every enemy of the gauntlet is down and the circle has rolled into its pit.
  for (const char* path :
       {"/Enemies/Lizard 1", "/Enemies/Lizard 2", "/Enemies/Lizard 3", "/Enemies/Hawk 1", "/Enemies/Hawk 2",
        "/Enemies/Hawk 3", "/Enemies/Bat 1", "/Enemies/Bat 2", "/Enemies/Robot 1", "/Enemies/Robot 2", "/Fogs/Fog 1",
        "/Fogs/Fog 2", "/Fogs/Fog 3", "/Circles/Circle 1", "/Crates/Crate 1", "/Crates/Crate 2"}) {
    EXPECT_FALSE(Active(r.dump, path)) << path;
  }

  // The coins hung below the ride's deck are out of every hero's reach but the magnet's (placed
  // as the level starts: a pulled coin moves).
  const Json start = r.DumpAt(2);
  int under = 0;
  for (const Json& o : start["objects"]) {
    const std::string path = o["path"].get<std::string>();
    if (path.rfind("/Pickups/Gold", 0) != 0) continue;
    const double x = o["position"][0].get<double>();
    const double y = o["position"][1].get<double>();
    if (x <= kRideStart - 1 || x >= kFarBank || y >= 0) continue;
    ++under;
    EXPECT_FALSE(Active(r.dump, path)) << path << " under the ride was not pulled in";
  }
  EXPECT_GT(under, 0) << "no coins under the ride";
}

// Red hovers over the ride without touching it, so the ride stays at the near bank and red
// hovers off its end into the pit. Blue (as the seeded draw falls) comes back at checkpoint 3
// with the robot bat still down and both stars kept; the ride carries it to the far bank, where
// the crates in the tunnel stop it: only green breaks them.
TEST(LevelSixTwo, RedCannotTakeTheRideAndTheWalkerBackAtCheckpointThreeDoes) {
  GameRun r = Play("l62_ride", Args(Data("l62_red_on_the_ride.txt"), 92) + " --dump-at 72.5,75");
  ASSERT_EQ(r.status, 0) << r.err;

  Json over = r.DumpAt(72.5);
  EXPECT_GT(X(over, kRed), kRideStart) << "red is not over the ride";
  EXPECT_DOUBLE_EQ(X(over, kRide), kRideStart) << "the ride moved under a hovering hero";

  const double died = r.StatusTime("Result");
  ASSERT_GT(died, 70) << "red fell too early, or never";
  EXPECT_FALSE(Roster(r.dump)["_lifeHeroRed"].get<bool>());

  Json back = r.DumpAt(75);
  ASSERT_EQ(Status(back), "Playing");
  EXPECT_NE(CurrentHero(back), kRed);
  const Json& revival = Object(back, "/CheckPoints/Revival 3");
  EXPECT_FALSE(revival["active"].get<bool>()) << "checkpoint 3 was taken on the way";
  EXPECT_NEAR(X(back, CurrentHero(back)), revival["position"][0].get<double>(), 1.5);
  EXPECT_EQ(Stars(back), 2);
  EXPECT_FALSE(Active(back, "/Enemies/Bat 1")) << "the bat red shot came back";
  EXPECT_FALSE(Active(back, "/Circles/Circle 1")) << "the circle came back";

  EXPECT_EQ(Status(r.dump), "Playing");
  EXPECT_NEAR(X(r.dump, kRide), kRideEnd, 0.05) << "the ride did not carry the walker across";
  const double x = X(r.dump, CurrentHero(r.dump));
  EXPECT_GT(x, kFarBank) << "the walker did not reach the far bank";
  EXPECT_LT(x, kCrate) << "the walker got past the crates";
  EXPECT_TRUE(Active(r.dump, "/Crates/Crate 1"));
  EXPECT_FALSE(Active(r.dump, "/Enemies/Robot 1"));
}

}  // namespace
