// The red hero on a tiny level: hovering, its velocity limits and decay, the jump impulse,
// knock-back, gliding and the state changes, and what it shares with the other heroes
// (hit points, untouchability, the after-damage protection, the timed-damage event).

#include <gtest/gtest.h>

#include <cmath>

#include "core/game_contain.h"
#include "core/game_manager.h"
#include "heroes/character_hero_red.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/sprite_renderer.h"
#include "support/hero_world.h"

namespace hero_test {
namespace {

using Status = Enum::GameStatus;
using PlayerStatus = Enum::PlayerStatus;
using Undying = Enum::StatusUndying;

// Sideways speed lost in one physics step: 4 units per second, each second, at 60 steps a second,
// so about 0.067.
constexpr float kDecay = 4.0f / 60.0f;

class RedHeroTest : public HeroWorldTest {
 protected:
  // Spawns the hero on the first call and returns that same one afterwards, so `at` counts only
  // the first time. A test that needs another start must pass it before anything else touches
  // Hero(), Body() or Bottom().
  CharacterHeroRed& Hero(engine::Vec2 at = {0, 3}) {
    if (!hero) hero = &RedHero(at);
    return *hero;
  }
  engine::Rigidbody2D& Body() { return *Hero().GetComponent<engine::Rigidbody2D>(); }
  // Height of the hero's underside, taken as half a unit below its centre.
  float Bottom() { return Hero().transform().position().y - 0.5f; }
  // The hero, past its first frame (it has left Conversion).
  void Begin(engine::Vec2 at = {0, 3}) {
    Hero(at);
    Frames(1);
  }

