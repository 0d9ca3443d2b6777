// The laser robots and the singer from their templates on the hero fixture: states, the beams'
// reach and bite per physics step, the chest beam's sweep, the eyes' sweep, the shout's span,
// and hit points down to one death.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "enemies/enemy_robot_bat.h"
#include "enemies/enemy_robot_laze.h"
#include "enemies/enemy_singer.h"
#include "enemies/register_enemy_types.h"
#include "heroes/player_manager.h"
#include "level/object_move_path.h"
#include "platform/anim/animation_system.h"
#include "platform/core/log.h"
#include "platform/core/object_template.h"
#include "platform/core/read_context.h"
#include "platform/core/type_info.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/render/sprite_renderer.h"
#include "support/hero_world.h"

namespace hero_test {
namespace {

using Status = Enum::EnemyStatus;

// Without the animation system no clip runs, so these tests call the clip events themselves and
// decide on which step a beam starts or ends. RobotClipTest passes true to let the real clips do
// it.
class RobotTest : public HeroWorldTest {
 protected:
  explicit RobotTest(bool animate = false) {
    // The types have to be known to the world before a template that names them is instantiated.
    RegisterEnemyTypes(world->types());
    if (animate) world->AddSystem(std::make_unique<engine::AnimationSystem>());
  }

