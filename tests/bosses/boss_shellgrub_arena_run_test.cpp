// The burrower's arena in the real game, headless: the red hero walks in, the gate closes and
// the shell grub climbs out of the ground; it burrows and bursts up under the hero, throwing it,
// and the hero's bullets bring it down while it rests stunned. The level is finished with its
// gold in the save.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/game_run.h"

namespace {

using namespace gametest;

std::string Data(const std::string& name) { return std::string(HEROTRIO_TEST_DATA) + "/" + name; }

TEST(ShellgrubArenaRun, TheHeroEntersIsThrownByABurstAndShootsTheStunnedBurrowerDown) {
  GameRun run = Play("burrower_arena", "--scene-file " + Quote(Data("burrower_arena.json")) +
                                           " --seconds 41 --input " + Quote(Data("burrower_arena.txt")) +
                                           " --store-set gold=100 --store-set bullet=40 --dump-at 4,5.2,8");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.Statuses(), (std::vector<std::string>{"MenuGame->MenuLevel", "MenuLevel->Playing",
                                                      "Playing->Storyline", "Storyline->Playing",
                                                      "Playing->GameFinish"}));
  const double entered = run.StatusTime("Storyline");
  ASSERT_GT(entered, 0);

  // The stages: the gate closing, the glide to the boss, then the fight.
  const std::string arena = "/Arena/Entrance";
  const std::string boss = "/Arena/BossShellgrub";
  const Json at4 = run.DumpAt(4), at52 = run.DumpAt(5.2), at8 = run.DumpAt(8);
  EXPECT_EQ(Component(at4, arena, "CheckPointMapBoss")["_animationCamera"], "Gate");
  EXPECT_EQ(Component(at52, arena, "CheckPointMapBoss")["_animationCamera"], "Boss");
  EXPECT_EQ(Component(at8, arena, "CheckPointMapBoss")["_animationCamera"], "Null");
  EXPECT_FALSE(Object(at52, boss)["active"].get<bool>()) << "hidden until it comes on";
  EXPECT_TRUE(Object(at8, boss)["active"].get<bool>());
  EXPECT_EQ(Component(at8, boss, "Rigidbody2D")["bodyType"], "Dynamic") << "a walker";
  EXPECT_TRUE(Shown(at8, "/BossHealth/Bar"));

  // It burst up under the hero before it was hit at all, and every hit came after that.
  double burst = 0, firstHit = 0;
  int hits = 0;
  std::vector<double> deaths;
  for (const Json& e : run.Kind("event")) {
    const double t = e["time"].get<double>();
    if (e["object"] == boss + "/Burst" && e["event"] == "_eventCollision" && burst == 0) burst = t;
    if (e["object"] == boss && e["event"] == "_eventTakeDamage") {
      ++hits;
      if (firstHit == 0) firstHit = t;
    }
    if (e["object"] == boss && e["event"] == "_eventDie") deaths.push_back(t);
  }
  ASSERT_GT(burst, run.StatusTime("Playing"));
  EXPECT_GT(firstHit, burst);
  EXPECT_GE(hits, 5) << "shot down with bullets";

  // One death, finishing the level in the same frame; the gold paid once.
  ASSERT_EQ(deaths.size(), 1u);
  EXPECT_DOUBLE_EQ(deaths[0], run.StatusTime("GameFinish"));
  EXPECT_EQ(Object(run.dump, boss)["layer"], "Ignore Enemy");
  EXPECT_EQ(Component(run.dump, boss, "BossShellgrub")["_hpCurrent"], 0.0);
  EXPECT_FALSE(Shown(run.dump, "/BossHealth/Bar"));
  EXPECT_EQ(run.dump["store"]["gold"], 100 + 200);
}

}  // namespace
