// Beams, the crusher and the fire emitter on a tiny level: how far a beam reaches past
// obstacles, the sweep's ends, the crusher's cycle and what it crushes, the emitter's rhythm
// and its pool.

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "level/pool_trap_fire_fly.h"
#include "level/trap_fire_fly.h"
#include "level/trap_giant_hand.h"
#include "level/trap_laze.h"
#include "level/trap_laze_rotation.h"
#include "platform/core/game_object.h"
#include "platform/render/sprite_renderer.h"
#include "reach_fixture.h"

namespace reach_test {
namespace {

// `extra` is pasted inside the component's braces after the last field, so it must start with a
// comma. The two refs name the children below. The sprite starts 0.2 by 1, which lets a test see
// its height change while its width stays.
std::string Beam(const char* type, float rotation, const std::string& extra = "") {
  return R"({"name": "Laze", "rotation": )" + std::to_string(rotation) + R"(, "components": [{"type": ")" + type +
         R"(", "_heightMaxLaze": 5, "_widthLaze": 0.2, "_layerCollision": ["Ground", "Player"],
         "_spriteLaze": {"ref": "Beam"}, "_tfLateLaze": {"ref": "Glow"})" +
         extra + R"(}],
      "children": [{"name": "Beam", "components": [{"type": "SpriteRenderer", "drawMode": "Tiled",
                    "size": [0.2, 1], "pivot": [0.5, 0]}]},
                   {"name": "Glow", "active": false}]})";
}

// One obstacle layout and the beam length it should give. A `length` of 5 equals `_heightMaxLaze`,
// so it stands for a beam that nothing cuts short.
struct BeamCase {
  const char* what;
  float rotation;
  // Narrow blocks across the beam: offset along its right axis, distance along it.
  std::vector<std::pair<float, float>> blocks;
  const char* layer;
  float length;
};

// GoogleTest finds this by argument lookup and prints the case's words instead of its raw bytes.
void PrintTo(const BeamCase& c, std::ostream* os) { *os << c.what; }

class BeamTest : public ReachTest, public ::testing::WithParamInterface<BeamCase> {};

TEST_P(BeamTest, StopsAtTheFirstObstacleOfItsFirstRayThenOfItsSecond) {
  const BeamCase& c = GetParam();
  engine::GameObject& laze = Make(Beam("TrapLaze", c.rotation));
  const engine::Vec2 up = laze.transform().up(), right = laze.transform().right();
  // Blocks are placed along the beam's own axes and turned with it, so one table serves every
  // rotation. At 90 degrees up is (-1, 0), and a block 3.5 along is centred 4 to the left with its
  // near face at 3.5.
  for (auto [across, along] : c.blocks) {
    // 0.1 wide and 1 deep, its near face `along` away from the beam's root.
    Block(right * across + up * (along + 0.5f), {0.1f, 1}, c.rotation, c.layer);
  }
  auto* trap = laze.GetComponent<TrapLaze>();
  trap->ActiObject();
  Steps(1);
  EXPECT_NEAR(trap->lengthCurrent(), c.length, 1e-4) << c.what;
  const auto* sprite = world->FindObject("/Laze/Beam")->GetComponent<engine::SpriteRenderer>();
  EXPECT_NEAR(sprite->size().y, c.length, 1e-4) << "the sprite is stretched to the beam";
  EXPECT_FLOAT_EQ(sprite->size().x, 0.2f) << "its width stays";
  engine::GameObject* glow = world->FindObject("/Laze/Glow");
  EXPECT_EQ(glow->activeSelf(), c.length < 5) << "the glow shows only where the beam is cut short";
  if (c.length < 5) {
    // The JSON gives no position, so the beam's root is the origin and its end is just the
    // direction times the length.
    engine::Vec2 end = up * c.length;
    EXPECT_NEAR(glow->transform().position().x, end.x, 1e-4);
    EXPECT_NEAR(glow->transform().position().y, end.y, 1e-4);
  }
}