  engine::GameObject& Spawn(const std::string& file, engine::Vec2 at) {
    // Collects the log while the template is built, so that a failed spawn can report its first
    // complaint in the test's message.
    engine::LogCapture log;
    engine::GameObject* o =
        world->Instantiate(engine::ObjectTemplate::FromFile(file, world->TemplateData(file)), at, 0);
    EXPECT_NE(o, nullptr) << (log.lines().empty() ? "" : log.lines()[0].text);
    return *o;
  }
  // Returns the component and not its object; gameObject() leads back. T must sit on the
  // template's root object, as children are not searched here.
  template <class T>
  T& SpawnEnemy(const std::string& file, engine::Vec2 at) {
    T* enemy = Spawn(file, at).GetComponent<T>();
    EXPECT_NE(enemy, nullptr);
    return *enemy;
  }
  // Sets a field as level data would.
  void Set(engine::Component& c, const char* field, const engine::Json& value) {
    engine::ReadContext ctx(*world, nullptr, "test.json");
    // The field is found by its serialized name. A misspelt name stops here, before the read
    // through a null pointer.
    const engine::FieldInfo* info = c.Type().FindField(field);
    ASSERT_NE(info, nullptr) << field;
    info->read(&c, value, ctx);
  }
  // A roster whose hero on screen (none yet, so the green one's place) stands at `at`, with a
  // body box the beams and the shout can touch.
  FakeHero& Hero(engine::Vec2 at) {
    FakeHero *red = nullptr, *blue = nullptr, *green = nullptr;
    Roster({0, 0}, red, blue, green);
    // Half of the 0.6 width, 0.3, appears again in the expected beam lengths: a level beam ends at
    // the hero's x less 0.3.
    green->gameObject().AddComponent<engine::BoxCollider2D>()->SetSize({0.6f, 1});
    green->transform().SetPosition(at);
    // Switched on last, so the hero enters the physics with its box and already in place, not at
    // the roster's origin.
    green->gameObject().SetActive(true);
    return *green;
  }
  // A static wall (ground layer) from x0 to x1, 6 high around y = 0.
  void Wall(float x0, float x1) {
    // Objects are placed by their centre. A wall from 1.22 to 2.22 is put at 1.72 with a width of
    // 1.
    engine::GameObject& g = Object("Wall", {(x0 + x1) * 0.5f, 0});
    g.SetLayer(Layer("Ground"));
    g.AddComponent<engine::BoxCollider2D>()->SetSize({x1 - x0, 6});
  }
  static engine::SpriteRenderer& SpriteOf(engine::Component& c) {
    return *c.gameObject().GetComponent<engine::SpriteRenderer>();
  }
  // The beam is a child named "Laze" of the robot, found even while it is switched off. The
  // template must have it, as nothing is checked here.
  static EnemyRobotLaze_Laze& BeamOf(EnemyRobotLaze& robot) {
    return *robot.gameObject().FindChild("Laze")->GetComponent<EnemyRobotLaze_Laze>();
  }
  static EnemyRobotBat_EyesLaze& EyeOf(EnemyRobotBat& bat, const char* name) {
    return *bat.gameObject().FindChild(name)->GetComponent<EnemyRobotBat_EyesLaze>();
  }
};

class RobotClipTest : public RobotTest {
 protected:
  RobotClipTest() : RobotTest(true) {}
};

// ---- the chest beam -----------------------------------------------------------------------

// The beam leaves the chest (0.22, -0.09 from the robot) and stops at the first obstacle.
TEST_F(RobotTest, TheChestBeamStopsAtTheFirstObstacleAndShowsItsGlowThere) {
  struct Case {
    const char* name;
    float wallFace;  // <= 0: no wall
    float length;
    bool glow;
  };
  // Lengths are counted from the chest and not from the robot's centre: a face at 1.22 less the
  // chest's 0.22 gives 1.0.
  const Case cases[] = {
      {"a wall one unit ahead", 1.22f, 1.0f, true},
      {"a wall three units ahead", 3.22f, 3.0f, true},
      {"nothing within its reach of 6", 0, 6.0f, false},
  };
  float x = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Twenty units between the cases keep each robot's beam, which reaches 6, away from the walls
    // of the others.
    x += 20;
    EnemyRobotLaze& robot = SpawnEnemy<EnemyRobotLaze>("prefabs/enemy_robot_laze.json", {x, 0});
    if (c.wallFace > 0) Wall(x + c.wallFace, x + c.wallFace + 1);
    Frames(1);
    EnemyRobotLaze_Laze& beam = BeamOf(robot);
    EXPECT_FALSE(beam.gameObject().activeSelf()) << "off until the attack clip starts it";
    robot.AnimationStartAttakLaze();
    // Starting the beam tilts it to 45 degrees; it is levelled here so that its length is the
    // plain horizontal distance to the wall.
    beam.ChangeRotation(0);
    // The length and the glow are worked out in the physics step, so one has to pass before they
    // can be read.
    Frames(1);
    EXPECT_NEAR(SpriteOf(beam).size().x, c.length, 1e-4f);
    engine::GameObject* glow = beam.gameObject().FindChild("LateLaze");
    EXPECT_EQ(glow->activeSelf(), c.glow);
    if (c.glow) {
      EXPECT_NEAR(glow->transform().position().x, x + c.wallFace, 1e-4f);
    }
  }
}

// The beam bites a touchable hero once every physics step; an untouchable one it passes.
TEST_F(RobotTest, TheChestBeamHurtsATouchableHeroEveryStep) {
  struct Case {
    const char* layer;
    float hpAfterFiveSteps;
  };
  // Five steps at 10 each take a touchable hero from 100 to 50.
  const Case cases[] = {{"Player", 50}, {"Ignore Player", 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layer);
    world->CreateScene("Test");
    // The hero's centre is at the height of the chest, so the level beam meets its box squarely.
    FakeHero& hero = Hero({2, -0.09f});
    hero.gameObject().SetLayer(Layer(c.layer));
    EnemyRobotLaze& robot = SpawnEnemy<EnemyRobotLaze>("prefabs/enemy_robot_laze.json", {0, 0});
    Frames(1);
    robot.AnimationStartAttakLaze();
    BeamOf(robot).ChangeRotation(0);
    Frames(5);
    EXPECT_FLOAT_EQ(hero.hpCurrent(), c.hpAfterFiveSteps);
    // A touched hero also cuts the beam short, at 2 - 0.3 - 0.22 = 1.48. The untouchable one does
    // not, and the beam keeps its full 6.
    EXPECT_NEAR(SpriteOf(BeamOf(robot)).size().x, c.hpAfterFiveSteps < 100 ? 2 - 0.3f - 0.22f : 6, 1e-4f);
    robot.gameObject().SetActive(false);
    hero.gameObject().SetActive(false);
  }
}

// On either side the beam starts 45 degrees below the horizontal and rises at its speed.
TEST_F(RobotTest, TheChestBeamSweepsUpFromFortyFiveDegreesBelowOnItsFacingSide) {
  struct Case {
    const char* name;
    bool facingLeft;
    // The angle is the beam's local rotation, mirrored with the facing: -45 on the right and 45 on
    // the left both point 45 degrees down. Either one closes in on 0 by 30 degrees in a second.
    float startAngle, angleAfterOneSecond;
    float sideX;  // sign of the beam's direction and of its place on the chest
  };
  const Case cases[] = {
      {"facing right", false, -45, -15, 1},
      {"facing left", true, 45, 15, -1},
  };
  float x = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    x += 20;
    EnemyRobotLaze& robot = SpawnEnemy<EnemyRobotLaze>("prefabs/enemy_robot_laze.json", {x, 0});
    Frames(1);
    // The facing is set before the beam starts, since the start angle and the side of the chest
    // are taken from it.
    SpriteOf(robot).SetFlipX(c.facingLeft);
    robot.ActiObject();
    robot.EnemyChangeStatus(Status::Attack);
    robot.AnimationStartAttakLaze();
    EnemyRobotLaze_Laze& beam = BeamOf(robot);
    EXPECT_TRUE(beam.isActi());
    EXPECT_FLOAT_EQ(beam.transform().localRotation(), c.startAngle);
    EXPECT_FLOAT_EQ(beam.transform().localPosition().x, 0.22f * c.sideX);
    Frames(1);
    EXPECT_NEAR(beam.directionRay().x, std::cos(45 * 3.14159265f / 180) * c.sideX, 0.01f);
    EXPECT_LT(beam.directionRay().y, -0.69f) << "45 degrees below the horizontal";
    // Together with the step above this makes 60 steps of half a degree, 30 degrees in all, from
    // 45 to 15.
    Frames(59);
    EXPECT_NEAR(beam.transform().localRotation(), c.angleAfterOneSecond, 1e-3f);
    // The ray is cast before the step's turn is added, so its direction lags by half a degree:
    // 15.5 while the rotation already reads 15.
    EXPECT_NEAR(beam.directionRay().y, -std::sin(15.5f * 3.14159265f / 180), 0.01f) << "risen to 15 below";
    robot.AnimationEndAttakLaze();
    EXPECT_EQ(robot.enemyStatus(), Status::Idle);
    EXPECT_FALSE(beam.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(SpriteOf(beam).size().x, 0);
  }
}

// ---- the walking robot's states -------------------------------------------------------------

// The end of a pause and the arrival at a target each draw from the world's generator; the
// robot does what the same draws say: fire when the draw (0 to 99) is below 21 at a pause's end
// or below 41 at a target. Seeds are picked for the draws at either side of each limit.
struct Draws {
  int atPause;
  float target;
  int atTarget;
};

// Replays the robot's draws on a generator of its own. Each draw moves the generator on, so order,
// ranges and number types must match the robot's code; a changed draw there needs the same change
// here.
Draws DrawsOf(uint32_t seed) {
  engine::Random r(seed);
  Draws d;
  d.atPause = r.Range(0, 100);
  d.target = r.Range(-EnemyRobotLaze::kRangeAction, EnemyRobotLaze::kRangeAction);
  d.atTarget = r.Range(0, 100);
  return d;
}

std::vector<uint32_t> SeedsAtTheLimits() {
  std::vector<uint32_t> seeds{1, 2, 3, 4, 5, 6};
  // Gives the smallest seed whose draws satisfy the condition, or 0 when none below 100000 does.
  // The test asserts that the seed is not 0.
  auto first = [](auto&& wanted) {
    for (uint32_t seed = 1; seed < 100000; ++seed) {
      if (wanted(DrawsOf(seed))) return seed;
    }
    return 0u;
  };
  // 20 is the last draw that fires at a pause's end and 21 the first that walks. For the limit at
  // a target, 40 and 41, atPause must be above 21, or the robot would fire before it gets there.
  seeds.push_back(first([](const Draws& d) { return d.atPause == 20; }));
  seeds.push_back(first([](const Draws& d) { return d.atPause == 21; }));
  seeds.push_back(first([](const Draws& d) { return d.atPause > 21 && d.atTarget == 40; }));
  seeds.push_back(first([](const Draws& d) { return d.atPause > 21 && d.atTarget == 41; }));
  return seeds;
}

TEST_F(RobotTest, TheWalkingRobotFiresOrWalksAsTheSeededDrawsSay) {
  for (uint32_t seed : SeedsAtTheLimits()) {
    SCOPED_TRACE(seed);
    ASSERT_NE(seed, 0u);
    EnemyRobotLaze& robot = SpawnEnemy<EnemyRobotLaze>("prefabs/enemy_robot_laze.json", {0, 0});
    Frames(1);
    EXPECT_EQ(robot.enemyStatus(), Status::Other) << "dormant until its checkpoint";
    // Seeded after the first step and just before waking, so that the robot's next draw is the
    // first of the sequence that DrawsOf computed.
    world->random().Seed(seed);
    const Draws d = DrawsOf(seed);
    robot.ActiObject();
    EXPECT_EQ(robot.enemyStatus(), Status::Idle);
    int steps = 0;
    // Sixty steps make exactly 1 s, and the timer has to exceed it, hence 61. The cap of 100 ends
    // the loop if the robot never leaves Idle.
    while (robot.enemyStatus() == Status::Idle && steps < 100) {
      Frames(1);
      ++steps;
    }
    EXPECT_EQ(steps, 61) << "the pause of 1 s ends when the timer passes it";
    if (d.atPause < 21) {
      EXPECT_EQ(robot.enemyStatus(), Status::Attack);
    } else {
      ASSERT_EQ(robot.enemyStatus(), Status::Move);
      Frames(1);  // at its own post, which was its first target: a new one is drawn
      EXPECT_FLOAT_EQ(robot.localTarget().x, d.target);
      EXPECT_EQ(robot.enemyStatus(), d.atTarget < 41 ? Status::Attack : Status::Move);
    }
    // Switched off so that it does not draw from the generator while the robot for the next seed
    // runs.
    robot.gameObject().SetActive(false);
  }
}

TEST_F(RobotTest, AWallAheadEndsTheWalkWithoutItsStep) {
  struct Case {
    const char* name;
    bool wall;
    Status after;
    float x;
  };
  // In the open it advances by one step of 1/60. With the wall the same step is left out, so x is
  // unchanged, and the robot returns to Idle.
  const Case cases[] = {
      {"open ground", false, Status::Move, 1.0f / 60},
      {"a wall at its side", true, Status::Idle, 0},
  };
  float x0 = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    x0 += 20;
    EnemyRobotLaze& robot = SpawnEnemy<EnemyRobotLaze>("prefabs/enemy_robot_laze.json", {x0, 0});
    if (c.wall) Wall(x0 + 0.42f, x0 + 1.42f);
    Frames(1);
    robot.ActiObject();
    // Sets the walk directly, which skips the pause and its random choice.
    robot.EnemyChangeStatus(Status::Move);
    // The target is a world position in spite of its name, so x0 is added. At 1.5 units it lies
    // beyond the wall's face at 0.42.
    Set(robot, "_localTarget", engine::Json::array({x0 + 1.5f, 0}));
    Frames(1);
    EXPECT_EQ(robot.enemyStatus(), c.after);
    EXPECT_NEAR(robot.transform().position().x, x0 + c.x, 1e-5f);
    if (c.wall) {
      EXPECT_NE(robot.localTarget().x, x0 + 1.5f) << "a new target is drawn";
    }
  }
}

