// Vespera's arena in the real game, headless: the red hero walks in, the gate closes and the
// wasp queen comes on, the hero shoots her down as she flies at it, she falls, and the level
// is finished with her gold in the save.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/game_run.h"

namespace {

using namespace gametest;

std::string Data(const std::string& name) { return std::string(HEROTRIO_TEST_DATA) + "/" + name; }

TEST(VesperaArenaRun, TheHeroEntersWatchesTheEntranceAndShootsVesperaDown) {
  GameRun run = Play("vespera_arena", "--scene-file " + Quote(Data("vespera_arena.json")) +
                                          " --seconds 21 --input " + Quote(Data("vespera_arena.txt")) +
                                          " --store-set gold=100 --store-set bullet=40 --dump-at 4,5.2,8");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.Statuses(), (std::vector<std::string>{"MenuGame->MenuLevel", "MenuLevel->Playing",
                                                      "Playing->Storyline", "Storyline->Playing",
                                                      "Playing->GameFinish"}));
  const double entered = run.StatusTime("Storyline");
  ASSERT_GT(entered, 0);

  // The stages: the gate closing, the glide to the boss, then the fight.
  const std::string arena = "/Arena/Entrance";
  const std::string boss = "/Arena/BossVespera";
  const Json at4 = run.DumpAt(4), at52 = run.DumpAt(5.2), at8 = run.DumpAt(8);
  EXPECT_EQ(Component(at4, arena, "CheckPointMapBoss")["_animationCamera"], "Gate");
  EXPECT_EQ(Component(at52, arena, "CheckPointMapBoss")["_animationCamera"], "Boss");
  EXPECT_EQ(Component(at8, arena, "CheckPointMapBoss")["_animationCamera"], "Null");
  EXPECT_FALSE(Object(at52, boss)["active"].get<bool>()) << "hidden until it comes on";
  EXPECT_TRUE(Object(at8, boss)["active"].get<bool>());
  EXPECT_EQ(Component(at8, boss, "Rigidbody2D")["bodyType"], "Kinematic") << "a flyer";
  EXPECT_FLOAT_EQ(Object(at52, "/Arena/Gate")["position"][1].get<float>(), 2.0f) << "closed";
  EXPECT_TRUE(Shown(at8, "/BossHealth/Bar"));
  const double cameraX = Object(at8, "/Main Camera")["position"][0].get<double>();
  EXPECT_GE(cameraX, 12.0);
  EXPECT_LE(cameraX, 24.0) << "inside the arena";

  // It fought back: a sting and a beam at the least.
  int stings = 0, bites = 0, hits = 0;
  std::vector<double> deaths;
  for (const Json& e : run.Kind("event")) {
    if (e["object"] == boss && e["event"] == "_eventAttackBullet") ++stings;
    if (e["component"] == "RobotBossVespera" && e["event"] == "_eventCollision") ++bites;
    if (e["object"] == boss && e["event"] == "_eventTakeDamage") ++hits;
    if (e["object"] == boss && e["event"] == "_eventDie") deaths.push_back(e["time"].get<double>());
  }
  EXPECT_GE(stings, 1);
  EXPECT_GE(bites, 1);
  EXPECT_GE(hits, 10) << "shot down with bullets";

  // It died once, finishing the level in the same frame, paid its gold and fell to the ground
  // with its beams off.
  ASSERT_EQ(deaths.size(), 1u);
  EXPECT_DOUBLE_EQ(deaths[0], run.StatusTime("GameFinish"));
  EXPECT_GT(deaths[0], entered);
  EXPECT_EQ(Object(run.dump, boss)["layer"], "Ignore Enemy");
  EXPECT_EQ(Component(run.dump, boss, "Rigidbody2D")["bodyType"], "Dynamic");
  EXPECT_LT(Object(run.dump, boss)["position"][1].get<double>(), 1.0) << "landed";
  EXPECT_FALSE(Object(run.dump, boss + "/RobotLeft/Laze")["active"].get<bool>());
  EXPECT_FALSE(Object(run.dump, boss + "/RobotRight/Laze")["active"].get<bool>());
  EXPECT_FALSE(Shown(run.dump, "/BossHealth/Bar"));
  EXPECT_EQ(run.dump["store"]["gold"], 100 + 180);
}

}  // namespace