// The beam is 0.2 wide, so its edges lie at 0.1 and -0.1 across. A 0.1 wide block at 0.12 spans
// 0.07 to 0.17 and covers the right edge alone; one at -0.12 covers the left edge alone. With both
// present, at 3 and 1, the expected 3 shows that the second ray counts only when the first finds
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Distances, BeamTest,
    ::testing::Values(
        BeamCase{"nothing in the way", 0, {}, "Ground", 5},
        BeamCase{"straight up, a block 2 away", 0, {{0, 2}, {-0.1f, 2}}, "Ground", 2},
        BeamCase{"pointing left, a block 3.5 away", 90, {{0.1f, 3.5f}}, "Ground", 3.5f},
        BeamCase{"pointing down-left, a block 1.25 away", 135, {{0.1f, 1.25f}}, "Ground", 1.25f},
        BeamCase{"only the second ray's edge is blocked", 30, {{-0.12f, 4}}, "Ground", 4},
        BeamCase{"the first ray wins though the second is blocked nearer", 0, {{0.12f, 3}, {-0.12f, 1}}, "Ground", 3},
        BeamCase{"a block beyond the beam's reach", 0, {{0, 5.5f}}, "Ground", 5},
        BeamCase{"a block on a layer the beam ignores", 0, {{0, 2}}, "Box", 5}));

TEST_F(ReachTest, BeamFollowsAnObstacleThatComesAndGoes) {
  engine::GameObject& laze = Make(Beam("TrapLaze", 0));
  auto* trap = laze.GetComponent<TrapLaze>();
  Steps(3);
  EXPECT_EQ(trap->lengthCurrent(), 0) << "nothing is drawn before its checkpoint";
  trap->ActiObject();
  // Centred at 2.5 and 1 high, so its lower face cuts the beam at 2.
  engine::GameObject& block = Block({0, 2.5f}, {1, 1});
  Steps(1);
  EXPECT_NEAR(trap->lengthCurrent(), 2, 1e-4);
  block.SetActive(false);
  Steps(1);
  EXPECT_FLOAT_EQ(trap->lengthCurrent(), 5);
  EXPECT_FALSE(world->FindObject("/Laze/Glow")->activeSelf());
}

// The hero spans 1.5 to 2.5 in height, right across both beams. The fixed beam stays on during the
// second half, but the first ten steps have shown it adds no hits, so all ten hits there belong to
// the sweeping one. That one needs no ActiObject call to start.
TEST_F(ReachTest, FixedBeamOnAHeroHurtsNoOneTheSweepingOneBurnsEveryStep) {
  ReachHero& hero = Hero({0, 2});
  Make(Beam("TrapLaze", 0)).GetComponent<TrapLaze>()->ActiObject();
  Steps(10);
  EXPECT_TRUE(hero.hits.empty());

  // A sweep too slow to leave the hero in ten steps.
  Make(Beam("TrapLazeRotation", 0, R"(, "_damagePerSecond": 90, "_speedAngleLaze": 0.01)"));
  Steps(10);
  ASSERT_EQ(hero.hits.size(), 10u);
  for (const Hit& h : hero.hits) {
    EXPECT_EQ(h.source, Enum::SourceDamage::Trap);
    EXPECT_FLOAT_EQ(h.damage, 1.5f) << "90 per second in sixtieths";
    EXPECT_TRUE(h.isTimer);
    EXPECT_EQ(h.velocity.SqrMagnitude(), 0);
  }
}

// The hero already stands in the beam at its starting angle, so in play the very first step would
// burn it; ten clean steps therefore show the pause at work.
TEST_F(ReachTest, NothingMovesOrHurtsOutsidePlay) {
  ReachHero& hero = Hero({0, 2});
  engine::GameObject& laze = Make(Beam("TrapLazeRotation", 0, R"(, "_damagePerSecond": 90)"));
  GameManager::ChangeStatusGame(Enum::GameStatus::Pause);
  Steps(10);
  EXPECT_TRUE(hero.hits.empty());
  EXPECT_EQ(laze.transform().localRotation(), 0);
}