// ---- hits ---------------------------------------------------------------------------------

struct HitCase {
  const char* name;
  std::vector<float> hits;  // all in one step
  // Handed to TakeDamage as its last argument. Such a hit still costs hit points but raises no
  // hurt event, which would otherwise fire on each step of a burn.
  bool timer;
  bool playing;
  int hurt, die;
};

// The killing hit raises the die event and no hurt event. With 10 hit points, {4, 6} gives one
// hurt and then one death, while {20, 20} gives a death alone, as the second hit finds the enemy
// already dead.
const HitCase kHitCases[] = {
    {"one light hit", {4}, false, true, 1, 0},
    {"a burn per step hurts quietly", {4}, true, true, 0, 0},
    {"two hits that add up to its hit points", {4, 6}, false, true, 1, 1},
    {"two killing bullets in one step kill it once", {20, 20}, false, true, 0, 1},
    {"hits of 0 or less", {0, -5}, false, true, 0, 0},
    {"a hit outside play", {20}, false, false, 0, 0},
};

TEST_F(RobotTest, HitPointsFallToOneDeathForEachEnemy) {
  const char* files[] = {"prefabs/enemy_robot_laze.json", "prefabs/enemy_robot_bat.json", "prefabs/enemy_singer.json"};
  float x = 0;
  for (const char* file : files) {
    for (const HitCase& c : kHitCases) {
      SCOPED_TRACE(std::string(file) + ": " + c.name);
      x += 20;
      engine::GameObject& enemy = Spawn(file, {x, 0});
      Frames(1);
      ITakeDamage* target = enemy.GetComponent<ITakeDamage>();
      ASSERT_NE(target, nullptr);
      // The counters run on across all cases, so each case compares with its own starting values.
      const int hurt0 = Fired("_eventTakeDamage"), die0 = Fired("_eventDie");
      if (!c.playing) GameManager::ChangeStatusGame(Enum::GameStatus::Pause);
      for (float h : c.hits) target->TakeDamage(Enum::SourceDamage::BulletPlayer, nullptr, {0, 0}, h, c.timer);
      // Play is restored before the checks, so a case outside play does not leave the next one
      // paused.
      GameManager::ChangeStatusGame(Enum::GameStatus::Playing);
      EXPECT_EQ(Fired("_eventTakeDamage") - hurt0, c.hurt);
      EXPECT_EQ(Fired("_eventDie") - die0, c.die);
      EXPECT_EQ(enemy.activeSelf(), c.die == 0);
      enemy.SetActive(false);
    }
  }
}

