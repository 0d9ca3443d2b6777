// Level 5-3 played by scripts through the real game binary: its solution breaks every super
// rock by a blast alone (each with the bombs that chain to it, in one frame) and no hero is
// ever hurt; a hero too slow for the big circle is run down on the quarry's slopes, and the
// next one comes back at checkpoint 2 to a clear way through the tunnel.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/json.h"
#include "level_run.h"
#include "support/game_run.h"

namespace {

using namespace gametest;
using namespace levelrun;

const char* kScene = "Level 5-3";

std::string Args(const std::string& script, double seconds) { return LevelArgs(kScene, script, seconds); }

std::vector<int> HeroHurts(const GameRun& r, const char* hero) {
  const std::string path = std::string("/PlayerManager/Hero") + hero;
  std::vector<int> frames = Raised(r, path, "_eventTakeDamage");
  for (int f : Raised(r, path, "_eventTakeDamageTime")) frames.push_back(f);
  return frames;
}

struct ChainCase {
  const char* what;
  std::vector<std::string> bombs;  // what goes off with the rock
  std::string rock;
};

// The row a shot sets off in front of the first tunnel; the gallery's two fuses, lit by
// checkpoint 3, each against its own rock; the last fuse, lit by landing beyond the fog's
// ledge, whose blast carries along two bombs to the last tunnel's rock.
const ChainCase kChains[] = {
    {"the row shot at", {"Chain 1", "Chain 2", "Chain 3"}, "Super Rock 1"},
    {"the gallery's first fuse", {"Fuse 1"}, "Super Rock 2"},
    {"the gallery's second fuse", {"Fuse 2"}, "Super Rock 3"},
    {"the last fuse and its chain", {"Fuse 3", "Chain 4", "Chain 5"}, "Super Rock 4"},
};

TEST(LevelFiveThree, TheSolutionOpensEveryRockByItsChainAndIsNeverHurt) {
  GameRun r = Play("l53", Args(Solution(kScene), 115));
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(Status(r.dump), "GameFinish");
  EXPECT_EQ(Stars(r.dump), 3);
  for (const char* hero : {"Red", "Blue", "Green"}) {
    EXPECT_TRUE(HeroHurts(r, hero).empty()) << hero << " was hurt (a blast, the circle, a monkey or a fog)";
  }
  for (const ChainCase& tc : kChains) {
    SCOPED_TRACE(tc.what);
    const std::string rock = "/Explosives/" + tc.rock;
    std::vector<int> broke = Raised(r, rock, "_eventBreakRock");
    ASSERT_EQ(broke.size(), 1u);
    for (const std::string& bomb : tc.bombs) {
      EXPECT_EQ(Raised(r, "/Explosives/" + bomb, "_eventExplossion"), broke) << bomb;
    }
    EXPECT_FALSE(Component(r.dump, rock, "BoxCollider2D")["enabled"].get<bool>());
  }
  // Green walked the crates open and pushed the box out of the tunnel to the wall's foot.
  for (const char* crate : {"/Boxes/Crate 1", "/Boxes/Crate 2"}) {
    EXPECT_EQ(Raised(r, crate, "_eventBreak").size(), 1u) << crate;
  }
  const Json& box = Object(r.dump, "/Boxes/Box");
  EXPECT_NEAR(box["position"][0].get<double>(), 206.5, 0.2) << "the box is not against the wall";
}

// Green walks on under the circle's shelf: the circle drops onto the slopes and runs it down,
// a blow at each end of its blink, and it dies before the tunnel. Blue comes back at
// checkpoint 2 with right held; the circle has rolled on into the pit at the tunnel's end and
// is gone, and blue walks down, shoots the tunnel's walker and leaps the pit to checkpoint 3.
TEST(LevelFiveThree, AHeroRunDownByTheCircleComesBackAtCheckpointTwoToAClearTunnel) {
  GameRun r = Play("l53_run_down", Args(Data("l53_run_down.txt"), 63) + " --dump-at 43.2");
  ASSERT_EQ(r.status, 0) << r.err;
  const std::vector<int> hurts = HeroHurts(r, "Green");
  EXPECT_EQ(hurts.size(), 3u);
  EXPECT_TRUE(HeroHurts(r, "Red").empty());
  EXPECT_TRUE(HeroHurts(r, "Blue").empty());
  EXPECT_FALSE(Roster(r.dump)["_lifeHeroGreen"].get<bool>());
  const double green = X(r.dump, "/PlayerManager/HeroGreen");
  EXPECT_GT(green, 106) << "run down before the circle's shelf";
  EXPECT_LT(green, 128) << "run down in the tunnel, not on the slopes";

  Json back = r.DumpAt(43.2);
  EXPECT_EQ(Status(back), "Playing");
  EXPECT_EQ(CurrentHero(back), "/PlayerManager/HeroBlue");
  EXPECT_NEAR(X(back, CurrentHero(back)), Object(back, "/CheckPoints/Revival 2")["position"][0].get<double>(), 1.5);

  EXPECT_EQ(Status(r.dump), "Playing");
  EXPECT_FALSE(Object(r.dump, "/Circles/Circle")["active"].get<bool>()) << "the circle never reached its pit";
  EXPECT_GT(X(r.dump, CurrentHero(r.dump)), Object(r.dump, "/CheckPoints/Revival 3")["position"][0].get<double>());
}

}  // namespace
