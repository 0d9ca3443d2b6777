// Level 3-2, the fog creatures' level, played through the real game binary: a hero lost in the
// pit under the flyer after the second post comes back at that post, with the enemies it
// already beat still gone.

#include <gtest/gtest.h>

#include <string>

#include "platform/core/json.h"
#include "level_run.h"
#include "support/game_run.h"

namespace {

using namespace gametest;
using namespace levelrun;

const std::string kLevel = "--scene " + Quote("Level 3-2") + " --store-set City_3=1";

TEST(LevelThreeTwo, HeroLostAfterTheSecondPostComesBackThereWithTheBeatenEnemiesGone) {
  const std::string args = kLevel + " --input " + Quote(Data("l32_pit_after_checkpoint.txt"));
  GameRun probe = Play("l32_pit_probe", args + " --seconds 44");
  ASSERT_EQ(probe.status, 0) << probe.err;
  const double died = probe.StatusTime("Result");
  ASSERT_GT(died, 30) << "the blue hero never fell into the pit";

  GameRun r = Play("l32_pit", args + " --seconds " + Fixed(died + 1.5) + " --dump-at " + Fixed(died + 1.2));
  ASSERT_EQ(r.status, 0) << r.err;
  const Json next = r.DumpAt(died + 1.2);
  EXPECT_EQ(Status(next), "Playing");
  const Json& roster = Component(next, "/PlayerManager", "PlayerManager");
  EXPECT_FALSE(roster["_lifeHeroBlue"].get<bool>());
  const std::string current = roster["_stypeHeroCurrent"].get<std::string>();
  ASSERT_NE(current, "Blue");
  const Json& post = Object(next, "/CheckPoints/Revival 2");
  EXPECT_FALSE(post["active"].get<bool>()) << "the second post was taken on the way";
  EXPECT_NEAR(X(next, "/PlayerManager/Hero" + current), post["position"][0].get<double>(), 0.5);
  // What the run beat before the post stays beaten: the pack, the fog at the lip and the bat.
  for (const char* gone : {"/Fogs/Fog Pack 1", "/Fogs/Fog Pack 2", "/Fogs/Fog Pack 3", "/Fogs/Fog Lip", "/Enemies/Bat 1"}) {
    EXPECT_FALSE(Object(next, gone)["active"].get<bool>()) << gone;
  }
}

}  // namespace