// A hero landing on the walking robot or the singer deals its stomp and bounces off unhurt;
// anything else landing there does nothing.
TEST_F(RobotTest, AStompHurtsTheWalkersAndBouncesTheHeroOffUnhurt) {
  FakeHero& hero = Hero({0, 1.2f});
  EnemyRobotLaze& robot = SpawnEnemy<EnemyRobotLaze>("prefabs/enemy_robot_laze.json", {0, 0});
  EnemySinger& singer = SpawnEnemy<EnemySinger>("prefabs/enemy_singer.json", {0, 0});
  engine::GameObject& crate = Object("Crate", {0, 1.2f});
  Frames(1);
  IForceVertical* walkers[] = {&robot, &singer};
  for (IForceVertical* walker : walkers) {
    // 20 would be enough to kill, as it is for the singer below, so unchanged hit points show that
    // the crate and the null were ignored and not just weak.
    walker->ForceVertical(&crate, 20);
    walker->ForceVertical(nullptr, 20);
  }
  EXPECT_FLOAT_EQ(robot.hp(), EnemyRobotLaze::kHp);
  EXPECT_FLOAT_EQ(singer.hp(), EnemySinger::kHp);
  // The force is taken as damage: 4 leaves the robot standing, 20 kills the singer.
  robot.ForceVertical(&hero.gameObject(), 4);
  singer.ForceVertical(&hero.gameObject(), 20);
  EXPECT_FLOAT_EQ(robot.hp(), EnemyRobotLaze::kHp - 4);
  EXPECT_TRUE(robot.gameObject().activeSelf());
  EXPECT_FALSE(singer.gameObject().activeSelf());
  EXPECT_FLOAT_EQ(hero.hpCurrent(), 100) << "the bounce carries no damage";
}

