// The fog creature from its template on tiny levels: what it sees, how it chases, when it
// lashes and when it leaps, where it stops, how it tilts, how heroes hurt it and it hurts them.

#include "enemies/enemy_fog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "core/game_manager.h"
#include "core/math_game.h"
#include "enemies/enemy_fog_damage.h"
#include "enemies/register_enemy_types.h"
#include "heroes/character_collision.h"
#include "heroes/character_hero_blue.h"
#include "heroes/player_manager.h"
#include "platform/anim/animation_system.h"
#include "platform/anim/animator.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/capsule_collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/sprite_renderer.h"
#include "support/hero_world.h"

namespace hero_test {
namespace {

using Status = Enum::EnemyStatus;
using engine::Json;

// Builds small levels in a test world, drops a fog from its template into them and steps fixed
// frames, then reads the fog's state, position, damage areas and events. The fixture's helpers
// make the fog, with some template fields overridden, and the hero it watches; the tests shorten
// the idle pause where they need the first decision soon. A fog leaves Idle for Move, and from
// there may lash, leap, wander or hold, so the tests step through these states in that order.
// Where ground or a physical hero matters, gravity and ground are set before anything is placed.
const char* kFogFile = "prefabs/enemy_fog.json";
// Half the template's body height: a fog standing on ground at y = 0 has its centre here.
constexpr float kStand = 0.32f;

class FogTest : public HeroWorldTest {
 protected:
  // The enemy types go into the world's registry before a template is instantiated, so that a
  // component named by type in the JSON can be built. The animation system has to be there as
  // well: the tongue's strike follows its clip, and without it the clip would not advance.
  FogTest() {
    RegisterEnemyTypes(world->types());
    world->AddSystem(std::make_unique<engine::AnimationSystem>());
    world->CreateObject("MathGame").AddComponent<MathGame>();
  }

  // A fog from its template with some of its fields changed, switched on.
  EnemyFog& Fog(engine::Vec2 at, const Json& fields = Json::object()) {
    // This is a copy, so the overrides of one test do not leak into the template data the world
    // hands out.
    Json data = *world->TemplateData(kFogFile);
    for (Json& c : data["components"]) {
      // The update merges key by key: a field the caller leaves out keeps the template's value. It
      // reaches the root object's components, not those of the Tongue and Leap children.
      if (c["type"] == "EnemyFog") c.update(fields);
    }
    // Captures what instantiation logs, so that a template that fails to build shows its first log
    // line in the failure message.
    engine::LogCapture log;
    engine::GameObject* o = world->Instantiate(
        engine::ObjectTemplate::FromFile(kFogFile, std::make_shared<const Json>(std::move(data))), at, 0);
    EXPECT_NE(o, nullptr) << (log.lines().empty() ? "" : log.lines()[0].text);
    EnemyFog* fog = o->GetComponent<EnemyFog>();
    // Without this call the fog would stay dormant in Idle, which the last test of the fixture
    // checks after a reset.
    fog->ActiObject();
    return *fog;
  }
  // The two strike areas are children found by name, each with its own damage component, so a test
  // can tell a lash from a leap.
  EnemyFogDamage& Tongue(EnemyFog& fog) { return *fog.gameObject().Find("Tongue")->GetComponent<EnemyFogDamage>(); }
  EnemyFogDamage& Leap(EnemyFog& fog) { return *fog.gameObject().Find("Leap")->GetComponent<EnemyFogDamage>(); }
  // The sprite looks right when it is not flipped, hence the negation.
  void Face(EnemyFog& fog, bool right) { fog.GetComponent<engine::SpriteRenderer>()->SetFlipX(!right); }
  float X(const EnemyFog& fog) const { return fog.transform().position().x; }

