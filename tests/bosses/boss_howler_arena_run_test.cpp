// The howler's arena in the real game, headless: the hero walks in, the gate closes and the
// howler comes on; its run strikes the hero and its howl calls a pup and a bat; the hero shoots
// it down and the level is finished with the boss's gold in the save.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/game_run.h"

namespace {

using namespace gametest;

std::string Data(const std::string& name) { return std::string(HEROTRIO_TEST_DATA) + "/" + name; }

int Count(const GameRun& run, const std::string& object, const std::string& event) {
  int n = 0;
  for (const Json& e : run.Kind("event")) n += (e["object"] == object && e["event"] == event) ? 1 : 0;
  return n;
}

TEST(HowlerArenaRun, TheHeroEntersTakesTheRunAndTheHowlAndShootsTheHowlerDown) {
  GameRun run = Play("howler_arena", "--scene-file " + Quote(Data("howler_arena.json")) + " --seconds 26 --input " +
                                         Quote(Data("howler_arena.txt")) +
                                         " --store-set gold=100 --store-set bullet=40 --dump-at 4,5.2,8");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.Statuses(), (std::vector<std::string>{"MenuGame->MenuLevel", "MenuLevel->Playing",
                                                      "Playing->Storyline", "Storyline->Playing",
                                                      "Playing->GameFinish"}));

  // The stages: the gate closing, the glide to the boss, then the fight.
  const std::string arena = "/Arena/Entrance";
  const Json at4 = run.DumpAt(4), at52 = run.DumpAt(5.2), at8 = run.DumpAt(8);
  EXPECT_EQ(Component(at4, arena, "CheckPointMapBoss")["_animationCamera"], "Gate");
  EXPECT_EQ(Component(at52, arena, "CheckPointMapBoss")["_animationCamera"], "Boss");
  EXPECT_EQ(Component(at8, arena, "CheckPointMapBoss")["_animationCamera"], "Null");
  EXPECT_FALSE(Object(at52, "/Arena/BossHowler")["active"].get<bool>()) << "hidden until it comes on";
  EXPECT_TRUE(Shown(at8, "/BossHealth/Bar"));
  EXPECT_EQ(Component(at8, "/Arena/BossHowler", "BossHowler")["_enemyStatus"], "Idle");

  // The fight: a run that struck, a howl that called both minions, hits that hurt.
  const std::string boss = "/Arena/BossHowler";
  EXPECT_EQ(Count(run, boss, "_eventAttackRun"), 1);
  EXPECT_EQ(Count(run, boss, "_eventAttackEnemy"), 2);
  EXPECT_TRUE(Object(run.dump, "/EnemyBossHowler")["active"].get<bool>());
  EXPECT_TRUE(Object(run.dump, "/EnemyFlyBossHowler")["active"].get<bool>());
  EXPECT_EQ(Count(run, boss, "_eventTakeDamage"), 7);

  // One death, in the frame the level was finished; the gold paid once.
  ASSERT_EQ(Count(run, boss, "_eventDie"), 1);
  for (const Json& e : run.Kind("event")) {
    if (e["object"] == boss && e["event"] == "_eventDie") {
      EXPECT_DOUBLE_EQ(e["time"].get<double>(), run.StatusTime("GameFinish"));
    }
  }
  EXPECT_EQ(Object(run.dump, boss)["layer"], "Ignore Enemy");
  EXPECT_FALSE(Shown(run.dump, "/BossHealth/Bar"));
  EXPECT_EQ(run.dump["store"]["gold"], 100 + 150);
}

}  // namespace