// A reset puts each to sleep in Idle: the bat and the singer back at their posts with their
// weapons off; the walking robot where it stands, a beam that is on left on.
TEST_F(RobotTest, AResetPutsEachToSleep) {
  EnemyRobotLaze& robot = SpawnEnemy<EnemyRobotLaze>("prefabs/enemy_robot_laze.json", {0, 0});
  EnemyRobotBat& bat = SpawnEnemy<EnemyRobotBat>("prefabs/enemy_robot_bat.json", {20, 5});
  EnemySinger& singer = SpawnEnemy<EnemySinger>("prefabs/enemy_singer.json", {40, 0});
  Frames(1);
  robot.ActiObject();
  robot.EnemyChangeStatus(Status::Attack);
  robot.AnimationStartAttakLaze();
  bat.ActiObject();
  bat.EnemyChangeStatus(Status::Attack);
  singer.ActiObject();
  singer.EnemyChangeStatus(Status::Attack);
  // Kept by reference, because the child is looked at again after the reset, when it is switched
  // off.
  engine::GameObject& voice = *singer.gameObject().FindChild("Voice");
  EXPECT_TRUE(voice.activeSelf());
  for (engine::Component* c : std::initializer_list<engine::Component*>{&robot, &bat, &singer}) {
    // Moves each one off its post by a known amount, so the checks below can tell which of them
    // return: the robot stays at (1, 0.5), the bat goes back to (20, 5).
    c->transform().SetPosition(c->transform().position() + engine::Vec2{1, 0.5f});
  }
  robot.ResetObject();
  bat.ResetObject();
  singer.ResetObject();
  // Two seconds are twice the pause of 1 s. An enemy still awake would have left Idle by then.
  Frames(120);
  EXPECT_EQ(robot.enemyStatus(), Status::Idle);
  EXPECT_EQ(bat.enemyStatus(), Status::Idle);
  EXPECT_EQ(singer.enemyStatus(), Status::Idle);
  EXPECT_EQ(robot.transform().position(), engine::Vec2(1, 0.5f));
  EXPECT_TRUE(BeamOf(robot).isActi());
  EXPECT_EQ(bat.transform().position(), engine::Vec2(20, 5));
  EXPECT_FALSE(EyeOf(bat, "EyesI").isActi());
  EXPECT_FALSE(EyeOf(bat, "EyesII").isActi());
  EXPECT_EQ(singer.transform().position().x, 40);
  EXPECT_FALSE(voice.activeSelf());
}

