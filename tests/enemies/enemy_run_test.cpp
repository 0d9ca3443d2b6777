// The enemies in the real game, headless: the blue hero shoots each one dead, stomps the lizard,
// walks into each and is hurt, and a level with a woken lizard and bat plays the same way for
// the same seed.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/game_run.h"

namespace {

using namespace gametest;

// Plays whole sessions of the game and judges them by what they leave behind. A test composes a
// level from a base scene plus its own objects, writes it and an input script to disk under a tag,
// runs the game for a set number of seconds and gets back the exit status, a dump of the final
// objects and a trace of events. The status is asserted before the rest is read, since the other
// results mean little after a failed run. State at the end comes from the dump; things that
// happened on the way are counted in the trace.
std::string Data(const std::string& name) { return std::string(HEROTRIO_TEST_DATA) + "/" + name; }

// The enemy "/Enemy" made from `prefab` at `at`, with its main component's `fields`.
Json Enemy(const std::string& prefab, const std::string& type, Json at, Json fields = Json::object()) {
  // The fields were passed by value, so adding the type leaves the caller's object alone. The type
  // says which of the prefab's components the fields are for.
  fields["type"] = type;
  return {{"name", "Enemy"}, {"prefab", "prefabs/" + prefab + ".json"}, {"position", at}, {"components", {fields}}};
}

// The test level with `objects` added and the blue hero starting at `start`; written to this
// test's own folder.
std::string Scene(const std::string& tag, const Json& objects, Json start = {2, 1}) {
  Json scene = Json::parse(Slurp(Data("enemies_base.json")));
  for (Json& o : scene["objects"]) {
    if (o["name"] != "PlayerManager") continue;
    for (Json& child : o["children"]) {
      // The start point and the children whose names begin with "Hero" are moved together, so the
      // hero in play begins at the requested spot whichever of these positions the game goes by.
      if (child["name"] == "PointStart" || child["name"].get<std::string>().rfind("Hero", 0) == 0) {
        child["position"] = start;
      }
    }
  }
  // Added after the base level's own objects, which stay as they are.
  for (const Json& o : objects) scene["objects"].push_back(o);
  const std::string path = Tmp("scene_" + tag + ".json");
  // The stream is a temporary that closes at the end of the statement, so the file is complete
  // before its path is handed to the game.
  std::ofstream(path) << scene.dump(1);
  return path;
}

// A script has one input per line, a time in seconds and then the action, as in "1.2 tap attack".
// A test without input passes just a line starting with #.
std::string Script(const std::string& tag, const std::string& text) {
  const std::string path = Tmp("script_" + tag + ".txt");
  std::ofstream(path) << text;
  return path;
}

// Ten bullets are put in the store for each run, so a hero told to attack has something to fire.
// The paths are quoted because the arguments travel as one command line.
GameRun PlayScene(const std::string& tag, const std::string& scene, const std::string& script, double seconds,
                  const std::string& extra = "") {
  return Play(tag, "--scene-file " + Quote(scene) + " --input " + Quote(script) + " --seconds " + Fixed(seconds) +
                       " --store-set bullet=10 " + extra);
}

// Counts in the trace, not in the final dump, so events of objects that have since died or been
// switched off are included. The object path must match in full.
int Fired(const GameRun& run, const std::string& object, const std::string& event) {
  int n = 0;
  for (const Json& e : run.Kind("event")) {
    if (e["object"] == object && e["event"] == event) ++n;
  }
  return n;
}

struct EnemyCase {
  const char* prefab;
  const char* type;
  // The height the enemy is placed at; the tests choose x themselves.
  float y;
  const char* death;  // the event its end fires
  const char* drop;   // the pickup it leaves, if any
};

// The bat is the one row that ends in an explosion instead of a death event. It and the plain bird
// leave no pickup, and their null drop skips that check.
const EnemyCase kEnemies[] = {
    {"enemy_move_land_no_attack", "EnemyMoveLandNoAttack", 0.4f, "_eventDie", "/ItemsGold"},
    {"enemy_bird_fly", "EnemyBirdFly", 0.5f, "_eventDie", "/ItemsGold"},
    {"enemy_monkey_climbing_rope", "EnemyMonkeyClimbingRope", 0.5f, "_eventDie", "/ItemsGold"},
    {"enemy_bird", "EnemyBird", 0.5f, "_eventDie", nullptr},
    {"enemy_lizard", "EnemyLizard", 0.35f, "_eventDie", "/ItemsBullet"},
    {"enemy_bird_fly_attack_bullet", "EnemyBirdFlyAttackBullet", 0.5f, "_eventDie", "/ItemsGold"},
    {"enemy_bat_hug_boom", "EnemyBatHugBoom", 0.5f, "_eventExplosion", nullptr},
};

class EnemyRunTest : public ::testing::TestWithParam<EnemyCase> {};

TEST_P(EnemyRunTest, TheBlueHeroShootsItDead) {
  const EnemyCase& c = GetParam();
  const std::string tag = std::string("shot_") + c.type;
  // Ten hit points bring the enemies within reach of the three shots below. The bat keeps its
  // prefab's own values.
  Json fields = std::string(c.type) == "EnemyBatHugBoom" ? Json::object() : Json{{"_hp", 10}};
  // The hero starts at x = 2 and the enemy at 6. The last shot goes off at 2.4 s, which leaves 1.6
  // s for it to land and for the drop to appear.
  const GameRun run = PlayScene(tag, Scene(tag, Json::array({Enemy(c.prefab, c.type, {6, c.y}, fields)})),
                                Script(tag, "1.2 tap attack\n1.8 tap attack\n2.4 tap attack\n"), 4);
  ASSERT_EQ(run.status, 0) << run.err;
  // A dead enemy is switched off, not removed, so it can still be looked up in the dump.
  EXPECT_FALSE(Object(run.dump, "/Enemy")["active"].get<bool>());
  EXPECT_EQ(Fired(run, "/Enemy", c.death), 1);
  EXPECT_EQ(Fired(run, "/PlayerManager/HeroBlue", "_eventTakeDamage"), 0) << "the hero stood well away";
  if (c.drop) {
    ASSERT_TRUE(HasObject(run.dump, c.drop)) << "its drop";
    EXPECT_NEAR(X(run.dump, c.drop), 6, 0.5) << "where it died";
  }
}

// The key is held from 1.2 s with no release, so the hero keeps pressing on and may be hurt more
// than once; hence at least one hit is asked for, not exactly one.
TEST_P(EnemyRunTest, TheBlueHeroWalkingIntoItIsHurt) {
  const EnemyCase& c = GetParam();
  const std::string tag = std::string("touch_") + c.type;
  const GameRun run =
      PlayScene(tag, Scene(tag, Json::array({Enemy(c.prefab, c.type, {5, c.y})})), Script(tag, "1.2 hold right\n"), 4);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_GE(Fired(run, "/PlayerManager/HeroBlue", "_eventTakeDamage"), 1);
  const Json& blue = Component(run.dump, "/PlayerManager/HeroBlue", "CharacterHeroBlue");
  EXPECT_LT(blue["_hpCurrent"].get<double>(), blue["_hp"].get<double>());
}

INSTANTIATE_TEST_SUITE_P(Enemies, EnemyRunTest, ::testing::ValuesIn(kEnemies),
                         [](const auto& info) { return std::string(info.param.type); });

// The hero starts at x = 5, straight above the lizard, and falls without input. Its own damage
// count must stay at zero, which tells a stomp from a plain collision.
TEST(EnemyStomp, TheBlueHeroStompsALizardDeadAndBouncesOffUnhurt) {
  const std::string tag = "stomp_lizard";
  const GameRun run =
      PlayScene(tag, Scene(tag, Json::array({Enemy("enemy_lizard", "EnemyLizard", {5, 0.35}, {{"_hp", 5}})}), {5, 2.5}),
                Script(tag, "# the hero only falls\n"), 3);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(Fired(run, "/Enemy", "_eventDie"), 1);
  EXPECT_FALSE(Object(run.dump, "/Enemy")["active"].get<bool>());
  EXPECT_EQ(Fired(run, "/PlayerManager/HeroBlue", "_eventTakeDamage"), 0);
}

// The same fall as onto the lizard, with the outcome reversed: the walker takes no damage at all
// and stays active, while the hero pays for the landing.
TEST(EnemyStomp, AWalkerIsNoStompTheHeroLandingOnItIsHurt) {
  const std::string tag = "stomp_walker";
  const GameRun run = PlayScene(
      tag, Scene(tag, Json::array({Enemy("enemy_move_land_no_attack", "EnemyMoveLandNoAttack", {5, 0.4})}), {5, 2.5}),
      Script(tag, "# the hero only falls\n"), 3);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(Object(run.dump, "/Enemy")["active"].get<bool>());
  EXPECT_EQ(Fired(run, "/Enemy", "_eventTakeDamage"), 0);
  EXPECT_GE(Fired(run, "/PlayerManager/HeroBlue", "_eventTakeDamage"), 1);
}

TEST(EnemyRing, ItsBirdsStrikeAHeroWalkingIntoTheRingAndDie) {
  const std::string tag = "ring";
  // Written out by hand because the ring needs its own name. Centred at 1.2 with a radius of 0.8,
  // its lowest point is at 0.4, low enough to meet a hero walking on the ground.
  Json ring = {{"name", "Ring"},
               {"prefab", "prefabs/enemy_bird_fly_circle.json"},
               {"position", {6, 1.2}},
               {"components", {{{"type", "EnemyBirdFlyCircle"}, {"_radiusCircle", 0.8}}}}};
  const GameRun run = PlayScene(tag, Scene(tag, Json::array({ring})), Script(tag, "1.2 hold right\n"), 5);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_GE(Fired(run, "/PlayerManager/HeroBlue", "_eventTakeDamage"), 1);
  int struck = 0;
  for (const Json& e : run.Kind("event")) {
    // The birds are children of the ring, so their deaths are found by the start of the path. How
    // many strike depends on timing, and one is enough.
    if (e["event"] == "_eventDie" && e["object"].get<std::string>().rfind("/Ring/", 0) == 0) ++struck;
  }
  EXPECT_GE(struck, 1) << "a bird that strikes dies";
}

// A shooter woken at the start, coming from the right: its bullet reaches the hero first.
struct ShooterCase {
  const char* prefab;
  const char* type;
  float y;
  // The bullet's object name, looked up at the root of the scene when its collisions are counted.
  const char* bullet;
  Json fields;
  // The movement word given to both path points: Move for the lizard, Fly for the bird.
  const char* action;
};

class ShooterRunTest : public ::testing::TestWithParam<ShooterCase> {};

TEST_P(ShooterRunTest, HurtsTheHeroFromAfar) {
  const ShooterCase& c = GetParam();
  const std::string tag = std::string("shooter_") + c.type;
  Json enemy = Enemy(c.prefab, c.type, {9, c.y}, c.fields);
  // The path leads from the post at x = 9 to 2 units left of it, so the shooter gets no nearer
  // than 7. That is why the last check can demand more than 6 and rule out harm by touch.
  enemy["components"].push_back({{"type", "ObjectMovePath"},
                                 {"_listPointMoveEditor",
                                  {{{"localTarget", {0, 0}}, {"actionMove", c.action}, {"speedMove", 0.5}},
                                   {{"localTarget", {-2, 0}}, {"actionMove", c.action}, {"speedMove", 0.5}}}}});
  // The trigger is 2 wide and 3 high around (2, 1), the hero's default start. The hero is inside
  // it from the beginning and wakes the enemy without taking a step.
  Json wake = {{"name", "Wake"},
               {"position", {2, 1}},
               {"components",
                {{{"type", "BoxCollider2D"}, {"size", {2, 3}}, {"isTrigger", true}},
                 {{"type", "CheckPointActivited"}, {"_listObjectActivited", {{{"ref", "/Enemy"}}}}}}}};
  const GameRun run = PlayScene(tag, Scene(tag, Json::array({enemy, wake})), Script(tag, "# the hero stands\n"), 6);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_GE(Fired(run, "/PlayerManager/HeroBlue", "_eventTakeDamage"), 1);
  EXPECT_GE(Fired(run, std::string("/") + c.bullet, "_eventCollision"), 1);
  EXPECT_GT(X(run.dump, "/Enemy"), 6) << "from afar";
}

// Equal limits of 0.5 leave the lizard's waiting time nothing to vary in, so it shoots early
// enough for the bullet to arrive within the run.
INSTANTIATE_TEST_SUITE_P(Shooters, ShooterRunTest,
                         ::testing::Values(ShooterCase{"enemy_lizard", "EnemyLizard", 0.35f, "BulletEnemyLizard",
                                                       Json{{"_limitTimeAttack", {0.5, 0.5}}}, "Move"},
                                           ShooterCase{"enemy_bird_fly_attack_bullet", "EnemyBirdFlyAttackBullet", 0.5f,
                                                       "BulletEnemyFly", Json{{"_timeAttack", 0.5}}, "Fly"}),
                         [](const auto& info) { return std::string(info.param.type); });

// A woken lizard spitting on its walk and a bat wandering near its post: every choice comes
// from the one seeded generator.
GameRun Seeded(const std::string& tag, int seed) {
  // Here the limits differ, from 0.5 to 2, so the wait before a shot depends on the generator and
  // can show the seed.
  Json lizard = Enemy("enemy_lizard", "EnemyLizard", {9, 0.35}, {{"_limitTimeAttack", {0.5, 2}}});
  lizard["name"] = "Lizard";
  // A loop between x = 9 and x = 14 keeps the lizard walking for the whole run.
  lizard["components"].push_back({{"type", "ObjectMovePath"},
                                  {"_stypeMove", "Loop"},
                                  {"_listPointMoveEditor",
                                   {{{"localTarget", {0, 0}}, {"actionMove", "Move"}, {"speedMove", 1}},
                                    {{"localTarget", {5, 0}}, {"actionMove", "Move"}, {"speedMove", 1}}}}});
  // At x = 18 with a view of 1 the bat is far from the hero at 2, so it wanders to drawn points
  // and does not go after him.
  Json bat = Enemy("enemy_bat_hug_boom", "EnemyBatHugBoom", {18, 2.5}, {{"_viewDistance", 1}});
  bat["name"] = "Bat";
  // One trigger wakes both enemies, again with the hero standing in it from the start.
  Json wake = {
      {"name", "Wake"},
      {"position", {2, 1}},
      {"components",
       {{{"type", "BoxCollider2D"}, {"size", {2, 3}}, {"isTrigger", true}},
        {{"type", "CheckPointActivited"}, {"_listObjectActivited", {{{"ref", "/Lizard"}}, {{"ref", "/Bat"}}}}}}}};
  return PlayScene(tag, Scene(tag, Json::array({lizard, bat, wake})), Script(tag, "# the hero stands\n"), 8,
                   "--seed " + std::to_string(seed));
}

TEST(EnemySeed, TheSameSeedPlaysTheSameAndAnotherSeedOtherwise) {
  // The tags differ although the seed is the same, so the second run does not overwrite the files
  // of the first.
  const GameRun a = Seeded("seed_a", 3);
  const GameRun b = Seeded("seed_b", 3);
  const GameRun c = Seeded("seed_c", 4);
  ASSERT_EQ(a.status, 0) << a.err;
  ASSERT_EQ(b.status, 0) << b.err;
  ASSERT_EQ(c.status, 0) << c.err;
  // Compared as text, so a difference in any field of any object left at the end counts.
  EXPECT_EQ(a.dump["objects"].dump(), b.dump["objects"].dump());
  EXPECT_EQ(a.trace.size(), b.trace.size());
  // Bounded by both lengths: if the traces differ in size, the check above reports it and this
  // loop still stays within the shorter one. The index names the first entry to part ways.
  for (size_t i = 0; i < a.trace.size() && i < b.trace.size(); ++i) EXPECT_EQ(a.trace[i], b.trace[i]) << i;
  // With another seed the check looks at two values that are drawn at random, the bat's next point
  // and the lizard's wait, since much of the level would be the same under any seed.
  EXPECT_NE(Component(a.dump, "/Bat", "EnemyBatHugBoom")["_locationTarget"],
            Component(c.dump, "/Bat", "EnemyBatHugBoom")["_locationTarget"]);
  EXPECT_NE(Component(a.dump, "/Lizard", "EnemyLizard")["_timeWaitAttack"],
            Component(c.dump, "/Lizard", "EnemyLizard")["_timeWaitAttack"]);
}

}  // namespace
