// Level 3-3 played by scripts through the real game binary: the bomb chains are what open its
// super rocks (the level without their bombs stays shut to the same inputs), and a hero caught
// on the rock bridge when its fuse burns down comes back at the checkpoint that lit it and
// jumps the gap the blast left.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/core/json.h"
#include "level_run.h"
#include "support/game_run.h"

namespace {

using namespace gametest;
using namespace levelrun;

const char* kScene = "Level 3-3";

std::string Args(const std::string& script, double seconds) {
  return "--seconds " + Fixed(seconds) + " --input " + Quote(script) + " --store-set City_3=1";
}
bool Whole(const Json& dump, const std::string& rock) {
  return Component(dump, rock, "BoxCollider2D")["enabled"].get<bool>();
}

// The level as shipped with some of its objects taken out, written where the test keeps its files.
std::string LevelWithout(const std::vector<std::string>& names, const std::string& tag) {
  Json level = Json::parse(Slurp(std::string(HEROTRIO_ASSETS) + "/scenes/level_3_3.json"));
  for (Json& o : level["objects"]) {
    if (o["name"] != "Explosives") continue;
    Json kept = Json::array();
    for (const Json& child : o["children"]) {
      bool drop = false;
      for (const std::string& n : names) drop = drop || child["name"] == n;
      if (!drop) kept.push_back(child);
    }
    o["children"] = kept;
  }
  std::string file = Tmp("scene_" + tag + ".json");
  std::ofstream(file) << level.dump();
  return file;
}

struct ChainCase {
  const char* what;
  std::vector<std::string> bombs;  // in the order the chain reaches them
  std::string rock;
  double shutUntil;     // how long the level without the bombs is played
  std::string behind;   // what the rock keeps from the hero: the way on, or a star
};

// The row of three before the tunnel mouth, on the way; the hatch in the plateau, over the room
// holding the second star. No bomb but the last of each reaches its rock.
const ChainCase kChains[] = {
    {"the row before the tunnel", {"Chain A1", "Chain A2", "Chain A3"}, "/Explosives/Super Rock 1", 30, ""},
    {"the hatch in the plateau", {"Chain B1", "Chain B2", "Chain B3"}, "/Explosives/Super Rock 2", 62,
     "/Pickups/Star 2"},
};

TEST(LevelThreeThree, EachBombChainBreaksItsSuperRockAndWithoutItTheWayStaysShut) {
  GameRun solved = Play("l33", "--scene " + Quote(kScene) + " " + Args(Solution(kScene), 115));
  ASSERT_EQ(solved.status, 0) << solved.err;
  ASSERT_EQ(Status(solved.dump), "GameFinish");
  for (const ChainCase& tc : kChains) {
    SCOPED_TRACE(tc.what);
    // One shot at the first bomb: each bomb goes off once, the rock breaks in that same frame.
    std::vector<int> broke = Raised(solved, tc.rock, "_eventBreakRock");
    ASSERT_EQ(broke.size(), 1u);
    for (const std::string& bomb : tc.bombs) {
      EXPECT_EQ(Raised(solved, "/Explosives/" + bomb, "_eventExplossion"), broke) << bomb;
    }
    EXPECT_FALSE(Whole(solved.dump, tc.rock));
    if (!tc.behind.empty()) {
      EXPECT_FALSE(Object(solved.dump, tc.behind)["active"].get<bool>());
    }
  }

  // The same inputs on the level without a chain's bombs: the shots that set the chain off now
  // meet nothing or the super rock itself, which a bullet does not break.
  for (const ChainCase& tc : kChains) {
    SCOPED_TRACE(std::string(tc.what) + ", its bombs taken out");
    std::string scene = LevelWithout(tc.bombs, "unchained");
    GameRun r = Play("l33_shut", "--scene-file " + Quote(scene) + " " + Args(Solution(kScene), tc.shutUntil));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(Raised(r, tc.rock, "_eventBreakRock").empty());
    EXPECT_TRUE(Whole(r.dump, tc.rock));
    if (tc.behind.empty()) {
      EXPECT_EQ(Status(r.dump), "Playing");
      EXPECT_LT(X(r.dump, CurrentHero(r.dump)), X(r.dump, tc.rock)) << "a hero got past the rock";
    } else {
      EXPECT_TRUE(Object(r.dump, tc.behind)["active"].get<bool>()) << "taken with the rock in place";
    }
  }
}

// Red waits on the rock bridge until the fuse that checkpoint 2 lit burns down: the blast takes
// out the rocks under it and it falls. The next hero comes in at checkpoint 2 (the fuse is not
// lit again) and jumps the gap.
TEST(LevelThreeThree, AHeroCaughtOnTheBridgeComesBackAtItsCheckpointAndJumpsTheGap) {
  GameRun r = Play("l33_bridge", "--scene " + Quote(kScene) + " " + Args(Data("l33_bridge_death.txt"), 47) +
                                     " --dump-at 40.5");
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<int> blown = Raised(r, "/Explosives/Bridge Timer", "_eventExplossion");
  ASSERT_EQ(blown.size(), 1u) << "the fuse burns once, death or not";
  int broken = 0;
  for (int i = 1; i <= 10; ++i) {
    const std::string rock = "/Explosives/Bridge " + std::to_string(i);
    const bool whole = Whole(r.dump, rock);
    if (!whole) {
      EXPECT_EQ(Raised(r, rock, "_eventBreak"), blown) << rock;
    }
    broken += !whole;
  }
  EXPECT_EQ(broken, 3) << "the blast takes the middle of the bridge only";
  double died = r.StatusTime("Result");
  ASSERT_GT(died, 0) << "red never fell";
  EXPECT_FALSE(Roster(r.dump)["_lifeHeroRed"].get<bool>());

  Json back = r.DumpAt(40.5);
  EXPECT_EQ(Status(back), "Playing");
  const Json& revival = Object(back, "/CheckPoints/Revival 2");
  EXPECT_FALSE(revival["active"].get<bool>()) << "checkpoint 2 was taken on the way";
  EXPECT_NEAR(X(back, CurrentHero(back)), revival["position"][0].get<double>(), 0.3);

  EXPECT_EQ(Status(r.dump), "Playing");
  EXPECT_GT(X(r.dump, CurrentHero(r.dump)), 113) << "the next hero did not get over the gap";
}

}  // namespace
