// Fog creatures in the real game, headless: the blue hero wakes three of them at a checkpoint,
// jumps onto the first, shoots the second and walks up to the third, which bites it. Two runs
// with the same seed leave the same trace.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/game_run.h"

namespace {

using namespace gametest;

std::string Data(const std::string& name) { return std::string(HEROTRIO_TEST_DATA) + "/" + name; }

GameRun PlayFogs(const std::string& tag) {
  return Play(tag, "--scene-file " + Quote(Data("fog_run.json")) + " --input " + Quote(Data("fog_run.txt")) +
                       " --seconds 11 --seed 3 --store-set bullet=5 --dump-at 3.3");
}

// Times at which `event` of the object at `path` fired.
std::vector<double> Fired(const GameRun& run, const std::string& path, const std::string& event) {
  std::vector<double> t;
  for (const Json& e : run.Kind("event")) {
    if (e["object"] == path && e["event"] == event) t.push_back(e["time"].get<double>());
  }
  return t;
}

TEST(FogRun, StompedAndShotFogsDieOnceAndTheLastOneBitesTheHero) {
  GameRun run = PlayFogs("fog_run");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(Status(run.dump), "Playing");

  // The stomp comes before the hero's only shot (4.2 s), the shot's kill after it.
  std::vector<double> stomped = Fired(run, "/Fogs/Fog Stomp", "_eventDie");
  std::vector<double> shot = Fired(run, "/Fogs/Fog Shot", "_eventDie");
  ASSERT_EQ(stomped.size(), 1u);
  ASSERT_EQ(shot.size(), 1u);
  EXPECT_LT(stomped[0], 4.2);
  EXPECT_GT(shot[0], 4.2);
  EXPECT_TRUE(Fired(run, "/Fogs/Fog Bite", "_eventDie").empty());
  EXPECT_FALSE(Object(run.dump, "/Fogs/Fog Stomp")["active"].get<bool>());
  EXPECT_FALSE(Object(run.dump, "/Fogs/Fog Shot")["active"].get<bool>());
  EXPECT_TRUE(Object(run.dump, "/Fogs/Fog Bite")["active"].get<bool>());
  EXPECT_EQ(Component(run.dump, "/Fogs/Fog Bite", "EnemyFog")["_hp"], 100) << "never touched";

  // Just after the stomp: the dying pose and a puff of mist where the fog was, both gone later.
  Json dying = run.DumpAt(3.3);
  EXPECT_TRUE(Object(dying, "/EffectFogDie")["active"].get<bool>());
  EXPECT_NEAR(X(dying, "/EffectFogDie"), 10, 1e-3);
  EXPECT_NEAR(X(dying, "/PoolEffectGameSystem/EffectDust"), 10, 1e-3);
  EXPECT_FALSE(Object(run.dump, "/EffectFogDie")["active"].get<bool>());

  // Each death left its drop; the hero walked through the second.
  EXPECT_EQ(Fired(run, "/ItemsGold", "_eventCollision").size(), 1u);

  // Hurt by the third only: its body or its tongue, not the two it killed.
  std::vector<double> hurt = Fired(run, "/PlayerManager/HeroBlue", "_eventTakeDamage");
  ASSERT_FALSE(hurt.empty());
  EXPECT_GT(hurt[0], 7.0);
  EXPECT_LT(Component(run.dump, "/PlayerManager/HeroBlue", "CharacterHeroBlue")["_hpCurrent"].get<double>(), 100);
  EXPECT_EQ(Component(run.dump, "/Fogs/Fog Bite", "EnemyFog")["_isTargetPlayer"], true);
}

TEST(FogRun, TheSameSeedGivesTheSameTrace) {
  GameRun a = PlayFogs("fog_seed_a");
  GameRun b = PlayFogs("fog_seed_b");
  ASSERT_EQ(a.status, 0) << a.err;
  ASSERT_EQ(b.status, 0) << b.err;
  ASSERT_FALSE(a.trace.empty());
  EXPECT_EQ(a.trace, b.trace);
  EXPECT_EQ(a.dump, b.dump);
}

}  // namespace
