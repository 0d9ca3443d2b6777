// Level 2-1 played by scripts: green's box is what gets the heroes up the wall after the tunnel,
// and the crumbling run breaks under a walker's hop but never under red's hover.

#include <gtest/gtest.h>

#include <string>

#include "platform/core/json.h"
#include "level_run.h"
#include "support/game_run.h"

namespace {

using namespace gametest;
using namespace levelrun;

const std::string kLevel = "--scene \"Level 2-1\" --store-set City_2=1";

bool Whole(const Json& dump, const std::string& path) {
  return Component(dump, path, "BoxCollider2D")["enabled"].get<bool>() &&
         !Component(dump, path, "PlatformFlash")["_isEffect"].get<bool>();
}
double Y(const Json& dump, const std::string& path) { return Object(dump, path)["position"][1].get<double>(); }
std::string Crumble(int i) { return "/Crumbling/Crumble " + std::to_string(i); }

// The solution: green breaks both crates and pushes the box out of the tunnel against the wall
// (the wall's foot is at x = 88), every pickup is taken and red's hops leave every crumbling
// platform whole.
TEST(LevelTwoOne, GreensBoxEndsAgainstTheWallAndRedsHoverBreaksNothing) {
  GameRun r = Play("l21", kLevel + " --seconds 110 --input " + Quote(Solution("Level 2-1")));
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(Status(r.dump), "GameFinish");
  EXPECT_EQ(Stars(r.dump), 3);
  EXPECT_FALSE(Object(r.dump, "/Boxes/Crate 1")["active"].get<bool>());
  EXPECT_FALSE(Object(r.dump, "/Boxes/Crate 2")["active"].get<bool>());
  EXPECT_NEAR(X(r.dump, "/Boxes/Box 1"), 87.5, 0.1);
  EXPECT_NEAR(Y(r.dump, "/Boxes/Box 1"), 0.5, 0.05);
  for (const Json& o : r.dump["objects"]) {
    const std::string path = o["path"].get<std::string>();
    if (path.rfind("/Pickups/", 0) == 0) {
      EXPECT_FALSE(o["active"].get<bool>()) << path << " left in the level";
    }
  }
  for (int i = 1; i <= 10; ++i) EXPECT_TRUE(Whole(r.dump, Crumble(i))) << Crumble(i);
}

// Green hops straight up under the notch for the third star: it gets the star, but the
// platform it left crumbles (as did each one it walked off) and it falls. Blue comes back at
// checkpoint 5 (x 109.5); the run has re-formed before the hero reaches it (the wait does not
// run while the death plays), and red crosses it, leaving it whole, to the far bank.
TEST(LevelTwoOne, AWalkersHopBreaksTheRunAndTheRevivedHeroFindsItWhole) {
  GameRun r = Play("l21_crumble", kLevel + " --seconds 56 --dump-at 46.75,48.5,49.5 --input " +
                                      Quote(Data("l21_crumble_death.txt")));
  ASSERT_EQ(r.status, 0) << r.err;
  const Json falling = r.DumpAt(46.75);
  EXPECT_FALSE(Whole(falling, Crumble(4))) << "the platform under the notch";
  EXPECT_TRUE(Whole(falling, Crumble(5))) << "ahead of the hop, never walked on";
  const Json back = r.DumpAt(48.5);
  const Json& roster = Component(back, "/PlayerManager", "PlayerManager");
  EXPECT_FALSE(roster["_lifeHeroGreen"].get<bool>());
  EXPECT_EQ(roster["_stypeHeroCurrent"], "Blue");
  EXPECT_NEAR(X(back, "/PlayerManager/HeroBlue"), 109.5, 0.3);
  const Json reformed = r.DumpAt(49.5);
  EXPECT_LT(X(reformed, "/PlayerManager/HeroRed"), 112) << "not on the run yet";
  for (int i = 1; i <= 6; ++i) EXPECT_TRUE(Whole(reformed, Crumble(i))) << Crumble(i);
  EXPECT_EQ(Status(r.dump), "Playing");
  EXPECT_GT(X(r.dump, "/PlayerManager/HeroRed"), 124.5) << "red crossed to the far bank";
  EXPECT_GT(Y(r.dump, "/PlayerManager/HeroRed"), 0.4);
  for (int i = 1; i <= 6; ++i) EXPECT_TRUE(Whole(r.dump, Crumble(i))) << Crumble(i);
  EXPECT_EQ(Stars(r.dump), 3) << "the hop took the star before the fall";
}

}  // namespace
