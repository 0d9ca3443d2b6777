// Level 5-4, city 5's boss level, played by scripts through the real game binary. The burrower
// digs only in the earth between the arena's two stone floors: a hero standing in the earth has
// the grub burst up beneath it, one on the stone by the gate has it come up at the earth's edge
// beside it, stunned, where the solution shoots it down. A hero lost in the fight comes back at
// the entrance, inside the shut gate, and the fight goes on.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "level_run.h"
#include "support/game_run.h"

namespace {

using namespace gametest;
using namespace levelrun;

const std::string kScene = "Level 5-4";
const std::string kBoss = "/Arena/BossShellgrub";
const std::string kBurst = "/Arena/BossShellgrub/Burst";

std::string Args(const std::string& script, double seconds) {
  return "--scene " + Quote(kScene) + " --store-set City_5=1 --seconds " + Fixed(seconds) + " --input " +
         Quote(script);
}

const Json& Grub(const Json& dump) { return Component(dump, kBoss, "BossShellgrub"); }
double GrubHp(const Json& dump) { return Grub(dump)["_hpCurrent"].get<double>(); }
std::string Music(const Json& dump) { return Component(dump, "/Singletons", "AudioSource")["clip"].get<std::string>(); }
std::string HeroPath(const Json& dump) {
  return "/PlayerManager/Hero" + Component(dump, "/PlayerManager", "PlayerManager")["_stypeHeroCurrent"].get<std::string>();
}

// The earth the grub may dig in, as world x: the band's two ends.
struct Band {
  double left, right;
};
Band BandOf(const Json& dump) {
  const double x = X(dump, "/Arena/Band");
  const Json& b = Component(dump, "/Arena/Band", "LimitDownGroundBossShellgrub");
  return {x + b["_localtionLeft"][0].get<double>(), x + b["_localtionRight"][0].get<double>()};
}

std::vector<double> Times(const GameRun& r, const std::string& object, const std::string& event) {
  std::vector<double> out;
  for (const Json& e : r.Kind("event")) {
    if (e["object"] == object && e["event"] == event) out.push_back(e["time"].get<double>());
  }
  return out;
}

// Every 0.25 s from `from` to `to`.
std::vector<double> Samples(double from, double to) {
  std::vector<double> out;
  for (double t = from; t < to; t += 0.25) out.push_back(std::round(t * 100) / 100);
  return out;
}
std::string DumpAt(const std::vector<double>& times) {
  std::string s;
  for (double t : times) {
    if (!s.empty()) s += ",";
    s += Fixed(t);
  }
  return " --dump-at " + s;
}

TEST(LevelFiveFour, TheGrubDigsOnlyInItsEarthAndComesUpBesideTheHeroOnTheStoneWhereTheSolutionShootsIt) {
  GameRun probe = Play("l54_probe", Args(Solution(kScene), 200));
  ASSERT_EQ(probe.status, 0) << probe.err;
  const double entered = probe.StatusTime("Storyline");
  const double finished = probe.StatusTime("GameFinish");
  ASSERT_GT(entered, 0) << "the arena was never entered";
  ASSERT_GT(finished, entered + 4);

  const std::vector<double> times = Samples(entered + 4.5, finished);
  GameRun r = Play("l54_solution", Args(Solution(kScene), finished + 0.5) + DumpAt(times));
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(Status(r.dump), "GameFinish");
  EXPECT_EQ(Component(r.dump, "/GameLevelManager", "GameLevelManager")["_numberStarCurrent"], 3);
  const std::vector<double> deaths = Times(r, kBoss, "_eventDie");
  ASSERT_EQ(deaths.size(), 1u);
  EXPECT_DOUBLE_EQ(deaths[0], r.StatusTime("GameFinish"));
  EXPECT_TRUE(Times(r, kBurst, "_eventCollision").empty()) << "a burst reached the hero on the stone";

  const Band band = BandOf(r.dump);
  int dugIn = 0, besideTheStone = 0;
  for (double t : times) {
    const Json d = r.DumpAt(t);
    const Json& grub = Grub(d);
    const double x = X(d, kBoss);
    const double hero = X(d, HeroPath(d));
    EXPECT_LT(hero, band.left - 2) << "the hero left the stone at " << t;
    if (grub["_enemyStatus"] == "Move" && grub["_stypeMove"] == "UnderGround" &&
        grub["_stypeMoveUnderGround"] != "Up") {
      ++dugIn;
      EXPECT_GE(x, band.left - 1e-3) << "dug under the stone at " << t;
      EXPECT_LE(x, band.right + 1e-3) << "dug under the stone at " << t;
    }
    if (grub["_enemyStatus"] == "Idle" && std::fabs(x - band.left) < 0.1) ++besideTheStone;
  }
  EXPECT_GT(dugIn, 0) << "the grub never dug in";
  EXPECT_GT(besideTheStone, 0) << "the grub never came up at the earth's edge";
}

// The red hero walks off the stone into the earth and waits: the grub travels under it and
// bursts up beneath it; lost, red is followed by the next hero at the entrance, inside the shut
// gate, with the boss music and the health bar as they were and the grub at the health it had.
TEST(LevelFiveFour, AHeroWaitingInTheEarthIsBurstUnderAndTheNextComesBackAtTheEntrance) {
  const std::string script = Data("l54_arena_death.txt");
  GameRun probe = Play("l54_death_probe", Args(script, 130));
  ASSERT_EQ(probe.status, 0) << probe.err;
  const std::vector<double> bursts = Times(probe, kBurst, "_eventCollision");
  ASSERT_FALSE(bursts.empty()) << "the grub never burst under the hero";
  const double died = probe.StatusTime("Result");
  ASSERT_GT(died, bursts[0]) << "the red hero was not lost in the fight";

  GameRun r = Play("l54_death", Args(script, died + 1.3) + " --dump-at " + Fixed(bursts[0]) + "," +
                                    Fixed(died - 0.1));
  ASSERT_EQ(r.status, 0) << r.err;
  const Json burst = r.DumpAt(bursts[0]);
  const Band band = BandOf(burst);
  const double heroX = X(burst, "/PlayerManager/HeroRed");
  EXPECT_GT(heroX, band.left) << "the hero was not in the earth";
  EXPECT_NEAR(X(burst, kBoss), heroX, 1.0) << "the burst did not come up beneath the hero";

  const Json before = r.DumpAt(died - 0.1);
  const Json& after = r.dump;
  EXPECT_EQ(Status(after), "Playing");
  EXPECT_EQ(r.Statuses().size(), 6u) << "the entrance ran again";
  const Json& roster = Component(after, "/PlayerManager", "PlayerManager");
  EXPECT_FALSE(roster["_lifeHeroRed"].get<bool>());
  const std::string hero = HeroPath(after);
  EXPECT_NE(hero, "/PlayerManager/HeroRed");
  EXPECT_NEAR(X(after, hero), X(after, "/Arena/Entrance"), 1.0) << "not back at the entrance";
  EXPECT_GT(X(after, hero), X(after, "/Arena/Gate")) << "back outside the gate";
  EXPECT_NEAR(Object(after, "/Arena/Gate")["position"][1].get<double>(), 2.0, 1e-3) << "the gate opened again";
  EXPECT_EQ(Music(after), "sounds/music_boss.wav");
  EXPECT_TRUE(Shown(after, "/BossHealth/Bar"));
  EXPECT_DOUBLE_EQ(GrubHp(after), GrubHp(before));
  EXPECT_GT(GrubHp(after), 0);
}

}  // namespace
