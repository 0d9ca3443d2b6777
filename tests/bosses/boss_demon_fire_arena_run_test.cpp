// The fire demon's arena in the real game, headless: the red hero walks in, the gate closes and
// the demon rises out of its flames, the hero shoots it down through its aimed fireballs and an
// angry ring of ten, it falls, and the level is finished with its gold in the save.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/game_run.h"

namespace {

using namespace gametest;

std::string Data(const std::string& name) { return std::string(HEROTRIO_TEST_DATA) + "/" + name; }

TEST(DemonFireArenaRun, TheHeroEntersWatchesTheEntranceAndShootsTheDemonDown) {
  GameRun run = Play("fire_demon_arena", "--scene-file " + Quote(Data("fire_demon_arena.json")) +
                                             " --seconds 21 --input " + Quote(Data("fire_demon_arena.txt")) +
                                             " --store-set gold=100 --store-set bullet=40 --dump-at 4,5.2,8");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.Statuses(), (std::vector<std::string>{"MenuGame->MenuLevel", "MenuLevel->Playing",
                                                      "Playing->Storyline", "Storyline->Playing",
                                                      "Playing->GameFinish"}));
  const double entered = run.StatusTime("Storyline");
  ASSERT_GT(entered, 0);

  // The stages: the gate closing, the glide to the boss, then the fight.
  const std::string arena = "/Arena/Entrance";
  const std::string boss = "/Arena/BossDemonFire";
  const Json at4 = run.DumpAt(4), at52 = run.DumpAt(5.2), at8 = run.DumpAt(8);
  EXPECT_EQ(Component(at4, arena, "CheckPointMapBoss")["_animationCamera"], "Gate");
  EXPECT_EQ(Component(at52, arena, "CheckPointMapBoss")["_animationCamera"], "Boss");
  EXPECT_EQ(Component(at8, arena, "CheckPointMapBoss")["_animationCamera"], "Null");
  EXPECT_FALSE(Object(at52, boss)["active"].get<bool>()) << "hidden until it comes on";
  EXPECT_TRUE(Object(at8, boss)["active"].get<bool>());
  EXPECT_EQ(Component(at8, boss, "Rigidbody2D")["bodyType"], "Kinematic") << "a flyer";
  EXPECT_FLOAT_EQ(Object(at52, "/Arena/Gate")["position"][1].get<float>(), 2.0f) << "closed";
  EXPECT_TRUE(Shown(at8, "/BossHealth/Bar"));
  EXPECT_FALSE(Component(at8, boss, "BossDemonFire")["_isBossAngry"].get<bool>());

  // It fought back with fireballs, and was shot with bullets.
  int splashes = 0, hits = 0;
  std::vector<double> deaths;
  for (const Json& e : run.Kind("event")) {
    if (e["component"] == "BulletBossDemonFire" && e["event"] == "_eventCollision") ++splashes;
    if (e["object"] == boss && e["event"] == "_eventTakeDamage") ++hits;
    if (e["object"] == boss && e["event"] == "_eventDie") deaths.push_back(e["time"].get<double>());
  }
  EXPECT_GE(splashes, 3);
  EXPECT_GE(hits, 10) << "shot down with bullets";
  EXPECT_LT(Component(run.dump, "/PlayerManager/HeroRed", "CharacterHeroRed")["_hpCurrent"].get<double>(), 100)
      << "burnt by a fireball";

  // It died once, angry, finishing the level in the same frame, paid its gold and fell to the
  // ground.
  ASSERT_EQ(deaths.size(), 1u);
  EXPECT_DOUBLE_EQ(deaths[0], run.StatusTime("GameFinish"));
  EXPECT_GT(deaths[0], entered);
  const Json& dead = Component(run.dump, boss, "BossDemonFire");
  EXPECT_TRUE(dead["_isBossAngry"].get<bool>());
  EXPECT_EQ(dead["_hpCurrent"].get<double>(), 0);
  EXPECT_EQ(Object(run.dump, boss)["layer"], "Ignore Enemy");
  EXPECT_EQ(Component(run.dump, boss, "Rigidbody2D")["bodyType"], "Dynamic");
  EXPECT_LT(Object(run.dump, boss)["position"][1].get<double>(), 1.3) << "landed";
  EXPECT_FALSE(Shown(run.dump, "/BossHealth/Bar"));
  EXPECT_EQ(run.dump["store"]["gold"], 100 + 220);
}

}  // namespace