// `low` and `high` are ordered by size, not by time: a start of 90 with a sweep of -45 runs from
// `high` to `low`. `stepsPerSweep` is the size of the sweep over the speed, times 60, so 40
// degrees at 60 a second takes 40 steps.
struct SweepCase {
  const char* what;
  float start, sweep, speed;
  float low, high;  // the angles the sweep turns between
  int stepsPerSweep;
};

void PrintTo(const SweepCase& c, std::ostream* os) { *os << c.what; }

class SweepTest : public ReachTest, public ::testing::WithParamInterface<SweepCase> {};

TEST_P(SweepTest, TurnsBetweenItsEndsAndReversesAtEach) {
  const SweepCase& c = GetParam();
  engine::GameObject& laze = Make(
      Beam("TrapLazeRotation", c.start,
           R"(, "_angleLaze": )" + std::to_string(c.sweep) + R"(, "_speedAngleLaze": )" + std::to_string(c.speed)));
  auto* trap = laze.GetComponent<TrapLazeRotation>();
  std::vector<int> reversals;
  float lowest = 1000, highest = -1000;
  bool wasBack = false;
  // Four sweeps plus two spare steps, so that the fourth reversal falls inside the loop.
  for (int i = 1; i <= c.stepsPerSweep * 4 + 2; ++i) {
    Steps(1);
    // Folds the angle into the full turn that starts at `low`, whichever way the transform reports
    // it. With `low` 300, a reading of -20 gives 400, then 40, then 340, the same as a reading of
    // 340.
    float a = std::fmod(laze.transform().localRotation() - c.low + 720.0f, 360.0f) + c.low;
    lowest = std::min(lowest, a);
    highest = std::max(highest, a);
    // A reversal is a change of the direction flag. `wasBack` starts false, so the outward sweep
    // adds nothing until it reaches its end.
    if (trap->isRotationRight() != wasBack) reversals.push_back(i);
    wasBack = trap->isRotationRight();
  }
  EXPECT_NEAR(lowest, c.low, 1e-3) << c.what;
  EXPECT_NEAR(highest, c.high, 1e-3) << c.what;
  ASSERT_GE(reversals.size(), 4u) << c.what;
  EXPECT_EQ(reversals[0], c.stepsPerSweep) << "the first sweep goes away from the start";
  for (size_t i = 1; i < reversals.size(); ++i) EXPECT_EQ(reversals[i] - reversals[i - 1], c.stepsPerSweep);
}

INSTANTIATE_TEST_SUITE_P(Ends, SweepTest,
                         ::testing::Values(SweepCase{"30 degrees at 30 a second, about a second a way", 0, 30, 30, 0,
                                                     30, 60},
                                           SweepCase{"40 degrees at 60 a second from 300", 300, 40, 60, 300, 340, 40},
                                           SweepCase{"a sweep whose last step is short", 10, 25, 60, 10, 35, 25},
                                           SweepCase{"backwards, a negative sweep", 90, -45, 45, 45, 90, 60}));

// At 1 degree a step the beam covers its 20 degrees in 20 steps, and 350 + 20 reads back as 10.
// The added 360 before each fmod makes negative readings comparable too.
TEST_F(ReachTest, SweepPastAFullTurnStopsAtItsEnd) {
  engine::GameObject& laze = Make(Beam("TrapLazeRotation", 350, R"(, "_angleLaze": 20, "_speedAngleLaze": 60)"));
  Steps(60);
  EXPECT_NEAR(std::fmod(laze.transform().localRotation() + 360.0f, 360.0f), 10, 1e-3)
      << "370 is read back as 10 and never reached";
  // The second wait tells a resting beam from a swinging one. A beam turning back every 20 steps
  // would also be at 10 after 60 steps, having made three sweeps, but after 120 steps it would be
  // back at 350.
  Steps(60);
  EXPECT_NEAR(std::fmod(laze.transform().localRotation() + 360.0f, 360.0f), 10, 1e-3);
}

// ---- crusher ---------------------------------------------------------------------------

