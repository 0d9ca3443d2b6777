// The blue and green heroes on tiny levels: the blue slope step, its jumps (one more in the
// air only while energised), stomping and full knock-back; the green tilt turning at 200
// degrees per second, pushing and knocking on boxes, no air jump, and its death.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/game_interfaces.h"
#include "core/game_manager.h"
#include "heroes/character_collision.h"
#include "heroes/character_hero_blue.h"
#include "heroes/character_hero_green.h"
#include "platform/core/codec.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/capsule_collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/sprite_renderer.h"
#include "support/hero_world.h"

namespace hero_test {

// Something a hero stomps on or walks into.
class FakeBox final : public engine::Component,
                      public IForceVertical,
                      public IForceHorizontal,
                      public IMovementHorizontal {
  HT_COMPONENT(FakeBox, engine::Component)

 public:
  // One entry per call, in order, so tests can check the first force as well as whether there was
  // one at all.
  std::vector<float> stomps, knocks;
  std::vector<engine::Vec2> pushes;
  // Whoever last stomped or knocked; a push through MovementForward leaves it alone.
  engine::GameObject* by = nullptr;
  void ForceVertical(engine::GameObject* o, float f) override {
    by = o;
    stomps.push_back(f);
  }
  void ForceHorizontal(engine::GameObject* o, float f) override {
    by = o;
    knocks.push_back(f);
  }
  void MovementForward(engine::GameObject*, engine::Vec2 m) override { pushes.push_back(m); }
};

HT_DEFINE_COMPONENT(FakeBox)
void FakeBox::Describe(engine::TypeBuilder<FakeBox>&) {}

namespace {

using PlayerStatus = Enum::PlayerStatus;

class WalkerTest : public HeroWorldTest {
 protected:
  // A walker with a 0.6 x 1 capsule, its centre at `at`.
  template <class T>
  T& Walker(engine::Vec2 at) {
    engine::GameObject& o = Object("Hero", at);
    o.SetLayer(Layer("Player"));
    // Kept inactive while it is put together, so that the hero wakes with its body, collider,
    // collision helper and sprite already in place.
    o.SetActive(false);
    // Keeps contacts from tipping the capsule over; the tilt the green tests measure then comes
    // from the hero's own turning.
    o.AddComponent<engine::Rigidbody2D>()->SetFreezeRotation(true);
    o.AddComponent<engine::CapsuleCollider2D>()->SetSize({0.6f, 1});
    o.AddComponent<CharacterCollision>();
    o.AddComponent<engine::SpriteRenderer>();
    T* hero = o.AddComponent<T>();
    o.SetActive(true);
    // Takes the hero out of its starting state, so a walker placed in the air is returned in Fly.
    Frames(1);
    return *hero;
  }
  // The box has no rigidbody and only records what it is told, so it stays put however hard it is
  // pushed.
  FakeBox& Box(engine::Vec2 at, engine::Vec2 size) {
    engine::GameObject& o = Object("Box", at);
    o.AddComponent<engine::BoxCollider2D>()->SetSize(size);
    return *o.AddComponent<FakeBox>();
  }
  // A slab whose top face is tilted by `degrees` and passes about 0.53 above the origin.
  void Slope(float degrees) {
    engine::GameObject& g = Object("Slope", {0, 0});
    g.SetLayer(Layer("Ground"));
    // The slab turns about its centre, so its top passes 0.5 / cos(angle) above the origin: 0.5
    // when flat, 0.53 at 20 degrees, 0.65 at 40.
    g.transform().SetRotation(degrees);
    g.AddComponent<engine::BoxCollider2D>()->SetSize({20, 1});
  }
};

// ---- blue ----

struct SlopeStepCase {
  float axis;
  // In degrees. For a walk to the left, flat ground is 180 and not 0.
  float angle;
  float rise;  // per unit of sideways step
};

class BlueSlopeStepTest : public WalkerTest, public ::testing::WithParamInterface<SlopeStepCase> {};

// Move() fills nextMovement at once, so no frame is needed. All the rows fit y = x * tan(angle): a
// step to the left at 150 degrees has a negative x and a negative tangent, so it rises. The
// sideways part stays as it was, whatever the slope.
TEST_P(BlueSlopeStepTest, RaisesOrLowersTheStepByTheSlope) {
  auto& blue = Walker<CharacterHeroBlue>({0, 5});  // in the air: Move is taken in Fly
  blue.Move(GetParam().axis);
  float x = blue.nextMovement().x;
  // With a zero step the height check below would pass for any slope.
  ASSERT_NE(x, 0);
  blue.CharacterMathMoveYGroundInclined(GetParam().angle);
  EXPECT_NEAR(blue.nextMovement().y, std::fabs(x) * GetParam().rise, 1e-5f);
  EXPECT_EQ(blue.nextMovement().x, x);
}

// The factor turns degrees into radians; the result is about 0.577.
const float kTan30 = std::tan(30 * 0.017453292f);
INSTANTIATE_TEST_SUITE_P(Blue, BlueSlopeStepTest,
                         ::testing::Values(SlopeStepCase{1, 30, kTan30},     // up a slope rising right
                                           SlopeStepCase{-1, 150, kTan30},   // up a slope rising left
                                           SlopeStepCase{1, -30, -kTan30},   // down
                                           SlopeStepCase{-1, 30, -kTan30},   // walking left down it
                                           SlopeStepCase{1, 0, 0},           // flat, moving right
                                           SlopeStepCase{-1, 180, 0}));      // flat, moving left

class BlueJumpTest : public WalkerTest {
 protected:
  // The capsule reaches 0.5 below its centre, so it starts 0.02 above the ground and has 0.3
  // seconds to land and come to Idle.
  CharacterHeroBlue& Standing() {
    SetGravity({0, -9.8f});
    Ground(-10, 10, 0);
    auto& blue = Walker<CharacterHeroBlue>({0, 0.52f});
    Run(0.3f);
    EXPECT_EQ(blue.playerStatus(), PlayerStatus::Idle);
    return blue;
  }
  // The jump clip ends and the next frame finds the hero airborne.
  void EndJump(CharacterHeroBlue& blue) {
    // Called by hand, as these walkers have no animator. The hero must already be clear of the
    // ground, or the next frame would not find it in Fly; hence the few frames the tests run after
    // a jump from the ground.
    blue.CharacterChangeStatusConversion();
    Frames(1);
    EXPECT_EQ(blue.playerStatus(), PlayerStatus::Fly);
  }
};

TEST_F(BlueJumpTest, SecondPressInTheAirDoesNothingWithoutEnergy) {
  auto& blue = Standing();
  blue.Jump();
  EXPECT_EQ(blue.playerStatus(), PlayerStatus::Jump);
  // Without energy the single jump is spent at take-off, which is why the press in the air is
  // refused.
  EXPECT_EQ(blue.numberJump(), 0);
  EXPECT_GT(blue.GetComponent<engine::Rigidbody2D>()->velocity().y, 5) << "impulse at the start of the jump";
  Frames(3);
  EndJump(blue);
  blue.Jump();
  EXPECT_EQ(blue.playerStatus(), PlayerStatus::Fly);
}

// The count goes 2, 1, 0: one jump from the ground, one in the air, and the third press is
// refused. Energy alone is not what the test relies on for the refill; it walks first.
TEST_F(BlueJumpTest, EnergyGivesExactlyOneAirJump) {
  auto& blue = Standing();
  blue.StartEffectiveItemsEnergy();
  blue.Move(1);  // entering Move refills the jumps: two while energised
  Frames(1);
  ASSERT_EQ(blue.playerStatus(), PlayerStatus::Move);
  EXPECT_EQ(blue.numberJump(), 2);
  blue.Jump();
  EXPECT_EQ(blue.numberJump(), 1);
  Frames(3);
  EndJump(blue);
  blue.Jump();
  EXPECT_EQ(blue.playerStatus(), PlayerStatus::Jump);
  EXPECT_EQ(blue.numberJump(), 0);
  EndJump(blue);
  blue.Jump();
  EXPECT_EQ(blue.playerStatus(), PlayerStatus::Fly);
}

// Unlike the red hero, which can attack out of a jump.
TEST_F(BlueJumpTest, AttackIsIgnoredDuringAJump) {
  auto& blue = Standing();
  blue.Jump();
  blue.Attack();
  EXPECT_EQ(blue.playerStatus(), PlayerStatus::Jump);
}

TEST_F(WalkerTest, BlueStompsWhileFallingOntoSomethingBelow) {
  FakeBox& enemy = Box({0, 0}, {1, 1});
  auto& blue = Walker<CharacterHeroBlue>({0, 1.1f});  // 0.1 above the box
  ASSERT_EQ(blue.playerStatus(), PlayerStatus::Fly);
  auto* body = blue.GetComponent<engine::Rigidbody2D>();
  // At this speed a frame moves the hero less than 0.01, so it stays close over the box and only
  // the direction of travel differs between the two halves of the test.
  body->SetVelocity({0, 0.5f});  // rising: no stomp
  Frames(1);
  EXPECT_TRUE(enemy.stomps.empty());
  body->SetVelocity({0, -0.1f});
  // Three frames at 0.1 per second close only 0.005 of the gap, so the stomp comes from looking
  // below the hero, not from touching the box.
  Frames(3);
  ASSERT_GE(enemy.stomps.size(), 1u);
  EXPECT_EQ(enemy.stomps[0], 5);
  EXPECT_EQ(enemy.by, &blue.gameObject());
}

// The whole push of 4 is still there after ten frames, where the red hero takes a fifth of it and
// loses that within 0.2 seconds.
TEST_F(WalkerTest, BlueKnockBackIsInFullAndDoesNotDecay) {
  auto& blue = Walker<CharacterHeroBlue>({0, 5});
  blue.TakeDamage(Enum::SourceDamage::Enemy, nullptr, {4, 0}, 10, false);
  Frames(10);
  EXPECT_NEAR(blue.GetComponent<engine::Rigidbody2D>()->velocity().x, 4, 1e-5f);
  EXPECT_EQ(blue.hpCurrent(), 90);
}

// ---- green ----

struct TiltCase {
  float slope;
  float tilt;
};

class GreenTiltTest : public WalkerTest, public ::testing::WithParamInterface<TiltCase> {};

// A frame turns at most 200 / 60, about 3.3 degrees. With the frame inside Walker() four have
// passed at the first check, so 13.3 is the most allowed; nine frames allow 30, enough to finish a
// tilt of 20.
TEST_P(GreenTiltTest, TurnsToTheSlopeAtTwoHundredDegreesPerSecond) {
  Slope(GetParam().slope);
  auto& green = Walker<CharacterHeroGreen>({0, 1.15f});
  green.SetLimitCharacterRotation(30);
  Frames(3);  // 3 to 4 frames of turning
  float part = green.transform().localRotation();
  EXPECT_LE(std::fabs(part), 4 * 200.0f / 60.0f + 1e-3f);
  Frames(5);  // past 0.1 s
  EXPECT_NEAR(green.rotationCharacterCurrent(), GetParam().tilt, 0.5f);
  EXPECT_NEAR(green.transform().localRotation(), GetParam().tilt, 0.5f);
}

// A slope steeper than the limit of 30 is not followed up to the limit: at 40 degrees the hero
// stands upright.
INSTANTIATE_TEST_SUITE_P(Green, GreenTiltTest,
                         ::testing::Values(TiltCase{20, 20}, TiltCase{-20, -20}, TiltCase{40, 0}, TiltCase{0, 0}));

TEST_F(WalkerTest, GreenStandsUprightAgainOffTheGround) {
  auto& green = Walker<CharacterHeroGreen>({0, 5});
  green.transform().SetLocalRotation(20);
  // Seven frames allow about 23 degrees of turning, enough to undo the 20 set by hand, and the
  // turn must stop at upright without overshooting.
  Frames(7);
  EXPECT_NEAR(green.transform().localRotation(), 0, 1e-3f);
}

struct PushCase {
  float axis;
  float knock;
};

class GreenPushTest : public WalkerTest, public ::testing::WithParamInterface<PushCase> {};

TEST_P(GreenPushTest, WalkingIntoABoxMovesItAndKnocksOnIt) {
  SetGravity({0, -9.8f});
  Ground(-10, 10, 0);
  float side = GetParam().axis > 0 ? 1.0f : -1.0f;
  // The near face is 0.65 - 0.25 = 0.4 from the centre line and the capsule reaches 0.3, so the
  // hero starts 0.1 short of the box on either side.
  FakeBox& box = Box({side * 0.65f, 0.6f}, {0.5f, 0.5f});
  auto& green = Walker<CharacterHeroGreen>({0, 0.52f});
  Run(0.2f);
  for (int i = 0; i < 3; ++i) {
    green.Move(GetParam().axis);
    Frames(1);
  }
  ASSERT_FALSE(box.pushes.empty());
  // Multiplying by the side makes one check serve both directions.
  EXPECT_EQ(box.pushes.back().x * side > 0, true) << "pushed the way the hero walks";
  ASSERT_FALSE(box.knocks.empty());
  // The force depends on the direction walked: 1 to the right, 10 to the left.
  EXPECT_EQ(box.knocks[0], GetParam().knock);
  EXPECT_EQ(box.by, &green.gameObject());
}

INSTANTIATE_TEST_SUITE_P(Green, GreenPushTest, ::testing::Values(PushCase{1, 1}, PushCase{-1, 10}));

TEST_F(WalkerTest, GreenHasNoAirJumpEvenWhenEnergised) {
  auto& green = Walker<CharacterHeroGreen>({0, 5});
  green.StartEffectiveItemsEnergy();
  ASSERT_EQ(green.playerStatus(), PlayerStatus::Fly);
  green.Jump();
  EXPECT_EQ(green.playerStatus(), PlayerStatus::Fly);
  // Energy shows in the speed, 3 * 1.5 = 4.5, while the jump in the air stays refused.
  EXPECT_EQ(green.speedMoveCurrent(), 3 * 1.5f) << "energy adds half";
}

TEST_F(WalkerTest, GreenDeathLocksTheControls) {
  auto& green = Walker<CharacterHeroGreen>({0, 5});
  green.TakeDamage(Enum::SourceDamage::SuperTrap, nullptr, {0, 0}, 100000, false);
  EXPECT_TRUE(pad->locked);
  EXPECT_EQ(Fired("_eventStartDie"), 1);
  // No frame runs after this hit, so a push would still be visible in the velocity.
  green.TakeDamage(Enum::SourceDamage::Enemy, nullptr, {4, 0}, 10, false);
  EXPECT_EQ(green.GetComponent<engine::Rigidbody2D>()->velocity().x, 0) << "a dead green hero takes nothing";
}

}  // namespace
}  // namespace hero_test
