// Level 1-4, city 1's boss level, played through the real game binary: its solution walks
// into the ninja's arena, where the gate shuts behind the hero, the camera keeps to the arena,
// the boss music plays and pickups drop on the entrance's side while the fight lasts; the
// ninja's death pays its gold and finishes the level. A hero lost in the fight comes back at
// the entrance, inside the shut gate, and the fight goes on.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "level_run.h"
#include "support/game_run.h"

namespace {

using namespace gametest;
using namespace levelrun;

const std::string kScene = "Level 1-4";
const std::string kEntrance = "/Arena/Entrance";
const std::string kBoss = "/Arena/BossNinja";

double BossHp(const Json& dump) { return Component(dump, kBoss, "BossNinja")["_hpCurrent"].get<double>(); }
std::string Music(const Json& dump) { return Component(dump, "/Singletons", "AudioSource")["clip"].get<std::string>(); }
int Gold(const Json& dump) { return Component(dump, "/Singletons", "GameContain")["_gold"].get<int>(); }

// The arena's view box as the camera's centre may range: [x0, x1] x [y0, y1].
struct Box {
  double x0, x1, y0, y1;
  bool Holds(double x, double y) const {
    const double e = 1e-3;
    return x >= x0 - e && x <= x1 + e && y >= y0 - e && y <= y1 + e;
  }
};
Box BoxOf(const Json& dump, const std::string& path, const Json& size) {
  const Json& p = Object(dump, path)["position"];
  const double cx = p[0].get<double>(), cy = p[1].get<double>();
  const double hw = size[0].get<double>() / 2, hh = size[1].get<double>() / 2;
  return {cx - hw, cx + hw, cy - hh, cy + hh};
}

// Every pickup the arena dropped: the copies made during play sit at the scene's root.
std::vector<const Json*> Drops(const Json& dump) {
  std::vector<const Json*> out;
  for (const Json& o : dump["objects"]) {
    const std::string path = o["path"].get<std::string>();
    if (path == "/ItemsBullet" || path == "/ItemsHp") out.push_back(&o);
  }
  return out;
}

TEST(LevelOneFour, TheSolutionShutsTheArenaFightsWithTheBossMusicAndTheNinjaPaysAndFinishes) {
  const std::string solution = Slurp(Solution(kScene));
  GameRun probe = Play("l14_probe", "--scene " + Quote(kScene) + " --seconds 120 --input " + Quote(Solution(kScene)));
  ASSERT_EQ(probe.status, 0) << probe.err;
  const double entered = probe.StatusTime("Storyline");
  const double finished = probe.StatusTime("GameFinish");
  ASSERT_GT(entered, 0) << "the arena was never entered";
  ASSERT_GT(finished, entered);
  // The fight resumed play once, and nothing else stopped it before the finish.
  EXPECT_EQ(probe.Statuses(), (std::vector<std::string>{"MenuGame->MenuLevel", "MenuLevel->Playing",
                                                        "Playing->Storyline", "Storyline->Playing",
                                                        "Playing->GameFinish"}));

  // The same run, looked at before the arena, in the fight and just before the death, then
  // quit a little after the finish so the store holds what a player leaving then keeps.
  const double before = entered - 2, fight = entered + 6, last = finished - 0.05;
  std::string scriptFile = Tmp("l14_quit.txt");
  std::ofstream(scriptFile) << solution << Fixed(finished + 1) << " quit\n";
  const std::string at = Fixed(before) + "," + Fixed(fight) + "," + Fixed(last);
  GameRun r = Play("l14", "--scene " + Quote(kScene) + " --seconds 120 --input " + Quote(scriptFile) +
                              " --dump-at " + at);
  ASSERT_EQ(r.status, 0) << r.err;
  const Json d0 = r.DumpAt(before), d1 = r.DumpAt(fight), d2 = r.DumpAt(last);

  // The level music on the run, the boss music in the fight.
  EXPECT_EQ(Music(d0), "sounds/music_level.wav");
  EXPECT_EQ(Music(d1), "sounds/music_boss.wav");

  // The gate stands open in its arch before, shut behind the hero in the fight.
  const double gateOpen = Object(d0, "/Arena/Gate")["position"][1].get<double>();
  const double gateShut = Object(d1, "/Arena/Gate")["position"][1].get<double>();
  EXPECT_NEAR(gateOpen - gateShut, 4.0, 1e-3);
  const double gateX = X(d1, "/Arena/Gate");
  EXPECT_GT(X(d1, "/PlayerManager/HeroRed"), gateX + 1) << "the hero is not inside the arena";
  EXPECT_FALSE(Component(d1, kEntrance, "BoxCollider2D")["enabled"].get<bool>()) << "the entrance is spent";

  // The camera keeps to the arena's view box, so the view never shows past the gate.
  const Box view = BoxOf(d1, "/Arena/ViewCamera", Component(d1, "/Arena/ViewCamera", "BoxCollider2D")["size"]);
  const Json& camera = Object(d1, "/Main Camera")["position"];
  EXPECT_TRUE(view.Holds(camera[0].get<double>(), camera[1].get<double>()))
      << "camera at " << camera[0] << ", " << camera[1];
  EXPECT_GE(view.x0 - 8.9, gateX - 0.5 - 1e-3) << "the view reaches back past the gate";

  // The health bar shows the ninja's health; the drops fell inside their box while it lasted.
  EXPECT_TRUE(Shown(d1, "/BossHealth/Bar"));
  const double hpMax = Component(d1, kBoss, "BossNinja")["_hp"].get<double>();
  EXPECT_NEAR(Component(d2, "/BossHealth/Bar/Fill", "Image")["fillAmount"].get<double>(), BossHp(d2) / hpMax, 1e-4);
  EXPECT_GT(BossHp(d2), 0);
  const Json& drops = Component(d1, "/Arena/Drops", "InitItemsMapBoss");
  const Box dropBox = BoxOf(d1, "/Arena/Drops", drops["_sizeBox"]);
  EXPECT_TRUE(Drops(d0).empty()) << "a drop before the fight";
  int seen = 0;
  for (const Json* drop : Drops(r.dump)) {
    const Json& p = (*drop)["position"];
    EXPECT_TRUE(dropBox.Holds(p[0].get<double>(), p[1].get<double>())) << p;
    ++seen;
  }
  std::vector<double> drops_made;
  for (const Json& e : r.Kind("event")) {
    if (e["event"] == "_eventCollision" && (e["object"] == "/ItemsBullet" || e["object"] == "/ItemsHp")) {
      drops_made.push_back(e["time"].get<double>());
    }
  }
  EXPECT_GT(seen + static_cast<int>(drops_made.size()), 0) << "nothing dropped in the fight";
  for (double t : drops_made) EXPECT_GT(t, entered) << "a drop taken before the fight";

  // One death, in the finishing frame; the gold it pays is in the store, with all three stars.
  std::vector<double> deaths;
  for (const Json& e : r.Kind("event")) {
    if (e["object"] == kBoss && e["event"] == "_eventDie") deaths.push_back(e["time"].get<double>());
  }
  ASSERT_EQ(deaths.size(), 1u);
  EXPECT_DOUBLE_EQ(deaths[0], r.StatusTime("GameFinish"));
  const int reward = Component(d1, kBoss, "BossNinja")["_goldReward"].get<int>();
  EXPECT_EQ(r.dump["store"]["gold"].get<int>(), Gold(d2) + reward);
  EXPECT_EQ(r.dump["store"][kScene], 3);
  EXPECT_EQ(r.dump["store"]["City_2"], 1);
}

// The red hero walks into the ninja and stays there until it falls; the next hero comes in at
// the entrance, inside the shut gate, with the arena's camera, music and health bar as they
// were, and the ninja fights on at the health it had.
TEST(LevelOneFour, AHeroLostInTheFightComesBackAtTheEntranceAndTheFightGoesOn) {
  const std::string args = "--scene " + Quote(kScene) + " --input " + Quote(Data("l14_arena_death.txt"));
  GameRun probe = Play("l14_death_probe", args + " --seconds 150");
  ASSERT_EQ(probe.status, 0) << probe.err;
  const double died = probe.StatusTime("Result");
  ASSERT_GT(died, probe.StatusTime("Storyline")) << "the red hero was not lost in the fight";
  GameRun r = Play("l14_death", args + " --seconds " + Fixed(died + 1.3) + " --dump-at " + Fixed(died - 0.1));
  ASSERT_EQ(r.status, 0) << r.err;
  const Json before = r.DumpAt(died - 0.1);
  const Json& after = r.dump;

  EXPECT_EQ(Status(after), "Playing");
  EXPECT_EQ(r.Statuses().size(), 6u) << "the entrance ran again";
  const Json& roster = Component(after, "/PlayerManager", "PlayerManager");
  EXPECT_FALSE(roster["_lifeHeroRed"].get<bool>());
  const std::string hero = roster["_stypeHeroCurrent"].get<std::string>();
  ASSERT_TRUE(hero == "Blue" || hero == "Green") << hero;
  const std::string path = "/PlayerManager/Hero" + hero;
  EXPECT_NEAR(X(after, path), X(after, kEntrance), 1.0) << "not back at the entrance";
  EXPECT_GT(X(after, path), X(after, "/Arena/Gate")) << "back outside the gate";
  EXPECT_NEAR(Object(after, "/Arena/Gate")["position"][1].get<double>(), 2.0, 1e-3) << "the gate opened again";

  EXPECT_EQ(Music(after), "sounds/music_boss.wav");
  EXPECT_TRUE(Shown(after, "/BossHealth/Bar"));
  EXPECT_DOUBLE_EQ(BossHp(after), BossHp(before));
  EXPECT_GT(BossHp(after), 0);
  const Box view = BoxOf(after, "/Arena/ViewCamera", Component(after, "/Arena/ViewCamera", "BoxCollider2D")["size"]);
  const Json& camera = Object(after, "/Main Camera")["position"];
  EXPECT_TRUE(view.Holds(camera[0].get<double>(), camera[1].get<double>()));
}

}  // namespace