std::string Hand(float stroke, float speed) {
  // The collider is 1 high and offset by 0.5, so the object's y is the height of the hand's bottom
  // face. It starts at 3 and the stroke ends at 3 minus `stroke`.
  return R"({"name": "Hand", "position": [0, 3], "layer": "Enemy", "components": [
      {"type": "BoxCollider2D", "size": [1, 1], "offset": [0, 0.5]},
      {"type": "TrapGiantHand", "_lenghtMove": )" +
         std::to_string(stroke) + R"(, "_speedMove": )" + std::to_string(speed) + R"(,
       "_layerMaskCollision": ["Player", "Box"]}]})";
}

TEST_F(ReachTest, CrusherFallsItsStrokeRaisesItsEventAndRisesSlowerForEver) {
  engine::GameObject& hand = Make(Hand(1, 6));
  auto* trap = hand.GetComponent<TrapGiantHand>();
  Steps(5);
  EXPECT_FLOAT_EQ(hand.transform().position().y, 3) << "idle before its checkpoint";
  trap->ActiObject();
  std::vector<int> bottoms, tops;
  bool up = false;
  float lowest = 3;
  for (int i = 1; i <= 100; ++i) {
    Steps(1);
    lowest = std::min(lowest, hand.transform().position().y);
    // A flag turning to up marks the bottom of a stroke, and one turning to down marks the top.
    if (trap->isMoveUp() != up) (trap->isMoveUp() ? bottoms : tops).push_back(i);
    up = trap->isMoveUp();
  }
  EXPECT_FLOAT_EQ(lowest, 2);
  // Down 1 at 6 a second: 10 steps; up at 4.5 a second: 14 steps.
  ASSERT_GE(bottoms.size(), 3u);
  // The fall covers 0.1 a step and the rise 0.075, so 1 / 0.075 = 13.3 rounds up to 14 steps. The
  // turns then come at 10, 10 + 14 = 24 and 24 + 10 = 34.
  ASSERT_GE(tops.size(), 2u);
  EXPECT_EQ(bottoms[0], 10);
  EXPECT_EQ(tops[0], 24);
  EXPECT_EQ(bottoms[1], 34);
  EXPECT_EQ(Events("Hand", "_eventCollisionGround"), static_cast<int>(bottoms.size()));
}

struct CrushCase {
  const char* what;
  float bottom, top;  // of the hero's box
  bool crushed;
};

void PrintTo(const CrushCase& c, std::ostream* os) { *os << c.what; }

class CrushTest : public ReachTest, public ::testing::WithParamInterface<CrushCase> {};

TEST_P(CrushTest, CrushesOnlyAHeroReachingTheBottomOfTheStroke) {
  const CrushCase& c = GetParam();
  ReachHero& hero = Hero({0, (c.bottom + c.top) * 0.5f}, {0.6f, c.top - c.bottom});
  engine::GameObject& hand = Make(Hand(2, 6));  // from 3 down to 1
  hand.GetComponent<TrapGiantHand>()->ActiObject();
  // The fall of 2 at 0.1 a step takes 20 steps, so 40 cover the whole way down and part of the
  // rise.
  Steps(40);
  if (!c.crushed) {
    EXPECT_TRUE(hero.hits.empty()) << c.what;
    return;
  }
  ASSERT_FALSE(hero.hits.empty()) << c.what;
  EXPECT_FLOAT_EQ(hero.hits[0].damage, TrapGiantHand::kDamage);
  EXPECT_EQ(hero.hits[0].source, Enum::SourceDamage::Trap);
  EXPECT_FALSE(hero.hits[0].isTimer);
  // The hand's bottom comes within the probe's inset of the hero's top on the first hit.
  const int firstSeen = static_cast<int>(std::ceil((3 - c.top - TrapGiantHand::kProbeInset) * 60 / 6 - 1e-3));
  EXPECT_NEAR(hero.hits[0].step, firstSeen, 1) << c.what;
}

