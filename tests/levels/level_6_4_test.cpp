// Level 6-4, the game's last level, played by scripts through the real game binary: the fire
// demon's ring of fireballs is five wide until it has lost half its health and ten after, and the
// solution shoots it down; a hero lost in the fight comes back at the entrance, inside the shut
// gate, and the fight goes on.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "level_run.h"
#include "support/game_run.h"

namespace {

using namespace gametest;
using namespace levelrun;

const std::string kScene = "Level 6-4";
const std::string kBoss = "/Arena/BossDemonFire";

std::string Args(double seconds, const std::string& script = Solution(kScene)) {
  return "--scene " + Quote(kScene) + " --store-set City_6=1 --seconds " + Fixed(seconds) + " --input " +
         Quote(script);
}

const Json& Demon(const Json& dump) { return Component(dump, kBoss, "BossDemonFire"); }
double DemonHp(const Json& dump) { return Demon(dump)["_hpCurrent"].get<double>(); }
std::string Music(const Json& dump) { return Component(dump, "/Singletons", "AudioSource")["clip"].get<std::string>(); }

// Fireballs within `reach` of the demon: a ring just thrown.
int FireballsNear(const Json& dump, double reach) {
  const Json& at = Object(dump, kBoss)["position"];
  const double bx = at[0].get<double>(), by = at[1].get<double>();
  int n = 0;
  for (const Json& o : dump["objects"]) {
    bool fireball = false;
    for (const Json& c : o["components"]) fireball = fireball || c["type"] == "BulletBossDemonFire";
    if (!fireball || !o["active"].get<bool>()) continue;
    const double dx = o["position"][0].get<double>() - bx, dy = o["position"][1].get<double>() - by;
    n += std::hypot(dx, dy) < reach ? 1 : 0;
  }
  return n;
}

TEST(LevelSixFour, TheDemonsRingOfFireballsDoublesOnceItHasLostHalfItsHealthAndTheSolutionShootsItDown) {
  GameRun probe = Play("l64_probe", Args(200));
  ASSERT_EQ(probe.status, 0) << probe.err;
  double fight = -1;  // the entrance over: the demon is on
  for (const Json& e : probe.Kind("status")) {
    if (fight < 0 && e["from"] == "Storyline" && e["to"] == "Playing") fight = e["time"].get<double>();
  }
  const double finished = probe.StatusTime("GameFinish");
  ASSERT_GT(fight, 0) << "the arena was never entered";
  ASSERT_GT(finished, fight);

  // Every 0.2 s through the fight: a ring is thrown 0.6 s into its 1.2 s clip, so one sample of
  // each ring attack falls within 0.2 s of the throw, the ring still tight round the demon.
  std::string at;
  std::vector<double> times;
  for (double t = fight; t < finished; t += 0.2) {
    times.push_back(std::round(t * 100) / 100);
    if (!at.empty()) at += ",";
    at += Fixed(times.back());
  }
  GameRun r = Play("l64_rings", Args(finished + 0.5) + " --dump-at " + at);
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(Status(r.dump), "GameFinish");
  EXPECT_EQ(Component(r.dump, "/GameLevelManager", "GameLevelManager")["_numberStarCurrent"], 3);
  EXPECT_LT(r.StatusTime("Result"), 0) << "a hero was lost";
  int deaths = 0;
  for (const Json& e : r.Kind("event")) deaths += e["object"] == kBoss && e["event"] == "_eventDie" ? 1 : 0;
  EXPECT_EQ(deaths, 1);

  const double full = Demon(r.dump)["_hp"].get<double>();
  std::vector<int> calm, angry;  // the largest ring seen in each ring attack, by the demon's mood
  bool inRing = false;
  int largest = 0;
  double hpAtRing = 0;
  for (double t : times) {
    const Json d = r.DumpAt(t);
    const Json& demon = Demon(d);
    const bool ring = demon["_enemyStatus"] == "Attack" && demon["_stypeAttack"] == "MultiBullet";
    if (ring) {
      largest = std::max(largest, FireballsNear(d, 1.0));
      hpAtRing = DemonHp(d);
    } else if (inRing) {
      (hpAtRing > full / 2 ? calm : angry).push_back(largest);
      largest = 0;
    }
    inRing = ring;
    if (DemonHp(d) <= full / 2 && DemonHp(d) > 0) {
      EXPECT_TRUE(demon["_isBossAngry"].get<bool>()) << t;
    }
  }
  if (inRing) (hpAtRing > full / 2 ? calm : angry).push_back(largest);  // the ring the demon died in
  ASSERT_FALSE(calm.empty()) << "no ring before half health";
  ASSERT_FALSE(angry.empty()) << "no ring after half health";
  for (int n : calm) EXPECT_EQ(n, 5);
  for (int n : angry) EXPECT_EQ(n, 10);
}

// The red hero walks on under the demon to the far wall and stays there until it is lost: the
// next hero comes back at the entrance, inside the shut gate, with the boss music and the bar as
// they were and the demon at the health it had.
TEST(LevelSixFour, AHeroLostInTheFightComesBackAtTheEntranceAndTheFightGoesOn) {
  const std::string script = Data("l64_arena_death.txt");
  GameRun probe = Play("l64_death_probe", Args(150, script));
  ASSERT_EQ(probe.status, 0) << probe.err;
  const double died = probe.StatusTime("Result");
  ASSERT_GT(died, probe.StatusTime("Storyline")) << "the red hero was not lost in the fight";

  GameRun r = Play("l64_death", Args(died + 1.3, script) + " --dump-at " + Fixed(died - 0.1));
  ASSERT_EQ(r.status, 0) << r.err;
  const Json before = r.DumpAt(died - 0.1);
  const Json& back = r.dump;
  EXPECT_EQ(Status(back), "Playing");
  EXPECT_EQ(r.Statuses().size(), 6u) << "the entrance ran again";
  const Json& roster = Component(back, "/PlayerManager", "PlayerManager");
  EXPECT_FALSE(roster["_lifeHeroRed"].get<bool>());
  const std::string hero = "/PlayerManager/Hero" + roster["_stypeHeroCurrent"].get<std::string>();
  EXPECT_NE(hero, "/PlayerManager/HeroRed");
  EXPECT_NEAR(X(back, hero), X(back, "/Arena/Entrance"), 1.0) << "not back at the entrance";
  EXPECT_GT(X(back, hero), X(back, "/Arena/Gate")) << "back outside the gate";
  EXPECT_NEAR(Object(back, "/Arena/Gate")["position"][1].get<double>(), 2.0, 1e-3) << "the gate opened again";
  EXPECT_EQ(Music(back), "sounds/music_boss.wav");
  EXPECT_TRUE(Shown(back, "/BossHealth/Bar"));
  EXPECT_DOUBLE_EQ(DemonHp(back), DemonHp(before));
  EXPECT_GT(DemonHp(back), 0);
}

}  // namespace
