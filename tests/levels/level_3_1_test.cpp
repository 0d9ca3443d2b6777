// Level 3-1 played through the real game binary: the trough's lip is cover from the lizard's
// spit, and a hero lost past checkpoint 2 comes back there with the cave's bats still gone.

#include <gtest/gtest.h>

#include <string>

#include "level_run.h"
#include "support/game_run.h"

namespace {

using namespace gametest;
using namespace levelrun;

GameRun PlayLevel(const std::string& tag, const std::string& script, double seconds, const std::string& extra = "") {
  return Play(tag, "--scene " + Quote("Level 3-1") + " --store-set City_3=1 --seconds " + Fixed(seconds) +
                       " --input " + Quote(Data(script)) + extra);
}

int Fired(const GameRun& run, const std::string& object, const std::string& event) {
  int n = 0;
  for (const Json& e : run.Kind("event")) {
    if (e["object"] == object && e["event"] == event) ++n;
  }
  return n;
}

double Hp(const Json& dump, const std::string& hero) {
  return Component(dump, "/PlayerManager/Hero" + hero, "CharacterHero" + hero)["_hpCurrent"].get<double>();
}

// The lizard spits straight ahead at its own height: from the lip, one tile up, the spit
// strikes the wall below the hero; down on the trough's floor it reaches the hero.
struct TroughCase {
  const char* script;
  bool hurt;
};

class TroughTest : public ::testing::TestWithParam<TroughCase> {};

TEST_P(TroughTest, TheLipIsCoverFromTheLizardsSpit) {
  const TroughCase& c = GetParam();
  const GameRun run = PlayLevel(std::string("trough_") + (c.hurt ? "floor" : "lip"), c.script, 40);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(Status(run.dump), "Playing");
  EXPECT_TRUE(Object(run.dump, "/Enemies/Lizard 1")["active"].get<bool>()) << "nobody stomped it";
  EXPECT_GE(Fired(run, "/BulletEnemyLizard", "_eventCollision"), 3) << "it kept spitting";
  if (c.hurt) {
    EXPECT_GE(Fired(run, "/PlayerManager/HeroBlue", "_eventTakeDamage"), 1);
  } else {
    EXPECT_EQ(Fired(run, "/PlayerManager/HeroBlue", "_eventTakeDamage"), 0);
    EXPECT_EQ(Hp(run.dump, "Blue"), 100);
  }
}

INSTANTIATE_TEST_SUITE_P(Level31, TroughTest,
                         ::testing::Values(TroughCase{"l31_lip.txt", false}, TroughCase{"l31_trough_floor.txt", true}),
                         [](const auto& info) { return std::string(info.param.hurt ? "Floor" : "Lip"); });

TEST(Level31, AHeroLostPastCheckpointTwoComesBackThereAndGoesOn) {
  const GameRun run = PlayLevel("death_cp2", "l31_death_checkpoint2.txt", 55, " --dump-at 50");
  ASSERT_EQ(run.status, 0) << run.err;
  // Back at checkpoint 2's post (column 131), red lost in the pit just after it.
  const Json back = run.DumpAt(50);
  EXPECT_EQ(Hp(back, "Red"), 0);
  EXPECT_EQ(Component(back, "/PlayerManager", "PlayerManager")["_stypeHeroCurrent"], "Green");
  EXPECT_NEAR(X(back, "/PlayerManager/HeroGreen"), 131.5, 0.3);
  // What was won before the checkpoint stays won: the bats shot, the two stars.
  for (const char* bat : {"/Enemies/Bat 1", "/Enemies/Bat 2", "/Enemies/Bat 3"}) {
    EXPECT_FALSE(Object(run.dump, bat)["active"].get<bool>()) << bat;
    EXPECT_EQ(Fired(run, bat, "_eventExplosion"), 1) << bat;
  }
  EXPECT_EQ(Component(run.dump, "/GameLevelManager", "GameLevelManager")["_numberStarCurrent"], 2);
  // And the level goes on: green leapt the pit under the resting flyer onto the island.
  EXPECT_EQ(Status(run.dump), "Playing");
  EXPECT_GT(X(run.dump, "/PlayerManager/HeroGreen"), 138);
  EXPECT_EQ(Hp(run.dump, "Green"), 100);
}

}  // namespace