// The stroke ends at 1, and the hero's underside decides the outcome. The boxes from 1.01 and from
// 1.05 share a top of 2.0, well inside the hand's path, yet only the lower one is hit. The box
// from 5 to 6 lies above the hand, which starts at 3 to 4.
INSTANTIATE_TEST_SUITE_P(Heroes, CrushTest,
                         ::testing::Values(CrushCase{"standing on the floor line", 0.9f, 1.9f, true},
                                           CrushCase{"reaching just over the bottom probe", 1.01f, 2.0f, true},
                                           CrushCase{"hovering above the bottom probe", 1.05f, 2.0f, false},
                                           CrushCase{"beside the hand", 5, 6, false}));

TEST_F(ReachTest, BoxUnderTheCrusherHoldsItUntilItGoes) {
  engine::GameObject& box = Block({0, 1.5f}, {0.8f, 1}, 0, "Box");  // 1 to 2
  engine::GameObject& hand = Make(Hand(2, 6));
  auto* trap = hand.GetComponent<TrapGiantHand>();
  trap->ActiObject();
  // Unhindered, the hand would reach 1 after 20 steps and be on its way up again, so 60 steps
  // leave no doubt that it is held.
  Steps(60);
  const float held = hand.transform().position().y;
  EXPECT_GT(held, 2) << "it stops on the box";
  // The hand moves 0.1 a step, so it may stop up to one step short of the probe's reach; the last
  // 0.01 is slack.
  EXPECT_LT(held, 2 + TrapGiantHand::kProbeInset + 0.11f);
  EXPECT_FALSE(trap->isMoveUp()) << "it does not rise while held";
  EXPECT_EQ(Events("Hand", "_eventCollisionGround"), 0);
  box.SetActive(false);
  Steps(1);
  EXPECT_LT(hand.transform().position().y, held) << "on its way down the next step";
}

// ---- fire emitter ----------------------------------------------------------------------

std::string Emitter(float angle, float every, float life, float rotation = 0) {
  // `every` is the time between puffs and `life` how long a ball exists, both in seconds. The puff
  // point sits 0.5 along the emitter's local x axis, so turning the emitter moves the point as
  // well.
  return R"({"name": "Emitter", "rotation": )" + std::to_string(rotation) + R"(, "components": [
      {"type": "PoolTrapFireFly", "_anglePuffFire": )" +
         std::to_string(angle) + R"(, "_timePuffFire": )" + std::to_string(every) + R"(,
       "_speedFire": 6, "_timeExistFire": )" +
         std::to_string(life) + R"(, "_damageFire": 7, "_tfPointPuff": {"ref": "Point"},
       "_objTrapFireFly": {"template": "prefabs/trap_fire_fly.json"}}],
      "children": [{"name": "Point", "position": [0.5, 0]}]})";
}

int Flying(const PoolTrapFireFly& pool) {
  int n = 0;
  // An empty handle counts as zero, and the null check must come first because the object is
  // reached through it.
  for (const auto& h : pool.listTrapFireFly()) n += h.get() && h->gameObject().activeSelf();
  return n;
}

TEST_F(ReachTest, EmitterPuffsOnTheFirstStepThenAtItsRhythm) {
  // A ball lives 0.2 s, about 12 steps, and is gone well before the next puff. The count thus
  // drops to 0 between puffs, and each rise marks exactly one.
  auto* pool = Make(Emitter(0, 0.46f, 0.2f)).GetComponent<PoolTrapFireFly>();
  Steps(2);
  EXPECT_EQ(pool->countTrapFireFly(), 5u) << "five made on its first frame";
  EXPECT_EQ(Flying(*pool), 0);
  pool->ActiObject();
  std::vector<int> puffs;
  int flying = 0;
  for (int i = 1; i <= 200; ++i) {
    Steps(1);
    int now = Flying(*pool);
    if (now > flying) puffs.push_back(i);
    flying = now;
  }
  ASSERT_GE(puffs.size(), 3u);
  EXPECT_EQ(puffs[0], 1);
  // 0.46 s is passed on the 28th step after a puff.
  for (size_t i = 1; i < puffs.size(); ++i) EXPECT_EQ(puffs[i] - puffs[i - 1], 28);
  EXPECT_EQ(pool->countTrapFireFly(), 5u);
}