// ---- the robot bat ------------------------------------------------------------------------

TEST_F(RobotTest, TheBatSweepsItsCrossingEyesBetweenThirtyAboveAndBelow) {
  FakeHero& hero = Hero({0, 7.5f});  // in sight, out of the beams' way
  EnemyRobotBat& bat = SpawnEnemy<EnemyRobotBat>("prefabs/enemy_robot_bat.json", {0, 5});
  Frames(1);
  EnemyRobotBat_EyesLaze& eyeI = EyeOf(bat, "EyesI");
  EnemyRobotBat_EyesLaze& eyeII = EyeOf(bat, "EyesII");
  EXPECT_FALSE(eyeI.gameObject().activeSelf());
  bat.ActiObject();
  // The pause ends on step 61. The sight test runs at the end of a Move step, so the target is
  // found one step later and the attack begins on the step after that.
  Frames(61);
  ASSERT_EQ(bat.enemyStatus(), Status::Move) << "after its pause";
  EXPECT_FALSE(bat.isTargetPlayer());
  Frames(1);
  EXPECT_TRUE(bat.isTargetPlayer()) << "the sight test closes the Move step";
  EXPECT_EQ(bat.enemyStatus(), Status::Move);
  Frames(1);
  ASSERT_EQ(bat.enemyStatus(), Status::Attack);
  EXPECT_TRUE(eyeI.isActi());
  EXPECT_TRUE(eyeII.isActi());
  // Rotations are read within 0 to 360, so 330 stands for 30 below the horizontal. The two eyes
  // start at opposite ends and cross at 0.
  EXPECT_FLOAT_EQ(eyeI.GetRotation(), 30);
  EXPECT_FLOAT_EQ(eyeII.GetRotation(), 330);
  const engine::Vec2 post = bat.transform().position();
  struct Case {
    int steps;  // since the attack began
    float eyeI, eyeII;
    bool down;  // eye I still heading down
  };
  const Case cases[] = {
      {60, 0, 0, true}, {119, 330.5f, 29.5f, true}, {120, 330, 30, false}, {180, 0, 0, false}, {240, 30, 330, true},
  };
  int done = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.steps);
    // The table counts from the start of the attack, so each case runs just the steps that are
    // still to go.
    Frames(c.steps - done);
    done = c.steps;
    EXPECT_NEAR(eyeI.GetRotation(), c.eyeI, 1e-3f);
    EXPECT_NEAR(eyeII.GetRotation(), c.eyeII, 1e-3f);
    EXPECT_EQ(bat.isRotaionEyes(), c.down);
  }
  EXPECT_EQ(bat.transform().position(), post) << "it hovers while attacking";
  bat.EndAnimationAttack();
  EXPECT_EQ(bat.enemyStatus(), Status::Idle);
  EXPECT_FALSE(eyeI.gameObject().activeSelf());
  EXPECT_FALSE(eyeII.gameObject().activeSelf());
  (void)hero;
}

