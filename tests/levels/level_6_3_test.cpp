// Level 6-3 played by scripts through the real game binary: the gate's beam over the ferry's far
// end spares a rider who steps off behind it and burns one who steps off as it comes back; the
// solution leaves the crumbling bridge whole (red hovers it); and a hero lost to the big circle
// comes back at checkpoint 3, where only blue walks up to the tunnel.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/json.h"
#include "level_run.h"
#include "support/game_run.h"

namespace {

using namespace gametest;
using namespace levelrun;

const char* kScene = "Level 6-3";

std::string Args(const std::string& script, double seconds) { return LevelArgs(kScene, script, seconds); }

// The times at which `object` raised `event`.
std::vector<double> Raised(const GameRun& r, const std::string& object, const std::string& event) {
  std::vector<double> times;
  for (const Json& j : r.trace) {
    if (j["kind"] == "event" && j["object"] == object && j["event"] == event) times.push_back(j["time"].get<double>());
  }
  return times;
}

// Every hurt a hero took between `from` and `to`: the blows and the steps of a beam's burn.
std::vector<double> HeroHurts(const GameRun& r, double from, double to) {
  std::vector<double> times;
  for (const char* hero : {"Red", "Blue", "Green"}) {
    for (const char* event : {"_eventTakeDamage", "_eventTakeDamageTime"}) {
      for (double t : Raised(r, std::string("/PlayerManager/Hero") + hero, event)) {
        if (t >= from && t <= to) times.push_back(t);
      }
    }
  }
  return times;
}

struct FerryCase {
  const char* what;
  std::string script;
  bool burned;
};

// The ferry waits at the far end, left of the beam, longer than one sweep: the moment the rider
// steps off is the whole difference.
TEST(LevelSixThree, TheGateBeamSparesARiderWhoStepsOffBehindItAndBurnsOneWhoStepsOffAsItComesBack) {
  const FerryCase cases[] = {
      {"off behind the beam (the solution)", Solution(kScene), false},
      {"off as the beam swings back", Data("l63_ferry_late.txt"), true},
  };
  for (const FerryCase& tc : cases) {
    SCOPED_TRACE(tc.what);
    GameRun r = Play(std::string("l63_ferry_") + (tc.burned ? "late" : "solution"), Args(tc.script, 36));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Status(r.dump), "Playing");
    // the ride itself is safe; what happens at the far end is the beam's doing
    EXPECT_TRUE(HeroHurts(r, 0, 28).empty());
    EXPECT_EQ(!HeroHurts(r, 28, 36).empty(), tc.burned);
    EXPECT_GT(X(r.dump, CurrentHero(r.dump)), X(r.dump, "/Traps Reach/Sweep 1") + 2) << "never left the gate";
  }
}

// The solution finishes with every star and no hit, red hovering over the crumbling bridge
// without breaking a platform of it, and one shot sets off the whole row of bombs and the
// super rock in one frame.
TEST(LevelSixThree, TheSolutionFinishesUnhurtLeavesTheBridgeWholeAndOneShotOpensTheChain) {
  GameRun r = Play("l63", Args(Solution(kScene), 115) + " --dump-at 57.5");
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(Status(r.dump), "GameFinish");
  EXPECT_EQ(Component(r.dump, "/GameLevelManager", "GameLevelManager")["_numberStarCurrent"].get<int>(), 3);
  EXPECT_TRUE(HeroHurts(r, 0, 115).empty()) << "a beam, enemy, circle or blast touched a hero";

  Json crossed = r.DumpAt(57.5);
  EXPECT_GT(X(crossed, CurrentHero(crossed)), X(crossed, "/Crumbling/Crumble 6") + 1) << "red not over the bridge yet";
  for (int i = 1; i <= 6; ++i) {
    const std::string path = "/Crumbling/Crumble " + std::to_string(i);
    EXPECT_FALSE(Component(crossed, path, "PlatformFlash")["_isEffect"].get<bool>()) << path;
    EXPECT_TRUE(Component(crossed, path, "BoxCollider2D")["enabled"].get<bool>()) << path;
  }

  const std::vector<double> broke = Raised(r, "/Explosives/Super Rock", "_eventBreakRock");
  ASSERT_EQ(broke.size(), 1u);
  for (const char* bomb : {"Chain 1", "Chain 2", "Chain 3"}) {
    EXPECT_EQ(Raised(r, std::string("/Explosives/") + bomb, "_eventExplossion"), broke) << bomb;
  }
}

// Red stays on for the chase and is caught: two blows from the circle, then the second pool.
// Green comes back at checkpoint 3 with right still held and slides back down the half slopes;
// blue walks up them and through the tunnel, empty now, past checkpoint 4.
TEST(LevelSixThree, AHeroLostToTheCircleComesBackAtCheckpointThreeAndOnlyBlueWalksUpToTheTunnel) {
  GameRun r = Play("l63_circle", Args(Data("l63_caught_by_the_circle.txt"), 92) + " --dump-at 77.5");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Raised(r, "/PlayerManager/HeroRed", "_eventTakeDamage").size(), 3u) << "two blows and the pool";
  const double died = r.StatusTime("Result");
  ASSERT_GT(died, 60) << "red was never lost in the chase";
  EXPECT_FALSE(Roster(r.dump)["_lifeHeroRed"].get<bool>());

  Json back = r.DumpAt(77.5);
  EXPECT_EQ(Status(back), "Playing");
  EXPECT_EQ(CurrentHero(back), "/PlayerManager/HeroGreen");
  const double post = Object(back, "/CheckPoints/Revival 3")["position"][0].get<double>();
  EXPECT_LT(X(back, "/PlayerManager/HeroGreen"), post + 8) << "green walked up the slopes";
  EXPECT_FALSE(Object(back, "/Circles/Circle")["active"].get<bool>()) << "the circle rolls once";

  EXPECT_EQ(Status(r.dump), "Playing");
  EXPECT_EQ(CurrentHero(r.dump), "/PlayerManager/HeroBlue");
  EXPECT_GT(X(r.dump, "/PlayerManager/HeroBlue"), Object(r.dump, "/CheckPoints/Revival 4")["position"][0].get<double>());
  EXPECT_TRUE(HeroHurts(r, died + 1, 92).empty());
}

}  // namespace
