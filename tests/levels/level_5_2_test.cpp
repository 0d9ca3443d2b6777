// Level 5-2 played by scripts through the real game binary: the solution crosses every beam,
// capacitor and hand of the works untouched; only blue walks up the slope stair; and the ferry,
// which waits at its lip for a hero, carries nobody who walks on over it: that hero falls, and
// the next one comes back at the gate's checkpoint while the ferry shuttles on by itself.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/json.h"
#include "level_run.h"
#include "support/game_run.h"

namespace {

using namespace gametest;
using namespace levelrun;

const char* kScene = "Level 5-2";

std::string Args(const std::string& script, double seconds) { return LevelArgs(kScene, script, seconds); }
int Hits(const GameRun& r) {
  int n = 0;
  for (const Json& j : r.trace) {
    if (j["kind"] != "event") continue;
    const std::string event = j["event"].get<std::string>();
    n += j["object"].get<std::string>().rfind("/PlayerManager/Hero", 0) == 0 &&
         (event == "_eventTakeDamage" || event == "_eventTakeDamageTime");
  }
  return n;
}

// Red, blue and green each take their part (the crumbling run, the slope stair, the crate wall)
// and no beam, capacitor, hand, saw, robot or bat touches any of them.
TEST(LevelFiveTwo, TheSolutionCrossesTheWorksUntouchedWithEveryStar) {
  GameRun r = Play("l52", Args(Solution(kScene), 140) + " --dump-at 82.5,99.5");
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(Status(r.dump), "GameFinish");
  EXPECT_EQ(Stars(r.dump), 3);
  EXPECT_EQ(Hits(r), 0);
  EXPECT_EQ(CurrentHero(r.DumpAt(82.5)), "/PlayerManager/HeroBlue") << "blue takes the slope stair";
  EXPECT_EQ(CurrentHero(r.DumpAt(99.5)), "/PlayerManager/HeroGreen") << "green takes the crate wall";
  for (const char* crate : {"/Boxes/Crate 1", "/Boxes/Crate 2"}) {
    EXPECT_FALSE(Object(r.dump, crate)["active"].get<bool>()) << crate;
  }
}

// The slope stair is blue's: red's hover stops at the first half slope and green slides back
// down the first flight, each held right at it for twelve seconds; blue, in the solution, walks up
// onto the plateau (four up) without a stop.
TEST(LevelFiveTwo, OnlyBlueWalksUpTheSlopeStair) {
  struct Case {
    const char* hero;
    std::string script;
    double at;
    bool onThePlateau;
  };
  const std::vector<Case> cases = {
      {"Red", Data("l52_stair_red.txt"), 94, false},
      {"Green", Data("l52_stair_green.txt"), 94, false},
      {"Blue", Solution(kScene), 89.5, true},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.hero);
    GameRun r = Play(std::string("l52_stair_") + tc.hero, Args(tc.script, tc.at + 0.5) + " --dump-at " + Fixed(tc.at));
    ASSERT_EQ(r.status, 0) << r.err;
    Json at = r.DumpAt(tc.at);
    const std::string hero = std::string("/PlayerManager/Hero") + tc.hero;
    ASSERT_EQ(CurrentHero(at), hero);
    if (tc.onThePlateau) {
      EXPECT_GT(X(at, hero), 152);
      EXPECT_GT(Object(at, hero)["position"][1].get<double>(), 4);
    } else {
      EXPECT_LT(X(at, hero), 145) << "got up the stair";
      EXPECT_LT(Object(at, hero)["position"][1].get<double>(), 2) << "got up the first flight";
    }
  }
}

// Walking on over the waiting ferry wakes it but does not ride it: red drops off its far end.
// The next hero comes in at the first post, before the gate, with no star, and the ferry keeps
// shuttling the pit on its own.
TEST(LevelFiveTwo, AHeroWhoWalksOffTheFerryComesBackBeforeTheGate) {
  GameRun r = Play("l52_ferry", Args(Data("l52_ferry_pit.txt"), 34) + " --dump-at 24,28");
  ASSERT_EQ(r.status, 0) << r.err;
  const double died = r.StatusTime("Result");
  ASSERT_GT(died, 18) << "red fell too early, or never";
  EXPECT_FALSE(Roster(r.dump)["_lifeHeroRed"].get<bool>());

  Json back = r.DumpAt(24);
  ASSERT_EQ(Status(back), "Playing");
  EXPECT_NE(CurrentHero(back), "/PlayerManager/HeroRed");
  const Json& revival = Object(back, "/CheckPoints/Revival 1");
  EXPECT_NEAR(X(back, CurrentHero(back)), revival["position"][0].get<double>(), 1.5);
  EXPECT_EQ(Stars(back), 0);

  const double ferryAt24 = X(back, "/Platforms/Ferry");
  const double ferryAt28 = X(r.DumpAt(28), "/Platforms/Ferry");
  EXPECT_GT(ferryAt24, 45) << "the ferry went on across without a rider";
  EXPECT_LT(ferryAt28, ferryAt24) << "and comes back by itself";
  EXPECT_EQ(Status(r.dump), "Playing");
}

}  // namespace