// The bat patrols only by rotating flight: a path with another kind of leg keeps it in place,
// with the path's complaint in the log every step.
TEST_F(RobotTest, TheBatPatrolsFlyLegsOnly) {
  struct Case {
    const char* leg;
    bool moves;
  };
  const Case cases[] = {{"Fly", true}, {"Move", false}};
  float x = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.leg);
    x += 20;
    EnemyRobotBat& bat = SpawnEnemy<EnemyRobotBat>("prefabs/enemy_robot_bat.json", {x, 5});
    // Just the first leg's action varies; the second is "Fly" in both cases, so one wrong leg at
    // the start is enough to hold the bat in place.
    Set(*bat.gameObject().GetComponent<ObjectMovePath>(), "_listPointMoveEditor",
        engine::Json::parse(std::string(R"([{"localTarget": [0, 0], "actionMove": ")") + c.leg +
                            R"(", "speedMove": 2}, {"localTarget": [3, 0], "actionMove": "Fly", "speedMove": 2}])"));
    Frames(1);
    bat.ActiObject();
    engine::LogCapture log;
    // 61 steps go to the pause; the rest are spent in Move. The status is Move in both cases, so
    // only position and log tell a patrol from a blocked path.
    Frames(90);
    EXPECT_EQ(bat.enemyStatus(), Status::Move);
    EXPECT_EQ(bat.transform().position() != engine::Vec2(x, 5), c.moves);
    EXPECT_EQ(log.Contains("Only you Action Fly", engine::LogLevel::Error), !c.moves);
    bat.gameObject().SetActive(false);
  }
}

TEST_F(RobotTest, AnEyeBeamBitesTheHeroItRestsOnEveryStep) {
  FakeHero& hero = Hero({1.5f, 5.02f});
  EnemyRobotBat& bat = SpawnEnemy<EnemyRobotBat>("prefabs/enemy_robot_bat.json", {0, 5});
  Frames(1);
  EnemyRobotBat_EyesLaze& eye = EyeOf(bat, "EyesI");
  // The bat is not woken, so it does not sweep its eyes and the beam stays at the angle given
  // here.
  eye.StartLaze();
  eye.ChangeRotation(0);
  Frames(3);
  // Three steps at 10 each. The length of 1.12 below is the hero's 1.5 less half its width and the
  // eye's offset of 0.08.
  EXPECT_FLOAT_EQ(hero.hpCurrent(), 70);
  EXPECT_EQ(eye.countCollision(), 1);
  EXPECT_NEAR(SpriteOf(eye).size().x, 1.5f - 0.3f - 0.08f, 1e-4f);
  // Straight up the beam leaves the hero, and the bites stop with it: the next step costs nothing.
  eye.ChangeRotation(90);
  Frames(1);
  EXPECT_FLOAT_EQ(hero.hpCurrent(), 70);
  EXPECT_FLOAT_EQ(SpriteOf(eye).size().x, 5) << "full length when nothing is in the way";
}

// ---- the singer ---------------------------------------------------------------------------

TEST_F(RobotTest, TheSingerChasesWhatItSeesAndShoutsCloseByOrAtAWall) {
  struct Case {
    const char* name;
    float heroX;
    bool wall;
    Status afterPause;
  };
  // In all three rows the hero is noticed on the first step, even behind the wall. What differs is
  // whether the shout is immediate, comes after the pause, or gives way to a walk.
  const Case cases[] = {
      {"a hero within reach: shouts from its pause", 0.5f, false, Status::Attack},
      {"a hero in sight: walks to it", 1.5f, false, Status::Move},
      {"a hero behind a wall: shouts at the wall", 1.5f, true, Status::Attack},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    world->CreateScene("Test");
    FakeHero& hero = Hero({c.heroX, 0});
    hero.gameObject().SetLayer(Layer("Ignore Player"));  // sight only: no shout or bump bites
    // The wall stands between the singer and a hero at 1.5, close enough to the singer to be
    // shouted at.
    if (c.wall) Wall(0.37f, 0.9f);
    EnemySinger& singer = SpawnEnemy<EnemySinger>("prefabs/enemy_singer.json", {0, 0});
    Frames(1);
    EXPECT_EQ(singer.enemyStatus(), Status::Idle);
    singer.ActiObject();
    Frames(1);
    EXPECT_TRUE(singer.isTargetPlayer());
    if (c.afterPause == Status::Attack && !c.wall) {
      EXPECT_EQ(singer.enemyStatus(), Status::Attack) << "at once, from its pause";
    } else {
      EXPECT_EQ(singer.enemyStatus(), Status::Idle);
      // As with the robot, a pause of 1 s is over on step 61. The status before it shows that
      // neither a distant hero nor a wall cuts the pause short.
      Frames(61);
      EXPECT_EQ(singer.enemyStatus(), c.afterPause);
    }
    singer.gameObject().SetActive(false);
  }
}