struct PoolCase {
  const char* what;
  float every, life;
  size_t size;
};

void PrintTo(const PoolCase& c, std::ostream* os) { *os << c.what; }

class PoolTest : public ReachTest, public ::testing::WithParamInterface<PoolCase> {};

TEST_P(PoolTest, GrowsOnlyWhileEveryFireBallIsInFlight) {
  const PoolCase& c = GetParam();
  auto* pool = Make(Emitter(0, c.every, c.life)).GetComponent<PoolTrapFireFly>();
  Steps(1);
  pool->ActiObject();
  // Long enough for the pool to settle: with a puff every 7 steps, even the ninth comes by step
  // 57.
  Steps(240);
  EXPECT_EQ(pool->countTrapFireFly(), c.size) << c.what;
  Steps(600);
  EXPECT_EQ(pool->countTrapFireFly(), c.size) << c.what << ": no growth once one is always free";
}

// The size is the number of balls aloft at once, lifetime over rhythm rounded up: 30 / 7 gives 5
// and 60 / 7 gives 9. In the second case the ninth ball leaves 56 steps after the first, which
// lands at 60 and is free for the puff at 63.
INSTANTIATE_TEST_SUITE_P(Sizes, PoolTest,
                         // Puffs every 7 steps; a ball lives 60 or 30 steps.
                         ::testing::Values(PoolCase{"short-lived balls reuse the five", 0.11f, 0.49f, 5},
                                           PoolCase{"balls outliving five puffs", 0.11f, 0.99f, 9}));

TEST_F(ReachTest, FireBallFliesAlongTheEmittersAxesThroughGroundAndBurnsAHeroOnce) {
  // Turned a quarter: its 0 degrees point up.
  auto* pool = Make(Emitter(0, 5, 3, 90)).GetComponent<PoolTrapFireFly>();
  Block({0, 1.5f}, {4, 0.5f});
  ReachHero& hero = Hero({0, 3});
  Steps(1);
  pool->ActiObject();
  Steps(1);
  // The first puff takes the first ball of the list, and on that step the ball has not yet moved
  // from the puff point.
  TrapFireFly* fire = pool->listTrapFireFly()[0].get();
  ASSERT_TRUE(fire->gameObject().activeSelf());
  const engine::Vec2 start = fire->transform().position();
  EXPECT_NEAR(start.x, 0, 1e-4) << "appears at the puff point, turned with the emitter";
  EXPECT_NEAR(start.y, 0.5f, 1e-4);
  // At 6 a second the ball climbs 0.1 a step, passes the block between 1.25 and 1.75 and meets the
  // hero's underside at 2.5 after about 20 steps. Its 3 s of life and the 5 s to the next puff are
  // both longer than this wait, so it is the hit that puts it away, and no second ball can add
  // one.
  Steps(60);
  ASSERT_EQ(hero.hits.size(), 1u) << "through the ground and into the hero";
  EXPECT_FLOAT_EQ(hero.hits[0].damage, 7);
  EXPECT_EQ(hero.hits[0].source, Enum::SourceDamage::Trap);
  EXPECT_FALSE(hero.hits[0].isTimer);
  EXPECT_FALSE(fire->gameObject().activeSelf()) << "back in the pool";
}

TEST_F(ReachTest, EmitterResetPutsEveryFireBallAwayAndStops) {
  auto* pool = Make(Emitter(0, 0.11f, 2)).GetComponent<PoolTrapFireFly>();
  Steps(1);
  pool->ActiObject();
  // Puffs on steps 1, 8, 15, 22 and 29, with balls that live 2 s, leave several in flight for the
  // reset to clear.
  Steps(30);
  EXPECT_GT(Flying(*pool), 1);
  pool->ResetObject();
  EXPECT_EQ(Flying(*pool), 0);
  // Thirty steps are over four puff intervals, so a count still at zero shows the emitter itself
  // has stopped, not just that its balls were cleared.
  Steps(30);
  EXPECT_EQ(Flying(*pool), 0);
}

}  // namespace
}  // namespace reach_test
