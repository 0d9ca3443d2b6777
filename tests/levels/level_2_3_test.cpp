// Level 2-3, the first enemies: the gallery's flyers fly level with red's hover shot and above
// the others' shots; a hero lost in the climbers' pit comes back at checkpoint 2, and the
// enemies it shot or stomped on the way stay down.

#include <gtest/gtest.h>

#include <string>

#include "platform/core/json.h"
#include "level_run.h"
#include "support/game_run.h"

namespace {

using namespace gametest;
using namespace levelrun;

int Fired(const GameRun& r, const std::string& prefix, const std::string& event) {
  int n = 0;
  for (const Json& e : r.trace) {
    n += e["kind"] == "event" && e["event"] == event && e["object"].get<std::string>().rfind(prefix, 0) == 0;
  }
  return n;
}

// Red (the solution, stopped after the gallery) shoots all three flyers from its hover; blue,
// standing under the same roof with the same bullets, shoots six times under them.
TEST(LevelTwoThree, OnlyRedsHoverShotReachesTheGallerysFlyers) {
  struct Case {
    std::string script;
    const char* bullet;
    int flyersDown;
  };
  const Case cases[] = {{Solution("Level 2-3"), "/PoolBulletHero/BulletHeroRed", 3},
                        {Data("l23_gallery_blue.txt"), "/PoolBulletHero/BulletHeroBlue", 0}};
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.script);
    GameRun r = Play("l23_gallery", "--scene \"Level 2-3\" --seconds 36 --store-set City_2=1 --input " + Quote(tc.script));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Status(r.dump), "Playing");
    EXPECT_EQ(Fired(r, "/Flyers/", "_eventDie"), tc.flyersDown);
    EXPECT_GE(Fired(r, tc.bullet, "_eventCollision"), 3) << "too few shots fired";
    for (const char* flyer : {"/Flyers/Flyer 1", "/Flyers/Flyer 2", "/Flyers/Flyer 3"}) {
      EXPECT_EQ(Object(r.dump, flyer)["active"].get<bool>(), tc.flyersDown == 0) << flyer;
    }
  }
}

TEST(LevelTwoThree, AHeroLostInTheClimbersPitComesBackAtCheckpointTwoWithTheFlyersStillDown) {
  GameRun r = Play("l23_pit", "--scene \"Level 2-3\" --seconds 50 --store-set City_2=1 --input " +
                                  Quote(Data("l23_climbers_pit.txt")));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Status(r.dump), "Playing");
  const Json& roster = Component(r.dump, "/PlayerManager", "PlayerManager");
  EXPECT_FALSE(roster["_lifeHeroRed"].get<bool>()) << "red did not fall";
  const std::string current = roster["_stypeHeroCurrent"].get<std::string>();
  ASSERT_TRUE(current == "Blue" || current == "Green") << current;
  const double post = Object(r.dump, "/CheckPoints/Revival 2")["position"][0].get<double>();
  EXPECT_NEAR(roster["_localtionRevival"][0].get<double>(), post, 1e-3);
  EXPECT_NEAR(X(r.dump, "/PlayerManager/Hero" + current), post, 4.0) << "not back at checkpoint 2";
  // What the first run cleared stays cleared: the walker shot, the lizards stomped, the flyers shot.
  for (const char* path : {"/Walkers/Walker 1", "/Lizards/Lizard 1", "/Lizards/Lizard 2", "/Flyers/Flyer 1",
                           "/Flyers/Flyer 2", "/Flyers/Flyer 3"}) {
    EXPECT_FALSE(Object(r.dump, path)["active"].get<bool>()) << path;
  }
  // Green's stomps took the two lizards, and green was never hurt on the way.
  EXPECT_EQ(Fired(r, "/Lizards/", "_eventDie"), 2);
  EXPECT_EQ(Fired(r, "/PlayerManager/HeroGreen", "_eventTakeDamage"), 0);
}

}  // namespace
