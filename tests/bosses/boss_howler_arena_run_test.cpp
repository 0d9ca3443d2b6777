// The howler's arena in the real game, headless: the hero walks in, the gate closes and the
// howler comes on; its run strikes the hero and its howls call pups and bats; green, called in
// over a pup, stomps it; the pups and the claw wear a hero down; green, called in again after
// the revival whoever the roster brought back, shoots the howler down, and the level is
// finished with the boss's gold in the save.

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

TEST(HowlerArenaRun, TheHeroesEnterTakeTheRunAndTheHowlsStompAPupAndShootTheHowlerDown) {
  GameRun run = Play("howler_arena", "--scene-file " + Quote(Data("howler_arena.json")) + " --seconds 56 --input " +
                                         Quote(Data("howler_arena.txt")) +
                                         " --store-set gold=100 --store-set bullet=40 --dump-at 4,5.2,8");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.Statuses(), (std::vector<std::string>{"MenuGame->MenuLevel", "MenuLevel->Playing",
                                                      "Playing->Storyline", "Storyline->Playing",
                                                      "Playing->Result", "Result->Playing",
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

  // The fight: the run is ready every 5 s at most, and the howls called both kinds of minion.
  const std::string boss = "/Arena/BossHowler";
  std::vector<double> runs;
  for (const Json& e : run.Kind("event")) {
    if (e["object"] == boss && e["event"] == "_eventAttackRun") runs.push_back(e["time"].get<double>());
  }
  ASSERT_FALSE(runs.empty());
  EXPECT_GT(runs[0], run.StatusTime("Playing") + 5) << "not before 5 s of the fight";
  for (size_t i = 1; i < runs.size(); ++i) EXPECT_GT(runs[i] - runs[i - 1], 5.0);
  EXPECT_GE(Count(run, boss, "_eventAttackEnemy"), 2);
  EXPECT_TRUE(Object(run.dump, "/EnemyFlyBossHowler")["active"].get<bool>());

  // Green came in over a pup and landed on it before anyone fired a shot: a stomp. Then the
  // bullets brought the howler down.
  double greenIn = 0, firstShot = 0, stomp = 0;
  for (const Json& e : run.Kind("event")) {
    const double t = e["time"].get<double>();
    if (e["object"] == "/PlayerManager" && e["event"] == "_eventHeroGreen" && greenIn == 0) greenIn = t;
    if (e["object"] == "/UI/GUIGameControl/Attack" && e["event"] == "onClick" && firstShot == 0) firstShot = t;
    if (e["object"] == "/EnemyBossHowler" && e["event"] == "_eventDie" && stomp == 0) stomp = t;
  }
  ASSERT_GT(greenIn, 0);
  EXPECT_GT(stomp, greenIn);
  EXPECT_LT(stomp, firstShot);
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
