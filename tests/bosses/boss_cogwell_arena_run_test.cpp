// The inventor's arena in the real game, headless: the red hero walks in, the gate closes and
// the machine comes on, the hero walks up and shoots it down through a rocket that finds it, and
// the level is finished once with the boss's gold in the save.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/game_run.h"

namespace {

using namespace gametest;

std::string Data(const std::string& name) { return std::string(HEROTRIO_TEST_DATA) + "/" + name; }

TEST(CogwellArenaRun, TheHeroEntersWatchesTheEntranceAndShootsTheInventorDown) {
  GameRun run = Play("inventor_arena", "--scene-file " + Quote(Data("inventor_arena.json")) + " --seconds 19 --input " +
                                           Quote(Data("inventor_arena.txt")) +
                                           " --store-set gold=100 --store-set bullet=40 --dump-at 4,5.2,8");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.Statuses(), (std::vector<std::string>{"MenuGame->MenuLevel", "MenuLevel->Playing", "Playing->Storyline",
                                                      "Storyline->Playing", "Playing->GameFinish"}));
  const double entered = run.StatusTime("Storyline");
  ASSERT_GT(entered, 0);

  // The stages: the gate closing, the glide to the boss, then the fight.
  const std::string arena = "/Arena/Entrance";
  const std::string boss = "/Arena/BossCogwell";
  const Json at4 = run.DumpAt(4), at52 = run.DumpAt(5.2), at8 = run.DumpAt(8);
  EXPECT_EQ(Component(at4, arena, "CheckPointMapBoss")["_animationCamera"], "Gate");
  EXPECT_EQ(Component(at52, arena, "CheckPointMapBoss")["_animationCamera"], "Boss");
  EXPECT_EQ(Component(at8, arena, "CheckPointMapBoss")["_animationCamera"], "Null");
  EXPECT_FALSE(Object(at52, boss)["active"].get<bool>()) << "hidden until it comes on";
  EXPECT_TRUE(Object(at8, boss)["active"].get<bool>());
  EXPECT_EQ(Component(at8, boss, "Rigidbody2D")["bodyType"], "Dynamic") << "a walker";
  EXPECT_FLOAT_EQ(Object(at52, "/Arena/Gate")["position"][1].get<float>(), 2.0f) << "closed";
  EXPECT_TRUE(Shown(at8, "/BossHealth/Bar"));
  const double cameraX = Object(at8, "/Main Camera")["position"][0].get<double>();
  EXPECT_GE(cameraX, 12.0);
  EXPECT_LE(cameraX, 24.0) << "inside the arena";

  // It fought back, its rocket finding the hero, and was shot down with bullets.
  int rockets = 0, hits = 0, blasts = 0, hurt = 0;
  std::vector<double> deaths;
  for (const Json& e : run.Kind("event")) {
    if (e["component"] == "RocketBossCogwell" && e["event"] == "_eventCollision") ++blasts;
    if (e["object"] == "/PlayerManager/HeroRed" && e["event"] == "_eventTakeDamage") ++hurt;
    if (e["object"] != boss) continue;
    if (e["event"] == "_eventAttackRocket") ++rockets;
    if (e["event"] == "_eventTakeDamage") ++hits;
    if (e["event"] == "_eventDie") deaths.push_back(e["time"].get<double>());
  }
  EXPECT_GE(rockets, 1);
  EXPECT_GE(blasts, 1);
  EXPECT_GE(hurt, 1);
  EXPECT_GE(hits, 5);

  // It died once, finishing the level in the same frame, and paid its gold once.
  ASSERT_EQ(deaths.size(), 1u);
  EXPECT_DOUBLE_EQ(deaths[0], run.StatusTime("GameFinish"));
  EXPECT_GT(deaths[0], entered);
  EXPECT_EQ(Object(run.dump, boss)["layer"], "Ignore Enemy");
  EXPECT_DOUBLE_EQ(Component(run.dump, boss, "BossCogwell")["_hpCurrent"].get<double>(), 0.0);
  EXPECT_FALSE(Shown(run.dump, "/BossHealth/Bar"));
  EXPECT_EQ(run.dump["store"]["gold"], 100 + 170);
}

}  // namespace
