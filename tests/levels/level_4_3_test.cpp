// Level 4-3 played by scripts through the real game binary: its solution passes every beam,
// hand and fire ball by timing alone (no hero is ever hurt) while each bomb chain opens its
// super rock in one frame, and a hero crushed under the second crusher run comes back at the
// checkpoint before it and gets through.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/json.h"
#include "level_run.h"
#include "support/game_run.h"

namespace {

using namespace gametest;
using namespace levelrun;

const char* kScene = "Level 4-3";

std::string Args(const std::string& script, double seconds) { return LevelArgs(kScene, script, seconds); }

// Every hurt a hero took: the blows (a blink follows) and the steps of a beam's burn.
std::vector<int> HeroHurts(const GameRun& r) {
  std::vector<int> frames;
  for (const char* hero : {"Red", "Blue", "Green"}) {
    const std::string path = std::string("/PlayerManager/Hero") + hero;
    for (const char* event : {"_eventTakeDamage", "_eventTakeDamageTime"}) {
      for (int f : Raised(r, path, event)) frames.push_back(f);
    }
  }
  return frames;
}

struct ChainCase {
  const char* what;
  std::vector<std::string> bombs;  // what goes off with the rock
  std::string rock;
};

// The row of three before the first tunnel, set off by a shot; the fuse checkpoint 4 lights,
// whose blast sets off the two bombs between it and the last tunnel's super rock.
const ChainCase kChains[] = {
    {"the row shot at", {"Chain A1", "Chain A2", "Chain A3"}, "/Explosives/Super Rock 1"},
    {"the lit fuse", {"Fuse", "Chain B1", "Chain B2"}, "/Explosives/Super Rock 2"},
};

TEST(LevelFourThree, TheSolutionTimesEveryTrapUnhurtAndEachChainOpensItsWayInOneFrame) {
  GameRun r = Play("l43", Args(Solution(kScene), 125));
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(Status(r.dump), "GameFinish");
  EXPECT_TRUE(HeroHurts(r).empty()) << "a beam, hand, fire ball, robot or blast touched a hero";
  // Each hand slammed on its rhythm while the heroes went under: none was ever propped up.
  for (int i = 1; i <= 6; ++i) {
    EXPECT_GE(Raised(r, "/Traps Reach/Hand " + std::to_string(i), "_eventCollisionGround").size(), 3u) << i;
  }
  for (const ChainCase& tc : kChains) {
    SCOPED_TRACE(tc.what);
    std::vector<int> broke = Raised(r, tc.rock, "_eventBreakRock");
    ASSERT_EQ(broke.size(), 1u);
    for (const std::string& bomb : tc.bombs) {
      EXPECT_EQ(Raised(r, "/Explosives/" + bomb, "_eventExplossion"), broke) << bomb;
    }
    EXPECT_FALSE(Component(r.dump, tc.rock, "BoxCollider2D")["enabled"].get<bool>());
  }
}

// Blue walks on under the second run without waiting for the last hand and is crushed against
// the floor: one blow, under that hand. Red comes in at checkpoint 5 with right still held and
// passes the three hands on their next strokes unhurt.
TEST(LevelFourThree, AHeroCrushedUnderTheSecondRunComesBackAtCheckpointFiveAndGetsThrough) {
  GameRun r = Play("l43_crushed", Args(Data("l43_crushed.txt"), 101) + " --dump-at 88.5");
  ASSERT_EQ(r.status, 0) << r.err;
  const std::vector<int> hurts = HeroHurts(r);
  ASSERT_EQ(hurts.size(), 1u);
  EXPECT_EQ(Raised(r, "/PlayerManager/HeroBlue", "_eventTakeDamage"), hurts);
  const double died = r.StatusTime("Result");
  ASSERT_GT(died, 0) << "blue was never crushed";
  EXPECT_FALSE(Roster(r.dump)["_lifeHeroBlue"].get<bool>());
  EXPECT_NEAR(X(r.dump, "/PlayerManager/HeroBlue"), X(r.dump, "/Traps Reach/Hand 6"), 1.0) << "crushed elsewhere";

  Json back = r.DumpAt(88.5);
  EXPECT_EQ(Status(back), "Playing");
  EXPECT_EQ(CurrentHero(back), "/PlayerManager/HeroRed");
  EXPECT_NEAR(X(back, CurrentHero(back)), Object(back, "/CheckPoints/Revival 5")["position"][0].get<double>(), 1.5);

  EXPECT_EQ(Status(r.dump), "Playing");
  EXPECT_GT(X(r.dump, CurrentHero(r.dump)), X(r.dump, "/Traps Reach/Hand 6") + 2) << "red did not get through";
}

}  // namespace
