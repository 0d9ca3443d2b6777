// Heroes walking through pickups in the real game, headless: a tiny level with two coins, a
// bullet crate, a star on the way and a coin out of reach above it; and the green hero walking
// into an item container.

#include <gtest/gtest.h>

#include <string>

#include "support/game_run.h"

namespace {

using namespace gametest;

std::string Data(const std::string& name) { return std::string(HEROTRIO_TEST_DATA) + "/" + name; }

// The first component of `type` anywhere in the dump.
const Json& FirstOf(const Json& dump, const std::string& type) {
  static const Json none = Json::object();
  for (const Json& o : dump["objects"]) {
    for (const Json& c : o["components"]) {
      if (c["type"] == type) return c;
    }
  }
  ADD_FAILURE() << "no " << type << " in the dump";
  return none;
}

TEST(PickupWalk, TheHeroCollectsGoldBulletsAndAStarOnItsWay) {
  GameRun run = Play("pickup_walk", "--scene-file " + Quote(Data("pickup_walk.json")) + " --seconds 5 --input " +
                                        Quote(Data("pickup_walk.txt")) + " --store-set gold=100 --store-set bullet=3");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(Status(run.dump), "Playing");
  const Json& wallet = FirstOf(run.dump, "GameContain");
  EXPECT_EQ(wallet["_gold"], 110) << "two coins of 5";
  EXPECT_EQ(wallet["_bullet"], 7) << "a crate of 4";
  EXPECT_EQ(Component(run.dump, "/GameLevelManager", "GameLevelManager")["_numberStarCurrent"], 1);
  for (const char* taken : {"/Pickups/Gold 1", "/Pickups/Gold 2", "/Pickups/Bullets", "/Pickups/Star"}) {
    EXPECT_FALSE(Object(run.dump, taken)["active"].get<bool>()) << taken;
  }
  EXPECT_TRUE(Object(run.dump, "/Pickups/Gold High")["active"].get<bool>()) << "out of reach";
  EXPECT_GT(X(run.dump, "/PlayerManager/HeroRed"), 9.5);

  // Each pickup told the level once, in the order the hero met them.
  std::vector<std::string> collected;
  for (const Json& e : run.Kind("event")) {
    if (e["event"] == "_eventCollision" && e["object"].get<std::string>().rfind("/Pickups/", 0) == 0) {
      collected.push_back(e["object"].get<std::string>());
    }
  }
  EXPECT_EQ(collected,
            (std::vector<std::string>{"/Pickups/Gold 1", "/Pickups/Gold 2", "/Pickups/Bullets", "/Pickups/Star"}));
  EXPECT_EQ(run.dump["store"].value("gold", 100), 100) << "collecting saves nothing by itself";
}

// The first time `event` of the object at `path` was fired, or -1.
double FiredAt(const GameRun& run, const std::string& path, const std::string& event) {
  for (const Json& e : run.Kind("event")) {
    if (e["object"] == path && e["event"] == event) return e["time"].get<double>();
  }
  return -1;
}

TEST(PickupWalk, TheGreenHeroWalksIntoAContainerAndTakesTheCoinItReleases) {
  GameRun run = Play("pickup_push", "--scene-file " + Quote(Data("pickup_push.json")) + " --seconds 6 --input " +
                                        Quote(Data("pickup_push.txt")) + " --store-set gold=100");
  ASSERT_EQ(run.status, 0) << run.err;
  const double broke = FiredAt(run, "/Pickups/Container", "_eventBreak");
  const double taken = FiredAt(run, "/Pickups/ItemsGold", "_eventCollision");
  ASSERT_GT(broke, 0) << "the push did not break the container";
  EXPECT_GT(taken, broke);
  EXPECT_EQ(FirstOf(run.dump, "GameContain")["_gold"], 105);
  EXPECT_FALSE(Component(run.dump, "/Pickups/Container", "BoxCollider2D")["enabled"].get<bool>());
  EXPECT_EQ(Component(run.dump, "/Pickups/Container", "Animator")["parameters"]["isBreak"], true);
  EXPECT_GT(X(run.dump, "/PlayerManager/HeroGreen"), 10) << "it walked on through the broken container";
}

}  // namespace
