// Level 2-3, the first enemies: a hero lost in the climbers' pit comes back at checkpoint 2,
// and the enemies it shot or stomped on the way stay down.

#include <gtest/gtest.h>

#include <string>

#include "platform/core/json.h"
#include "support/game_run.h"

namespace {

using namespace gametest;

std::string Data(const std::string& name) { return std::string(HEROTRIO_TEST_DATA) + "/" + name; }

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
  // The stomps, not bullets, took the lizards: green was never hurt by them on the way.
  int lizardDeaths = 0;
  for (const Json& e : r.trace) {
    if (e["kind"] == "event" && e["event"] == "_eventDie" && e["object"].get<std::string>().rfind("/Lizards/", 0) == 0) {
      ++lizardDeaths;
    }
  }
  EXPECT_EQ(lizardDeaths, 2);
}

}  // namespace