  // A roster whose hero is a marker the fog watches (the roster's hero before the first
  // switch is the green one).
  engine::GameObject& Watched(engine::Vec2 at) {
    FakeHero *red = nullptr, *blue = nullptr, *green = nullptr;
    Roster({0, 0}, red, blue, green);
    green->transform().SetPosition(at);
    return green->gameObject();
  }
  // A blue hero from its template, on screen, watched by the fog.
  CharacterHeroBlue& BlueHero(engine::Vec2 at) {
    const std::string file = "prefabs/hero_blue.json";
    engine::GameObject* o = world->Instantiate(engine::ObjectTemplate::FromFile(file, world->TemplateData(file)));
    // Placed before it is switched on, so the hero appears at its spot and does not start from the
    // template's position.
    o->transform().SetPosition(at);
    o->SetActive(true);
    auto* hero = o->GetComponent<CharacterHeroBlue>();
    FakeHero *red = nullptr, *blue = nullptr, *green = nullptr;
    PlayerManager& roster = Roster({0, 0}, red, blue, green);
    // The real hero takes the third slot, which held the green marker, because that is the one the
    // roster starts with and so the one the fog watches.
    roster.SetHeroes(red, blue, hero);
    return *hero;
  }
  // Runs until the fog leaves `from` or `seconds` pass; true if it left.
  bool RunUntilLeaves(EnemyFog& fog, Status from, float seconds) {
    // Steps are counted at 60 per second, so 0.5 s gives up to 30 frames. The state is checked
    // after each one, which means the caller gets control back on the very frame of the change and
    // can assert which state came next.
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      Frames(1);
      if (fog.enemyStatus() != from) return true;
    }
    return false;
  }
};

// ---- sight ---------------------------------------------------------------------------------

struct SightCase {
  const char* name;
  // The full opening angle in degrees, half of it on either side of the facing: 120 reaches 60
  // degrees up and 60 down.
  float fov;
  bool facingRight;
  engine::Vec2 hero;  // from the fog
  bool seen;
};

class FogSightTest : public FogTest, public ::testing::WithParamInterface<SightCase> {};

// Idle ends in Move whether or not the hero was noticed, because an unaware fog sets off to
// wander. The target flag is therefore what separates a chase from a stroll.
TEST_P(FogSightTest, NoticesTheHeroOnlyInsideItsCone) {
  const SightCase& c = GetParam();
  SetGravity({0, -9.8f});
  Ground(-10, 10, 0);
  // The reach is pinned at 3 so that the cases at 2.95 and 3.2 lie on either side of it.
  EnemyFog& fog = Fog({0, kStand}, {{"_viewFov", c.fov}, {"_viewDistance", 3}, {"_timeWaitIdle", 0.1}});
  // The facing has to be set before the idle pause runs out, since the look round at its end uses
  // it.
  Face(fog, c.facingRight);
  Watched({c.hero.x, kStand + c.hero.y});
  ASSERT_TRUE(RunUntilLeaves(fog, Status::Idle, 0.5f));  // the idle pause ends with a look round
  EXPECT_EQ(fog.enemyStatus(), Status::Move);
  EXPECT_EQ(fog.isTargetPlayer(), c.seen);
}

// JustOffTheConeEdge isolates the angle: the offset (1, 1.8) is about 2.06 away, well inside the
// reach of 3, but lies at about 60.9 degrees, just over the 60 that half of 120 allows.
// FullCircleSeesBehind lies about 166 degrees off the facing, inside the 180 that half of 360
// gives.
INSTANTIATE_TEST_SUITE_P(Fog, FogSightTest,
                         ::testing::Values(SightCase{"AheadInTheCone", 120, true, {2, 0}, true},
                                           SightCase{"BehindItsBack", 120, true, {-2, 0}, false},
                                           SightCase{"JustOffTheConeEdge", 120, true, {1, 1.8f}, false},
                                           SightCase{"BeyondTheReach", 120, true, {3.2f, 0}, false},
                                           SightCase{"JustInsideTheReach", 120, true, {2.95f, 0}, true},
                                           SightCase{"FacingLeftSeesLeft", 120, false, {-2, 0}, true},
                                           SightCase{"FacingLeftNotRight", 120, false, {2, 0}, false},
                                           SightCase{"FullCircleSeesBehind", 360, true, {-2, 0.5f}, true}),
                         [](const ::testing::TestParamInfo<SightCase>& i) { return std::string(i.param.name); });

// The cone is not blocked by walls: a hero seen through one is chased up to the wall, where
// the fog waits out of striking range.
TEST_F(FogTest, AHeroBehindAWallIsChasedOnlyUpToTheWall) {
  SetGravity({0, -9.8f});
  Ground(-10, 10, 0);
  engine::GameObject& wall = Object("Wall", {1.2f, 1});
  wall.SetLayer(Layer("Ground"));
  // A width of 0.4 around x = 1.2 puts the near face at 1.0, the number the check on the fog's
  // front uses. The hero at 2.6 stands beyond the far face at 1.4.
  wall.AddComponent<engine::BoxCollider2D>()->SetSize({0.4f, 2});
  EnemyFog& fog = Fog({0, kStand}, {{"_timeWaitIdle", 0.1}});
  Watched({2.6f, kStand});
  Run(3);
  EXPECT_TRUE(fog.isTargetPlayer());
  // Still in Move although it has stopped: a blocked chaser keeps its target and does not drop
  // back to Idle.
  EXPECT_EQ(fog.enemyStatus(), Status::Move);
  // The 0.3 added to the centre is half the body's width, here and in the ledge tests.
  EXPECT_LT(X(fog) + 0.3f, 1.0f + 0.01f) << "its front stays at the wall's face";
  EXPECT_GT(X(fog), 0.5f) << "it came up to the wall";
}

// ---- chase -----------------------------------------------------------------------------------

TEST_F(FogTest, ChasesAtItsChaseSpeedThenForgetsAHeroOutOfSight) {
  SetGravity({0, -9.8f});
  Ground(-20, 20, 0);
  EnemyFog& fog =
      Fog({0, kStand},
          {{"_timeWaitIdle", 0.1}, {"_speedMoveChase", 1.5}, {"_viewDistance", 4}, {"_timeBeforeTargetLost", 0.5}});
  // The start at 3.5 lies inside the reach of 4. One second of chase at 1.5 leaves the fog about 2
  // short of the hero, so the measured second is spent walking.
  engine::GameObject& hero = Watched({3.5f, kStand});
  ASSERT_TRUE(RunUntilLeaves(fog, Status::Idle, 0.5f));
  ASSERT_TRUE(fog.isTargetPlayer());
  // Taken after the idle pause has ended, so the distance covers chasing time alone.
  float x0 = X(fog);
  Run(1);
  // One frame at this speed is 0.025, so the tolerance of 0.06 forgives about two frames of
  // starting up.
  EXPECT_NEAR(X(fog) - x0, 1.5f, 0.06f);
  EXPECT_TRUE(fog.facingRight());

  hero.transform().SetPosition({-12, kStand});  // out of sight: behind and far
  // The two runs bracket the 0.5 s of memory: after 0.4 s the target must still be held, after 0.6
  // s it must be gone.
  Run(0.4f);
  EXPECT_TRUE(fog.isTargetPlayer()) << "not forgotten before the time is up";
  Run(0.2f);
  EXPECT_FALSE(fog.isTargetPlayer());
}

// ---- strikes ---------------------------------------------------------------------------------

struct StrikeCase {
  const char* name;
  engine::Vec2 hero;  // from the fog
  float groundEnd;    // the ground's right end
  Status status;
};

class FogStrikeTest : public FogTest, public ::testing::WithParamInterface<StrikeCase> {};

// With a range of 1, the offsets (0.8, 0.25) and (0.8, 0.5) are about 0.84 and 0.94 away, so both
// are in range and it is the height that turns a lash into a leap.
TEST_P(FogStrikeTest, LashesAtAHeroInRangeAndLeapsAtOneAbove) {
  const StrikeCase& c = GetParam();
  SetGravity({0, -9.8f});
  Ground(-10, c.groundEnd, 0);
  EnemyFog& fog = Fog({0, kStand}, {{"_timeWaitIdle", 0.1}, {"_meleeRange", 1}, {"_viewDistance", 3}});
  Watched({c.hero.x, kStand + c.hero.y});
  // This stops on the frame Idle ends, when the fog has a target but has not yet chosen a strike.
  ASSERT_TRUE(RunUntilLeaves(fog, Status::Idle, 0.5f));
  Frames(1);  // the first chasing step decides
  EXPECT_EQ(fog.enemyStatus(), c.status);
  EXPECT_TRUE(fog.facingRight());
}

// HigherWithNoGroundToLandOnLashes repeats the leaping offset but ends the ground at 0.8, right
// under the hero. With nothing to land on the fog must fall back to the lash, so the ground check
// outranks the height.
INSTANTIATE_TEST_SUITE_P(Fog, FogStrikeTest,
                         ::testing::Values(StrikeCase{"CloseAndLevelLashes", {0.8f, 0}, 10, Status::Attack},
                                           StrikeCase{"CloseAndALittleHigherLashes", {0.8f, 0.25f}, 10, Status::Attack},
                                           StrikeCase{"CloseAndHigherLeaps", {0.8f, 0.5f}, 10, Status::Jump},
                                           StrikeCase{
                                               "HigherWithNoGroundToLandOnLashes", {0.8f, 0.5f}, 0.8f, Status::Attack},
                                           StrikeCase{"OutOfRangeKeepsChasing", {1.6f, 0}, 10, Status::Move}),
                         [](const ::testing::TestParamInfo<StrikeCase>& i) { return std::string(i.param.name); });

TEST_F(FogTest, TheTongueClipStrikesOnceThroughTheBlinkAndEndsInIdle) {
  SetGravity({0, -9.8f});
  Ground(-10, 10, 0);
  CharacterHeroBlue& hero = BlueHero({0.85f, 0.5f});
  Run(0.6f);  // the hero appears and lands
  // The fog is made after the hero has settled, so its idle pause and its look round meet a hero
  // already standing in range.
  EnemyFog& fog = Fog({0, kStand}, {{"_timeWaitIdle", 0.1}, {"_timeWaitAttack", 0.2}});
  EnemyFogDamage& tongue = Tongue(fog);
  Frames(1);
  EXPECT_FALSE(tongue.isDamaging()) << "off from the first frame";
  ASSERT_TRUE(RunUntilLeaves(fog, Status::Idle, 0.5f));
  // Six frames at most: a hero this close has to be struck almost as soon as the chase begins.
  ASSERT_TRUE(RunUntilLeaves(fog, Status::Move, 0.1f));
  ASSERT_EQ(fog.enemyStatus(), Status::Attack);
  // Wind-up, then the clip: the tongue is out from 0.15 s to 0.45 s of it.
  bool wasOut = false;
  float hpLeft = hero.hpCurrent();
  while (fog.enemyStatus() == Status::Attack && hpLeft > 0) {
    Frames(1);
    // Sampled each frame, since the tongue is out for just part of the clip and is already in
    // again when the loop ends.
    wasOut = wasOut || tongue.isDamaging();
  }
  EXPECT_TRUE(wasOut);
  EXPECT_FALSE(tongue.isDamaging());
  EXPECT_EQ(fog.enemyStatus(), Status::Idle);
  // The tongue stays out for about 0.3 s, many physics steps, while the blink lasts 1 s. A second
  // loss of 10 would mean that the hero can be hit while blinking.
  EXPECT_EQ(hero.hpCurrent(), hero.hp() - 10) << "one hit: the hero blinks through the rest of the lash";
  // The flag must be down again, or the animator would still be asked for the attack while the fog
  // is in Idle.
  EXPECT_FALSE(fog.GetComponent<engine::Animator>()->GetBool("isAttack"));
}

// Hit the step the area comes on, then not again until the hero's blink (1 s) is over.
TEST_F(FogTest, AStrikeAreaHitsAHeroInItAtOnceAndAgainAfterItsBlink) {
  SetGravity({0, -9.8f});
  Ground(-10, 10, 0);
  CharacterHeroBlue& hero = BlueHero({0.85f, 0.5f});
  Run(0.6f);
  // With no sight and no wander range the fog stays where it is and starts no strike of its own,
  // so the hits counted below come from the area the test switches on.
  EnemyFog& fog = Fog({0, kStand}, {{"_viewDistance", 0}, {"_rangeAction", 0}});
  Frames(1);
  EnemyFogDamage& tongue = Tongue(fog);
  tongue.StartDamage(true);
  Frames(1);
  EXPECT_EQ(hero.hpCurrent(), 90) << "the first step";
  // The first hit came about a frame after the start, so 0.9 s more is still within the 1 s blink,
  // and the further 0.2 s below passes its end.
  Run(0.9f);
  EXPECT_EQ(hero.hpCurrent(), 90) << "blinking";
  Run(0.2f);
  EXPECT_EQ(hero.hpCurrent(), 80) << "touchable again";
  tongue.StopDamage();
  // Longer than another blink, so an area that was still on would have taken 10 more by now.
  Run(1.5f);
  EXPECT_EQ(hero.hpCurrent(), 80) << "off";
}

// Mirrored for a strike to the left, back for one to the right.
TEST_F(FogTest, AStrikeAreaTurnsWithTheFacing) {
  EnemyFog& fog = Fog({0, 0});
  Frames(1);
  EnemyFogDamage& tongue = Tongue(fog);
  // Left goes first: the later check to the right then proves that the mirroring is undone, not
  // merely that the area began on that side.
  tongue.StartDamage(false);
  EXPECT_NEAR(tongue.transform().localPosition().x, -0.6f, 1e-5f);
  EXPECT_EQ(tongue.transform().localScale().x, -1);
  tongue.StartDamage(true);
  EXPECT_NEAR(tongue.transform().localPosition().x, 0.6f, 1e-5f);
  EXPECT_EQ(tongue.transform().localScale().x, 1);
  // Only x is mirrored; the height offset stays the same through both turns.
  EXPECT_NEAR(tongue.transform().localPosition().y, -0.12f, 1e-5f);
}

TEST_F(FogTest, LeapsAtAHigherHeroAndLandsBackInIdle) {
  SetGravity({0, -9.8f});
  Ground(-10, 10, 0);
  EnemyFog& fog = Fog({0, kStand}, {{"_timeWaitIdle", 0.1}, {"_timeWaitJump", 0.2}, {"_forceJump", {2, 4}}});
  Watched({0.7f, kStand + 0.6f});
  ASSERT_TRUE(RunUntilLeaves(fog, Status::Idle, 0.5f));
  ASSERT_TRUE(RunUntilLeaves(fog, Status::Move, 0.1f));
  ASSERT_EQ(fog.enemyStatus(), Status::Jump);
  EXPECT_FALSE(Leap(fog).isDamaging()) << "off through the wind-up";
  // Past the 0.2 s wind-up by about three frames, early enough to find the fog still in the air
  // with its leap area on.
  Run(0.25f);
  EXPECT_TRUE(Leap(fog).isDamaging());
  EXPECT_GT(fog.transform().position().y, kStand + 0.1f);
  ASSERT_TRUE(RunUntilLeaves(fog, Status::Jump, 2));
  EXPECT_EQ(fog.enemyStatus(), Status::Idle);
  EXPECT_FALSE(Leap(fog).isDamaging());
  EXPECT_NEAR(fog.transform().position().y, kStand, 0.02f) << "back on the ground";
  // The leap has to carry it forward, toward the hero at 0.7, and not just up and down.
  EXPECT_GT(X(fog), 0.3f);
}

// ---- ledges and slopes -----------------------------------------------------------------------

struct StopCase {
  const char* name;
  bool wall;        // walls at both ends of the ground instead of drops
  float overshoot;  // how far its front may pass the end (the step that found it is taken)
};

class FogWanderStopTest : public FogTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(FogWanderStopTest, AWanderingFogStopsAtTheEndOfItsGround) {
  const StopCase& c = GetParam();
  SetGravity({0, -9.8f});
  if (c.wall) {
    Ground(-10, 10, 0);
    // The wander may be drawn to either side, so both sides need a wall.
    for (float side : {-1.0f, 1.0f}) {
      engine::GameObject& wall = Object("Wall", {side * 0.7f, 1});
      wall.SetLayer(Layer("Ground"));
      wall.AddComponent<engine::BoxCollider2D>()->SetSize({0.4f, 2});
    }
  } else {
    Ground(-0.5f, 0.5f, 0);
  }
  EnemyFog& fog = Fog({0, kStand}, {{"_timeWaitIdle", 0.1}, {"_rangeAction", 3}, {"_speedMoveFree", 0.6}});
  ASSERT_TRUE(RunUntilLeaves(fog, Status::Idle, 0.5f));
  // The target is an offset from the post, and the post is at x = 0 here, so it can be read as a
  // world position.
  const float target = fog.localTarget().x;
  // Guards the test itself: the centre would be at 0.2 when the front meets the end, so a target
  // beyond 0.4 makes sure it is the end of the ground that stops the fog and not its arrival.
  ASSERT_GT(std::fabs(target), 0.4f) << "the seeded draw lies beyond the end";
  const float side = target > 0 ? 1.0f : -1.0f;
  ASSERT_TRUE(RunUntilLeaves(fog, Status::Move, 2));
  EXPECT_EQ(fog.enemyStatus(), Status::Idle);
  // Multiplying by the side folds a walk to the left onto the right, so one pair of bounds is
  // enough.
  const float front = side * X(fog) + 0.3f;
  // At a ledge the front must have gone past 0.5, because the drop is found by the step that
  // crosses it. At a wall it may halt up to 0.06 short, so anything above 0.44 passes.
  EXPECT_GT(front, 0.5f - c.overshoot);
  // One step at speed 0.6 is 0.01, the most the front may go beyond the end; the last term is for
  // rounding.
  EXPECT_LT(front, 0.5f + 0.6f / 60.0f + 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Fog, FogWanderStopTest,
                         ::testing::Values(StopCase{"AtALedge", false, 0}, StopCase{"AtAWall", true, 0.06f}),
                         [](const ::testing::TestParamInfo<StopCase>& i) { return std::string(i.param.name); });

// Unlike a wanderer, which drops to Idle at an edge, a chaser stays in Move with its target and
// waits there.
TEST_F(FogTest, AChasingFogHoldsAtTheLedgeFacingTheHero) {
  SetGravity({0, -9.8f});
  Ground(-3, 0.5f, 0);
  EnemyFog& fog = Fog({0, kStand}, {{"_timeWaitIdle", 0.1}, {"_viewDistance", 4}});
  Watched({2.5f, kStand});
  // Time enough to walk to the ledge; the position is then compared exactly over another second,
  // so even a slight jitter at the edge would fail.
  Run(2.5f);
  const float x = X(fog);
  Run(1);
  EXPECT_EQ(fog.enemyStatus(), Status::Move);
  EXPECT_TRUE(fog.isTargetPlayer());
  EXPECT_EQ(X(fog), x) << "stands still";
  EXPECT_NEAR(x + 0.3f, 0.5f, 0.03f);
  EXPECT_TRUE(fog.facingRight());
}

struct TiltCase {
  float slope;
  // The expected body angle in degrees. Beyond 45 either way the fog stays upright, so 60 and -60
  // expect 0.
  float tilt;
};

class FogTiltTest : public FogTest, public ::testing::WithParamInterface<TiltCase> {};

TEST_P(FogTiltTest, TiltsToSlopesUpToFortyFiveDegrees) {
  const float a = GetParam().slope;
  engine::GameObject& g = Object("Slope", {0, 0});
  g.SetLayer(Layer("Ground"));
  g.transform().SetRotation(a);
  g.AddComponent<engine::BoxCollider2D>()->SetSize({20, 1});
  const float rad = a * 3.14159265f / 180.0f;
  // The slab is 1 thick and turned about the origin, so its upper face crosses x = 0 at 0.5 /
  // cos(a): 0.5 when flat, 1.0 at 60 degrees. The fog starts 0.05 above that instead of inside the
  // slope.
  EnemyFog& fog = Fog({0, 0.5f / std::cos(rad) + kStand + 0.05f}, {{"_timeWaitIdle", 0.05}, {"_rangeAction", 0}});
  Run(0.1f);  // a wander of no length: one step in Move measures the slope
  EXPECT_NEAR(fog.rotationCharacterCurrent(), GetParam().tilt, 0.5f);
  // The measured slope is checked first; the body gets this extra time to turn to it.
  Run(0.3f);
  // The signed difference makes a rotation stored as 330 compare equal to -30.
  EXPECT_NEAR(engine::DeltaAngle(0, fog.transform().localRotation()), GetParam().tilt, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Fog, FogTiltTest,
                         ::testing::Values(TiltCase{0, 0}, TiltCase{30, 30}, TiltCase{-30, -30}, TiltCase{44, 44},
                                           TiltCase{60, 0}, TiltCase{-60, 0}));

// ---- hurting and being hurt ------------------------------------------------------------------

struct ContactCase {
  const char* name;
  engine::Vec2 hero;  // from the fog, on the ground
  float move;         // the hero's walk, each frame
  float fogHp;
  float heroHp;
};

class FogContactTest : public FogTest, public ::testing::WithParamInterface<ContactCase> {};

// The first touch decides who pays: from above the fog loses 5 and the hero nothing, from the side
// the hero loses 10 and the fog nothing.
TEST_P(FogContactTest, StompedFromAboveOrTouchedFromTheSide) {
  const ContactCase& c = GetParam();
  SetGravity({0, -9.8f});
  Ground(-10, 10, 0);
  // Without sight the fog does not chase or strike, which leaves body contact as the cause of
  // damage. With 12 hit points it survives the stomp, so its remaining 7 can be read.
  EnemyFog& fog = Fog({0, kStand}, {{"_viewDistance", 0}, {"_hp", 12}});
  CharacterHeroBlue& hero = BlueHero({c.hero.x, c.hero.y});
  auto* body = hero.GetComponent<engine::Rigidbody2D>();
  engine::Vec2 pushed{};
  // Until the first touch (one stomp: the bounce would come down for another).
  for (int i = 0; i < 60 && pushed.SqrMagnitude() == 0; ++i) {
    if (c.move != 0) hero.Move(c.move);
    const float hp = hero.hpCurrent(), fogHp = fog.hp();
    Frames(1);
    // The velocity is taken on the frame of the hit, before gravity or more walking changes the
    // push. Being nonzero, it also ends the loop.
    if (hero.hpCurrent() != hp || fog.hp() != fogHp) pushed = body->velocity();
  }
  EXPECT_EQ(fog.hp(), c.fogHp);
  EXPECT_EQ(hero.hpCurrent(), c.heroHp);
  if (c.move == 0) {
    EXPECT_GT(pushed.y, 3) << "bounced off";
  } else {
    // The hero comes from the right walking left, so away from the fog is toward positive x.
    EXPECT_GT(pushed.x, 3) << "knocked back away from the fog";
  }
}

INSTANTIATE_TEST_SUITE_P(Fog, FogContactTest,
                         ::testing::Values(ContactCase{"StompFromAbove", {0, 1.6f}, 0, 12 - 5, 100},
                                           ContactCase{"WalkIntoItsSide", {1.0f, 0.5f}, -1, 12, 90}),
                         [](const ::testing::TestParamInfo<ContactCase>& i) { return std::string(i.param.name); });

struct HitCase {
  const char* name;
  float hp;
  float first, second;  // two hits in one step
  // Marks continuous damage, which lowers the hit points and can kill but raises no hurt event.
  bool isTimer;
  bool playing;
  int hurt, died;
  float hpLeft;
};

class FogHitTest : public FogTest, public ::testing::WithParamInterface<HitCase> {};

// No frame runs between the two hits, so the fog has to refuse the second one by its own state and
// cannot rely on having been switched off in a later step.
TEST_P(FogHitTest, DiesAtZeroHitPointsOnce) {
  const HitCase& c = GetParam();
  EnemyFog& fog = Fog({0, 0}, {{"_hp", c.hp}});
  Frames(1);
  // Paused after the fog has had its first frame, so it is fully started and the pause alone makes
  // it ignore the hits.
  if (!c.playing) GameManager::ChangeStatusGame(Enum::GameStatus::Pause);
  fog.TakeDamage(Enum::SourceDamage::BulletPlayer, nullptr, {0, 0}, c.first, c.isTimer);
  fog.TakeDamage(Enum::SourceDamage::BulletPlayer, nullptr, {0, 0}, c.second, c.isTimer);
  EXPECT_EQ(Fired("_eventTakeDamage"), c.hurt);
  EXPECT_EQ(Fired("_eventDie"), c.died);
  EXPECT_EQ(fog.gameObject().activeSelf(), c.died == 0);
  EXPECT_EQ(fog.hp(), c.hpLeft);
}

// The killing hit raises the death event in place of the hurt one: 10 - 6 leaves 4 and counts one
// hurt, then 4 - 4 is 0 and counts one death. Reaching exactly zero is enough, and the hit points
// stay at 0 when a further 10 arrives.
INSTANTIATE_TEST_SUITE_P(Fog, FogHitTest,
                         ::testing::Values(HitCase{"TwoHitsThatLeaveItAlive", 10, 3, 4, false, true, 2, 0, 3},
                                           HitCase{"KilledExactlyAtZero", 10, 6, 4, false, true, 1, 1, 0},
                                           HitCase{"ASecondHitOnTheDeadIsIgnored", 10, 10, 10, false, true, 0, 1, 0},
                                           HitCase{"ContinuousDamageRaisesNoHurt", 10, 1, 1, true, true, 0, 0, 8},
                                           HitCase{"ContinuousDamageStillKills", 1, 0.5f, 0.5f, true, true, 0, 1, 0},
                                           HitCase{"NothingOrLessIsIgnored", 10, 0, -5, false, true, 0, 0, 10},
                                           HitCase{"IgnoredOutsidePlay", 10, 20, 20, false, false, 0, 0, 10}),
                         [](const ::testing::TestParamInfo<HitCase>& i) { return std::string(i.param.name); });

TEST_F(FogTest, NothingMovesBeforeItIsSwitchedOnAndAResetTakesItHome) {
  SetGravity({0, -9.8f});
  Ground(-10, 10, 0);
  EnemyFog& fog = Fog({0, kStand}, {{"_timeWaitIdle", 0.1}});
  Frames(1);
  fog.ResetObject();  // back to dormant at its post
  Watched({1.5f, kStand});
  // Ten times the idle pause with a hero in plain reach: a fog that was awake would be chasing by
  // now.
  Run(1);
  EXPECT_EQ(fog.enemyStatus(), Status::Idle);
  EXPECT_FALSE(fog.isTargetPlayer());
  fog.ActiObject();
  Run(1);
  EXPECT_TRUE(fog.isTargetPlayer());
  EXPECT_GT(X(fog), 0.1f);
  fog.ResetObject();
  // Compared exactly, because the reset puts it back on its post and does not walk it there.
  EXPECT_EQ(X(fog), 0);
  EXPECT_FALSE(fog.isActi());
  EXPECT_FALSE(fog.isTargetPlayer());
  EXPECT_EQ(fog.enemyStatus(), Status::Idle);
  EXPECT_FALSE(fog.GetComponent<engine::Animator>()->GetBool("isMove"));
}

}  // namespace
}  // namespace hero_test
