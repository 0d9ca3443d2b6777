// The arena in the real game, headless: the red hero walks into a small arena, the gate
// closes and the ninja comes on, the hero shoots it down and the level is finished with the
// boss's gold in the save.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/game_run.h"

namespace {

using namespace gametest;

std::string Data(const std::string& name) { return std::string(HEROTRIO_TEST_DATA) + "/" + name; }

const Json& Field(const Json& dump, const std::string& path, const std::string& type, const std::string& field) {
  return Component(dump, path, type)[field];
}

TEST(BossArenaRun, TheHeroEntersWatchesTheEntranceAndShootsTheNinjaDown) {
  GameRun run = Play("boss_arena", "--scene-file " + Quote(Data("boss_arena.json")) + " --seconds 17 --input " +
                                       Quote(Data("boss_arena.txt")) +
                                       " --store-set gold=100 --store-set bullet=40 --dump-at 4,5.2,8");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.Statuses(), (std::vector<std::string>{"MenuGame->MenuLevel", "MenuLevel->Playing",
                                                      "Playing->Storyline", "Storyline->Playing",
                                                      "Playing->GameFinish"}));
  const double entered = run.StatusTime("Storyline");
  ASSERT_GT(entered, 0);

  // The stages: the gate closing, then the glide to the boss, then the fight.
  const std::string arena = "/Arena/Entrance";
  const Json at4 = run.DumpAt(4), at52 = run.DumpAt(5.2), at8 = run.DumpAt(8);
  EXPECT_EQ(Field(at4, arena, "CheckPointMapBoss", "_animationCamera"), "Gate");
  EXPECT_EQ(Field(at52, arena, "CheckPointMapBoss", "_animationCamera"), "Boss");
  EXPECT_EQ(Field(at8, arena, "CheckPointMapBoss", "_animationCamera"), "Null");
  EXPECT_FALSE(Object(at52, "/Arena/BossNinja")["active"].get<bool>()) << "hidden until it comes on";
  EXPECT_FALSE(Component(at8, arena, "BoxCollider2D")["enabled"].get<bool>()) << "the entrance is spent";
  EXPECT_LT(Object(at4, "/Arena/Gate")["position"][1].get<double>(), 6.0) << "closing";
  EXPECT_FLOAT_EQ(Object(at52, "/Arena/Gate")["position"][1].get<float>(), 2.0f) << "closed";
  EXPECT_TRUE(Shown(at8, "/BossHealth/Bar"));
  const double cameraX = Object(at8, "/Main Camera")["position"][0].get<double>();
  EXPECT_GE(cameraX, 12.0);
  EXPECT_LE(cameraX, 24.0) << "inside the arena";

  // The boss died once, finishing the level in the same frame, and paid its gold.
  std::vector<double> deaths;
  for (const Json& e : run.Kind("event")) {
    if (e["object"] == "/Arena/BossNinja" && e["event"] == "_eventDie") deaths.push_back(e["time"].get<double>());
  }
  ASSERT_EQ(deaths.size(), 1u);
  EXPECT_DOUBLE_EQ(deaths[0], run.StatusTime("GameFinish"));
  EXPECT_GT(deaths[0], entered);
  EXPECT_EQ(Object(run.dump, "/Arena/BossNinja")["layer"], "Ignore Enemy");
  EXPECT_FALSE(Shown(run.dump, "/BossHealth/Bar"));
  EXPECT_EQ(run.dump["store"]["gold"], 100 + 150);
  EXPECT_EQ(Field(run.dump, "/Arena/Drops", "InitItemsMapBoss", "_isStartInit"), true);
}

}  // namespace