TEST_F(RobotTest, TheSingerForgetsAHeroOutOfSightAfterItsDelay) {
  FakeHero& hero = Hero({1.5f, 0});
  EnemySinger& singer = SpawnEnemy<EnemySinger>("prefabs/enemy_singer.json", {0, 0});
  Frames(1);
  // Saved before the chase, because the singer must return to this very target once it gives up.
  const engine::Vec2 target = singer.localTarget();
  singer.ActiObject();
  Frames(1);
  ASSERT_TRUE(singer.isTargetPlayer());
  hero.transform().SetPosition({30, 0});
  // 120 steps are exactly 2 s, and the delay has to be exceeded. Two further steps are enough for
  // it to forget.
  Frames(120);
  EXPECT_TRUE(singer.isTargetPlayer()) << "2 s is not yet more than 2 s";
  Frames(2);
  EXPECT_FALSE(singer.isTargetPlayer());
  EXPECT_EQ(singer.localTarget(), target) << "back to its old wander target";
}

// The shout is on from the start of the shout clip to its end, and bites once per entry.
TEST_F(RobotClipTest, TheShoutIsOnOnlyForItsClip) {
  FakeHero& hero = Hero({0.7f, 0});  // within its reach, clear of its body
  EnemySinger& singer = SpawnEnemy<EnemySinger>("prefabs/enemy_singer.json", {0, 0});
  engine::GameObject& voice = *singer.gameObject().FindChild("Voice");
  Frames(1);
  EXPECT_FALSE(voice.activeSelf());
  singer.ActiObject();
  Frames(1);
  ASSERT_EQ(singer.enemyStatus(), Status::Attack);
  EXPECT_TRUE(voice.activeSelf());
  EXPECT_EQ(Fired("_eventVoice"), 1);
  hero.gameObject().SetLayer(Layer("Ignore Player"));  // the singer keeps chasing, the shout cannot bite twice
  // Starts at 1 because the shout was already on after the step above.
  int on = 1;
  while (voice.activeSelf() && on < 200) {
    Frames(1);
    ++on;
  }
  // 0.8 s are 48 steps; the tolerance allows 3 either way.
  EXPECT_NEAR(on / 60.0f, 0.8f, 3.0f / 60) << "the shout clip is 0.8 s";
  EXPECT_FLOAT_EQ(hero.hpCurrent(), 100 - EnemySingerAttackVoice::kDamageVoice) << "one bite for one entry";
}

TEST_F(RobotClipTest, TheWalkingRobotsClipStartsAndEndsItsBeam) {
  EnemyRobotLaze& robot = SpawnEnemy<EnemyRobotLaze>("prefabs/enemy_robot_laze.json", {0, 0});
  Frames(1);
  robot.ActiObject();
  robot.EnemyChangeStatus(Status::Attack);
  EnemyRobotLaze_Laze& beam = BeamOf(robot);
  int toStart = 0;
  // The clip has a lead-in before its event switches the beam on. The cap keeps a clip without
  // that event from hanging the test.
  while (!beam.isActi() && toStart < 200) {
    Frames(1);
    ++toStart;
  }
  EXPECT_TRUE(robot.isWaitAttak());
  int on = 0;
  // The clip's end event stops the beam and sends the robot back to Idle. Two seconds are 120
  // steps, so the cap of 400 is met only if that event never comes.
  while (beam.isActi() && on < 400) {
    Frames(1);
    ++on;
  }
  EXPECT_NEAR(on / 60.0f, 2.0f, 3.0f / 60) << "the beam sweeps for 2 s of the clip";
  EXPECT_EQ(robot.enemyStatus(), Status::Idle);
}

}  // namespace
}  // namespace hero_test