  // Null until the first Hero() call, which every other helper goes through.
  CharacterHeroRed* hero = nullptr;
};

TEST_F(RedHeroTest, HoversNoLowerThanItsReachOverTheGround) {
  SetGravity({0, -9.8f});
  Ground(-5, 5, 0);
  Hero({0, 3});
  Run(3);
  // Gravity beats the hover force until the ground ray (reach 1) finds the ground.
  EXPECT_GT(Bottom(), 0.9f);
  EXPECT_LT(Bottom(), 1.05f);
  // Being at the right height is not enough: a hero still passing through the band would have
  // speed, so this shows that it rests there.
  EXPECT_NEAR(Body().velocity().y, 0, 0.05f);
}

// Sunk to the ground while play was stopped (the boss arena's entrance), it rises back to its
// height once play resumes and holds it.
TEST_F(RedHeroTest, SunkWhilePlayWasStoppedItRisesBackToItsHoverHeight) {
  // The stronger gravity still beats the hover force, by 11.76 - 9 = 2.76, so the 1.5 units down
  // to the hover height take about one second of the two run below.
  SetGravity({0, -9.8f * 1.2f});
  Ground(-5, 5, 0);
  Hero({0, 3});
  Run(2);
  GameManager::ChangeStatusGame(Status::Storyline);
  Run(2);
  ASSERT_LT(Bottom(), 0.1f) << "it fell while play was stopped";
  GameManager::ChangeStatusGame(Status::Playing);
  Run(2);
  // The hover may come to rest a little under the full reach, by up to kHoverSlack, so the lower
  // bound gives way by that much.
  EXPECT_GT(Bottom(), 1 - CharacterHeroRed::kHoverSlack);
  EXPECT_LT(Bottom(), 1.05f);
  // Taken after the rise, so the next five seconds show that the height is held, without creeping
  // down or bobbing.
  const float settled = Bottom();
  Run(5);
  EXPECT_NEAR(Bottom(), settled, 0.01f);
}

TEST_F(RedHeroTest, DriftsDownFromHighUpByGravityLessTheHoverForce) {
  SetGravity({0, -9.8f});
  Ground(-5, 5, 0);
  Hero({0, 20});
  Run(1);
  // Net 0.8 per second squared: about 0.4 units in the first second.
  EXPECT_NEAR(Hero().transform().position().y, 20 - 0.4f, 0.05f);
}

struct VelocityCase {
  // Written straight into the body, past the limits, so that the next step has something to cut.
  engine::Vec2 before;
  engine::Vec2 after;  // one physics step later
};

class RedVelocityLimitTest : public RedHeroTest, public ::testing::WithParamInterface<VelocityCase> {};

TEST_P(RedVelocityLimitTest, CapsEachComponentAtThreeAndDecaysTheSidewaysPart) {
  Hero();
  // With play stopped no hover force is added either, so the expected vertical speeds are plain:
  // 10 becomes exactly 3, where the jump test below, in play, gets 3.15.
  GameManager::ChangeStatusGame(Status::Pause);  // the limits act in every status
  Body().SetVelocity(GetParam().before);
  Frames(1);
  EXPECT_NEAR(Body().velocity().x, GetParam().after.x, 1e-4f);
  EXPECT_NEAR(Body().velocity().y, GetParam().after.y, 1e-4f);
}

// The cap comes before the decay: 5 is cut to 3 and then loses 0.067, giving 2.933; decaying first
// would leave 3. A speed smaller than one step's decay, such as 0.05, stops at 0 instead of
// changing sign. The vertical part is capped but does not decay, so -2.5 stays.
INSTANTIATE_TEST_SUITE_P(Red, RedVelocityLimitTest,
                         ::testing::Values(VelocityCase{{5, 10}, {3 - kDecay, 3}},
                                           VelocityCase{{-7, -4}, {-3 + kDecay, -3}},
                                           VelocityCase{{0.8f, 0}, {0.8f - kDecay, 0}},
                                           VelocityCase{{0.05f, 1}, {0, 1}},
                                           VelocityCase{{0, -2.5f}, {0, -2.5f}}));

// A push of 4 becomes 0.8, and 0.8 / 0.067 is 12 steps. After 11 steps about 0.067 is left, just
// above the bound; the thirteenth absorbs rounding. The hit does no damage, which shows that the
// push does not depend on losing hit points.
TEST_F(RedHeroTest, KnockBackIsAFifthAndDiesOutInAFifthOfASecond) {
  Begin();
  Hero().TakeDamage(Enum::SourceDamage::Enemy, nullptr, {4, 0}, 0, false);
  EXPECT_NEAR(Body().velocity().x, 0.8f, 1e-5f);
  Frames(11);
  EXPECT_GT(Body().velocity().x, 0.05f);
  Frames(2);  // 0.2 s, give or take the rounding of twelve steps
  // Compared exactly, because the decay ends on zero and does not swing past it.
  EXPECT_EQ(Body().velocity().x, 0);
}

// Jump() only changes the state; the impulse comes from CharacerJump(), which the test calls by
// hand in place of the jump clip. A force of 10 gives all 10 upwards and half of it, 5, sideways.
TEST_F(RedHeroTest, JumpClipImpulseIsCappedByTheNextStep) {
  Hero().SetForceJump(10);
  Begin();
  Hero().Jump();
  ASSERT_EQ(Hero().playerStatus(), PlayerStatus::Jump);
  Hero().CharacerJump();
  EXPECT_EQ(Body().velocity(), (engine::Vec2{5, 10}));
  Frames(1);
  // Capped at 3 before the physics world adds this step's hover force (9 / 60).
  EXPECT_NEAR(Body().velocity().x, 3 - kDecay, 1e-4f);
  EXPECT_NEAR(Body().velocity().y, 3 + 9.0f / 60.0f, 1e-4f);
}

// The sprite's flip decides the sign of the sideways half: a force of 2 gives 2 up and -1 across
// when flipped.
TEST_F(RedHeroTest, JumpImpulseGoesTheWayTheHeroFaces) {
  Hero().SetForceJump(2);
  Begin();
  Hero().GetComponent<engine::SpriteRenderer>()->SetFlipX(true);
  engine::Vec2 before = Body().velocity();
  Hero().CharacerJump();  // not in Jump: nothing
  EXPECT_EQ(Body().velocity(), before);
  Hero().Jump();
  Hero().CharacerJump();
  EXPECT_EQ(Body().velocity(), (engine::Vec2{-1, 2}));
}

// Thirty frames at speed 3 would cover 1.5 units; the bound of 1.3 leaves room for the frames
// spent changing state before the glide starts.
TEST_F(RedHeroTest, GlidesWhileInputLastsThenHovers) {
  Hero().SetSpeedMove(3);
  Begin();
  EXPECT_EQ(Hero().playerStatus(), PlayerStatus::Idle);
  float x0 = Hero().transform().position().x;
  for (int i = 0; i < 30; ++i) {
    // Input has to be given again before each frame. Once it stops, two frames are enough to bring
    // the hero back to Idle.
    Hero().Move(-1);
    Frames(1);
  }
  EXPECT_EQ(Hero().playerStatus(), PlayerStatus::Fly);
  EXPECT_LT(Hero().transform().position().x, x0 - 1.3f);
  EXPECT_TRUE(Hero().facingLeft());
  Frames(2);
  EXPECT_EQ(Hero().playerStatus(), PlayerStatus::Idle);
  EXPECT_TRUE(Hero().facingLeft()) << "no input keeps the facing";
}

// The hero faces left and is pushed right, so a turn would show in facingLeft(). The position must
// stay exactly 0: a blocked step is dropped whole, not shortened to fill the 0.03 gap.
TEST_F(RedHeroTest, GlidingIntoAWallStopsWithoutTurningAndStaysInFlight) {
  engine::GameObject& wall = Object("Wall", {0.83f, 3});  // its face 0.03 right of the hero
  wall.SetLayer(Layer("Ground"));
  wall.AddComponent<engine::BoxCollider2D>()->SetSize({1, 4});
  Begin();
  Hero().GetComponent<engine::SpriteRenderer>()->SetFlipX(true);
  for (int i = 0; i < 20; ++i) {
    Hero().Move(1);
    Frames(1);
    // Flight is reached through Conversion: the first frame with input leaves Idle for Conversion,
    // the second enters Fly, and the wall does not end it.
    EXPECT_EQ(Hero().playerStatus(), i == 0 ? PlayerStatus::Conversion : PlayerStatus::Fly);
  }
  EXPECT_EQ(Hero().transform().position().x, 0);
  EXPECT_TRUE(Hero().facingLeft());
  Frames(2);
  EXPECT_EQ(Hero().playerStatus(), PlayerStatus::Idle);
}

TEST_F(RedHeroTest, AttackAndJumpAreAcceptedOnlyFromTheirStates) {
  Begin();
  Hero().Attack();
  EXPECT_EQ(Hero().playerStatus(), PlayerStatus::Attack);
  Hero().Jump();  // no jump out of an attack
  EXPECT_EQ(Hero().playerStatus(), PlayerStatus::Attack);
  Frames(5);
  EXPECT_EQ(Hero().playerStatus(), PlayerStatus::Attack) << "only the clip ends an attack";
  // Stands in for the end of the attack clip. It puts the hero in Conversion, and the next frame
  // picks the resting state.
  Hero().CharacterChangeStatusConversion();
  Frames(1);
  EXPECT_EQ(Hero().playerStatus(), PlayerStatus::Idle);
  Hero().Jump();
  Hero().Attack();  // an attack out of a jump
  EXPECT_EQ(Hero().playerStatus(), PlayerStatus::Attack);
  // Attacking out of a jump also closes the jump, so its end event fires although no clip finished
  // it. The refused Jump() above adds nothing to these counts.
  EXPECT_EQ(Fired("_eventEndJump"), 1);
  EXPECT_EQ(Fired("_eventStartAttack"), 2);
}

TEST_F(RedHeroTest, NothingMovesOutsidePlay) {
  Begin();
  GameManager::ChangeStatusGame(Status::Pause);
  Hero().Move(1);
  Hero().Attack();
  Frames(3);
  EXPECT_EQ(Hero().playerStatus(), PlayerStatus::Attack);  // input is taken, the state steps wait
  EXPECT_EQ(Hero().transform().position().x, 0);
}

// CharacterAtttack() is the shot itself, apart from Attack(), which starts the state. The second
// call must leave the stock at 0 and not take it to -1.
TEST_F(RedHeroTest, FiringSpendsABulletOnlyWhenThereIsOne) {
  Begin();
  GameContain::Instance->PlussBullet(1);
  Hero().CharacterAtttack();
  EXPECT_EQ(GameContain::Instance->GetBullet(), 0);
  Hero().CharacterAtttack();  // empty stock: no shot
  EXPECT_EQ(GameContain::Instance->GetBullet(), 0);
}

// ---- shared with the other heroes ----

struct UndyingCase {
  // Becomes the test's name suffix, so it must be unique in the list and made of letters and
  // digits.
  const char* name;
  // Applied in order: true adds the reason, false removes it.
  std::vector<std::pair<Undying, bool>> steps;
  bool untouchable;
  size_t reasons;
};

class UndyingTest : public RedHeroTest, public ::testing::WithParamInterface<UndyingCase> {};

TEST_P(UndyingTest, ReasonsStackAndTheLayerFollowsTheList) {
  Begin();
  for (auto [reason, on] : GetParam().steps) Hero().CharacterUndying(reason, on);
  EXPECT_EQ(Hero().gameObject().layer(), Layer(GetParam().untouchable ? "Ignore Player" : "Player"));
  EXPECT_EQ(Hero().listStypeUndying().size(), GetParam().reasons);
}

// The list keeps duplicates, and a removal takes out one entry: Effect added twice and removed
// once leaves one, and the hero stays untouchable. Each start therefore needs its own stop. All is
// not a reason to add but, when removed, empties the list.
INSTANTIATE_TEST_SUITE_P(
    Heroes, UndyingTest,
    ::testing::Values(
        UndyingCase{"Shield", {{Undying::Items, true}}, true, 1},
        UndyingCase{"ShieldOutlastsBlink", {{Undying::Items, true}, {Undying::Effect, true}, {Undying::Effect, false}},
                    true, 1},
        UndyingCase{"BothGone",
                    {{Undying::Items, true}, {Undying::Effect, true}, {Undying::Items, false}, {Undying::Effect, false}},
                    false, 0},
        UndyingCase{"SameReasonTwice", {{Undying::Effect, true}, {Undying::Effect, true}, {Undying::Effect, false}},
                    true, 1},
        UndyingCase{"AddingAllDoesNothing", {{Undying::All, true}}, false, 0},
        UndyingCase{"RemovingAllClears", {{Undying::Items, true}, {Undying::Effect, true}, {Undying::All, false}},
                    false, 0},
        UndyingCase{"RemovingAbsentReason", {{Undying::Effect, false}}, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RedHeroTest, AfterDamageProtectionCountsOnlyPlayTime) {
  Begin();
  Hero().EffectUndying(0.5f);
  EXPECT_EQ(Hero().gameObject().layer(), Layer("Ignore Player"));
  GameManager::ChangeStatusGame(Status::Pause);
  // Twice the length of the protection, so a timer that ran on through the pause would have ended
  // it by now.
  Run(1);
  EXPECT_EQ(Hero().gameObject().layer(), Layer("Ignore Player"));
  GameManager::ChangeStatusGame(Status::Playing);
  Run(0.6f);
  EXPECT_EQ(Hero().gameObject().layer(), Layer("Player"));
}

// Sixty hits of 0.1 in one second take 6 hit points, since the damage counts on every call. Only
// the event is held back, to two in that second, and the single-hit event stays silent.
TEST_F(RedHeroTest, TimedDamageEventAtMostEveryHalfSecond) {
  Begin();
  for (int i = 0; i < 60; ++i) {
    Hero().TakeDamage(Enum::SourceDamage::Trap, nullptr, {0, 0}, 0.1f, true);
    Frames(1);
  }
  EXPECT_EQ(Fired("_eventTakeDamageTime"), 2);
  EXPECT_EQ(Fired("_eventTakeDamage"), 0);
  EXPECT_NEAR(Hero().hpCurrent(), 100 - 6, 1e-3f);
}

// No frame passes between the hits, yet both count: 100 - 10 - 10 = 80, with one event each.
TEST_F(RedHeroTest, EverySingleHitFiresItsEvent) {
  Begin();
  Hero().TakeDamage(Enum::SourceDamage::Enemy, nullptr, {0, 0}, 10, false);
  Hero().TakeDamage(Enum::SourceDamage::Enemy, nullptr, {0, 0}, 10, false);
  EXPECT_EQ(Fired("_eventTakeDamage"), 2);
  EXPECT_EQ(Hero().hpCurrent(), 80);
}

TEST_F(RedHeroTest, HitsOnADeadHeroOrOutsidePlayAreIgnoredEntirely) {
  Begin();
  GameManager::ChangeStatusGame(Status::Pause);
  Hero().TakeDamage(Enum::SourceDamage::Enemy, nullptr, {4, 0}, 10, false);
  EXPECT_EQ(Hero().hpCurrent(), 100);
  GameManager::ChangeStatusGame(Status::Playing);
  Hero().TakeDamage(Enum::SourceDamage::SuperTrap, nullptr, {0, 0}, 100000, false);
  EXPECT_EQ(Hero().hpCurrent(), 0);
  // Play is set again after the fatal hit, so that the next one is refused for the missing hit
  // points and not for the game status.
  GameManager::ChangeStatusGame(Status::Playing);
  Hero().TakeDamage(Enum::SourceDamage::Enemy, nullptr, {4, 0}, 10, false);
  // No frame has run since the paused hit, so a push from that one would still show here as well.
  EXPECT_EQ(Body().velocity().x, 0) << "no knock-back either";
  EXPECT_EQ(Fired("_eventTakeDamage"), 1);
}

struct HpCase {
  float start;
  float change;
  Status status;
  float result;
  bool notified;
};

class HpTest : public RedHeroTest, public ::testing::WithParamInterface<HpCase> {};

TEST_P(HpTest, ChangeHpIsCappedAndWorksOnlyInPlay) {
  Begin();
  // The hero starts with 100, so this brings it to the wanted value: for 90 it subtracts 10. It
  // must come before the status change, which may block ChangeHp, and before the listener, which
  // would otherwise hear it.
  Hero().ChangeHp(GetParam().start - 100);
  std::vector<std::pair<float, float>> heard;
  Hero().eventHpHero().Add(*pad, [&](float c, float m) { heard.emplace_back(c, m); });
  GameManager::ChangeStatusGame(GetParam().status);
  Hero().ChangeHp(GetParam().change);
  EXPECT_EQ(Hero().hpCurrent(), GetParam().result);
  if (GetParam().notified) {
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], (std::pair<float, float>{GetParam().result, 100}));
  } else {
    EXPECT_TRUE(heard.empty());
  }
}

// The result is held between 0 and the maximum: 90 + 50 stops at 100, 30 - 200 at 0. Listeners
// receive the capped value. Outside play nothing changes and nobody is told.
INSTANTIATE_TEST_SUITE_P(Heroes, HpTest,
                         ::testing::Values(HpCase{90, 50, Status::Playing, 100, true},
                                           HpCase{30, -200, Status::Playing, 0, true},
                                           HpCase{30, -10, Status::Playing, 20, true},
                                           HpCase{30, -10, Status::Pause, 30, false},
                                           HpCase{30, 10, Status::Result, 30, false},
                                           HpCase{30, -10, Status::GameOver, 30, false},
                                           HpCase{30, -10, Status::Storyline, 30, false}));

// A hero switched off and on again keeps its damage: 100 - 40 is still 60 after the second
// activation.
TEST_F(RedHeroTest, HitPointsFillAtTheFirstActivationOnly) {
  Begin();
  Hero().ChangeHp(-40);
  Hero().gameObject().SetActive(false);
  Hero().gameObject().SetActive(true);
  EXPECT_EQ(Hero().hpCurrent(), 60);
  EXPECT_EQ(Hero().GetDataHp().hpMax, 100);
}

TEST_F(RedHeroTest, SetStatusCharacterIsNotImplemented) {
  EXPECT_THROW(Hero().SetStatusCharacter(PlayerStatus::Idle), std::logic_error);
}

}  // namespace
}  // namespace hero_test
