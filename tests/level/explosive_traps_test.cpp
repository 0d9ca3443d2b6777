// Bombs and rocks on a tiny level: what sets a bomb off, chains that reach each bomb once,
// the timed bomb's fuse, and which hit breaks which rock.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "core/game_manager.h"
#include "level/trap_boom.h"
#include "level/trap_boom_timer.h"
#include "level/trap_road_rock.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/world.h"
#include "platform/physics/collider_2d.h"
#include "reach_fixture.h"

namespace reach_test {
namespace {

using Source = Enum::SourceDamage;

// Describes a bomb at height 0 with a trigger of radius 0.4 and a blast range of 2. The text in
// extra lands inside the trap component, right after its last field, so it has to begin with a
// comma, as in the fuse settings below.
std::string Bomb(const std::string& name, const char* type, float x, const std::string& extra = "") {
  return R"({"name": ")" + name + R"(", "position": [)" + std::to_string(x) + R"(, 0], "layer": "Enemy",
      "components": [{"type": "CircleCollider2D", "radius": 0.4, "isTrigger": true},
                     {"type": ")" +
         type + R"(", "_damage": 30, "_rangeDamage": 2)" + extra + "}]}";
}

// A disabled collider is the sign of a bomb that has gone off, and of a rock that has broken.
// ResetObject does not enable it again, so this stays true after a reset.
bool Spent(const engine::GameObject& bomb) { return !bomb.GetComponent<engine::Collider2D>()->enabled(); }

class ExplosiveTest : public ReachTest {};

// Only A is set off by hand. With a range of 2, A at 0 reaches B at 1.5 but not C at 3, B reaches
// C, and Far at 9 is beyond all of them. C is a timed bomb, yet a blast sets it off at once,
// without its fuse. The hero at 0.75 lies between A and B, and the target at 4.6 is 1.6 from C.
TEST_F(ExplosiveTest, ABombSetsOffItsNeighboursEachOnceAndHurtsAHeroInBothRangesTwice) {
  engine::GameObject& a = Make(Bomb("A", "TrapBoom", 0));
  engine::GameObject& b = Make(Bomb("B", "TrapBoom", 1.5f));
  engine::GameObject& c = Make(Bomb("C", "TrapBoomTimer", 3));
  engine::GameObject& far = Make(Bomb("Far", "TrapBoom", 9));
  ReachHero& hero = Hero({0.75f, 0}, {0.3f, 0.3f});
  ReachTarget& beyond = Target({4.6f, 0});
  Steps(1);
  a.GetComponent<TrapBoom>()->ActiObject();
  EXPECT_TRUE(Spent(a));
  EXPECT_TRUE(Spent(b));
  EXPECT_TRUE(Spent(c));
  EXPECT_FALSE(Spent(far));
  EXPECT_EQ(Events("A", "_eventExplossion"), 1);
  EXPECT_EQ(Events("B", "_eventExplossion"), 1);
  EXPECT_EQ(Events("C", "_eventExplossion"), 1);
  EXPECT_EQ(Events("Far", "_eventExplossion"), 0);
  ASSERT_EQ(hero.hits.size(), 2u) << "in range of A and B";
  for (const Hit& h : hero.hits) {
    EXPECT_EQ(h.source, Source::TrapBoom);
    EXPECT_FLOAT_EQ(h.damage, 30);
    EXPECT_FALSE(h.isTimer);
    EXPECT_NEAR(h.velocity.Magnitude(), 5, 1e-4);
  }
  // Depth first: A finds B before the hero, and B's blast runs inside A's.
  EXPECT_EQ(hero.hits[0].by, &b);
  // The hero stands left of B and right of A, so the sign of x tells which bomb pushed it.
  EXPECT_LT(hero.hits[0].velocity.x, 0) << "knocked away from B";
  EXPECT_EQ(hero.hits[1].by, &a);
  EXPECT_GT(hero.hits[1].velocity.x, 0) << "knocked away from A";
  ASSERT_EQ(beyond.hits.size(), 1u) << "only the third bomb reaches it";
  EXPECT_EQ(beyond.hits[0].by, &c);
}

// The status leaves play before the hero exists, so the whole touch happens outside play. At x = 3
// the hero is clear of the bomb; at 0.3 its centre is inside the 0.4 trigger.
TEST_F(ExplosiveTest, AHeroTouchingABombSetsItOffInOrOutOfPlay) {
  engine::GameObject& bomb = Make(Bomb("A", "TrapBoom", 0));
  Steps(1);
  GameManager::ChangeStatusGame(Enum::GameStatus::Result);
  Hero({3, 0});
  Steps(1);
  EXPECT_FALSE(Spent(bomb));
  world->FindObject("/Hero")->transform().SetPosition({0.3f, 0});
  Steps(1);
  EXPECT_TRUE(Spent(bomb)) << "the touch is not held back by the status";
  EXPECT_EQ(Events("A", "_eventExplossion"), 1);
}

struct HitCase {
  const char* type;
  Source source;
  bool playing;
  // Whether the bomb is expected to go off.
  bool sets;
};

// Found by GoogleTest through the argument's namespace, so a failing case prints readable text
// instead of raw bytes.
void PrintTo(const HitCase& c, std::ostream* os) {
  *os << c.type << " by " << static_cast<int>(c.source) << (c.playing ? " in play" : " in pause");
}

class BombHitTest : public ReachTest, public ::testing::WithParamInterface<HitCase> {};

// Unlike a touch, a hit is ignored outside play. Calling TakeDamage directly, with no dealer and
// no knockback, leaves the source and the status as the things that decide.
TEST_P(BombHitTest, OnlyBulletsAndExplosionsInPlaySetABombOff) {
  const HitCase& c = GetParam();
  engine::GameObject& bomb = Make(Bomb("A", c.type, 0));
  Steps(1);
  if (!c.playing) GameManager::ChangeStatusGame(Enum::GameStatus::Pause);
  bomb.GetComponent<ITakeDamage>()->TakeDamage(c.source, nullptr, {}, 1, false);
  EXPECT_EQ(Spent(bomb), c.sets) << c.type << " hit by " << static_cast<int>(c.source);
  EXPECT_EQ(Events("A", "_eventExplossion"), c.sets ? 1 : 0);
}

// Both bomb types take the same two sources, a player's bullet and another blast. The pause rows
// use a source that works in play, so their refusal can come only from the status.
INSTANTIATE_TEST_SUITE_P(Sources, BombHitTest,
                         ::testing::Values(HitCase{"TrapBoom", Source::BulletPlayer, true, true},
                                           HitCase{"TrapBoom", Source::TrapBoom, true, true},
                                           HitCase{"TrapBoom", Source::Player, true, false},
                                           HitCase{"TrapBoom", Source::Trap, true, false},
                                           HitCase{"TrapBoom", Source::BulletPlayer, false, false},
                                           HitCase{"TrapBoomTimer", Source::BulletPlayer, true, true},
                                           HitCase{"TrapBoomTimer", Source::TrapBoom, true, true},
                                           HitCase{"TrapBoomTimer", Source::Enemy, true, false},
                                           HitCase{"TrapBoomTimer", Source::TrapBoom, false, false}));

TEST_F(ExplosiveTest, ABlastLeavesTheBombItselfAlone) {
  // A bomb that could be hurt would see its own collider in range.
  engine::GameObject& bomb = Make(Bomb("A", "TrapBoom", 0));
  bomb.AddComponent<ReachTarget>();
  Steps(1);
  bomb.GetComponent<TrapBoom>()->BoomExplosion();
  EXPECT_TRUE(bomb.GetComponent<ReachTarget>()->hits.empty());
}

// At 60 steps a second, a fuse of 0.51 s is still burning after 30 steps (0.5 s) and burnt after
// 31 (about 0.517 s); a round 0.5 would leave the deciding step to float rounding. The hero at x =
// 1 is inside the blast range but clear of the bomb's collider.
TEST_F(ExplosiveTest, TimedBombBlowsWhenItsFuseHasBurntOnceAndOnlyOnce) {
  engine::GameObject& bomb = Make(Bomb("T", "TrapBoomTimer", 0, R"(, "_timeWaitExplosion": 0.51)"));
  ReachHero& hero = Hero({1, 0}, {0.3f, 0.3f});
  auto* timer = bomb.GetComponent<TrapBoomTimer>();
  Steps(60);
  EXPECT_FALSE(timer->isExplosion()) << "unlit, it waits";
  timer->ActiObject();
  EXPECT_TRUE(timer->isStartTime());
  Steps(30);
  EXPECT_FALSE(timer->isExplosion()) << "30 steps are 0.5 s";
  Steps(1);
  EXPECT_TRUE(timer->isExplosion());
  EXPECT_FALSE(timer->isStartTime());
  EXPECT_EQ(hero.hits.size(), 1u);
  // 60 unlit steps, 30 burning ones and the one that blows it: the blast lands on step 91.
  EXPECT_EQ(hero.hits[0].step, 91);
  // Each way of firing it again is tried after the blast. A timed bomb stays spent through a
  // reset, unlike the plain bomb, which can be fired again.
  timer->BoomExplosion();
  timer->ResetObject();
  timer->ActiObject();
  Steps(60);
  EXPECT_EQ(Events("T", "_eventExplossion"), 1) << "spent, reset or not";
  EXPECT_EQ(hero.hits.size(), 1u);
}

// The 400 steps last about 6.7 s, longer than the whole 5 s fuse, so one that kept burning after
// the bullet would run out within the test.
TEST_F(ExplosiveTest, BulletOnABurningFuseBlowsItAtOnceAndTheFuseStops) {
  engine::GameObject& bomb = Make(Bomb("T", "TrapBoomTimer", 0, R"(, "_timeWaitExplosion": 5)"));
  auto* timer = bomb.GetComponent<TrapBoomTimer>();
  Steps(1);
  timer->ActiObject();
  Steps(10);
  timer->TakeDamage(Source::BulletPlayer, nullptr, {}, 1, false);
  EXPECT_TRUE(timer->isExplosion());
  EXPECT_FALSE(timer->isStartTime());
  Steps(400);
  EXPECT_EQ(Events("T", "_eventExplossion"), 1);
}

// HideObject is called by hand because this bomb has no clip to do it. The reset brings the object
// back but not its collider, so a hero standing on it sets nothing off, while ActiObject needs no
// collider and fires a second explosion.
TEST_F(ExplosiveTest, AResetBombComesBackButCanOnlyBeFiredByItsCheckpoint) {
  engine::GameObject& bomb = Make(Bomb("A", "TrapBoom", 0));
  auto* boom = bomb.GetComponent<TrapBoom>();
  Steps(1);
  boom->BoomExplosion();
  boom->HideObject();
  EXPECT_FALSE(bomb.activeSelf());
  boom->ResetObject();
  EXPECT_TRUE(bomb.activeSelf());
  EXPECT_TRUE(Spent(bomb)) << "its collider stays off";
  Hero({0.2f, 0});
  Steps(2);
  EXPECT_EQ(Events("A", "_eventExplossion"), 1) << "no touch reaches it";
  boom->ActiObject();
  EXPECT_EQ(Events("A", "_eventExplossion"), 2);
}

// ---- rocks -----------------------------------------------------------------------------

std::string Rock(const char* type) {
  // No position is given, so tests that need the rock elsewhere move it after making it. The
  // collider is a solid box 1 wide and 2 high, not a trigger like a bomb's.
  return R"({"name": "Rock", "layer": "Ground", "components": [{"type": "BoxCollider2D", "size": [1, 2]},
             {"type": ")" +
         std::string(type) + R"("}]})";
}

struct RockCase {
  const char* type;
  Source source;
  bool playing;
  bool breaks;
};

void PrintTo(const RockCase& c, std::ostream* os) {
  *os << c.type << " by " << static_cast<int>(c.source) << (c.playing ? " in play" : " in pause");
}

class RockTest : public ReachTest, public ::testing::WithParamInterface<RockCase> {};

// Either rock is hit directly through ITakeDamage, and breaking has to show both as a disabled
// collider and as a single event.
TEST_P(RockTest, BreaksOnlyForItsHits) {
  const RockCase& c = GetParam();
  engine::GameObject& rock = Make(Rock(c.type));
  Steps(1);
  if (!c.playing) GameManager::ChangeStatusGame(Enum::GameStatus::Pause);
  rock.GetComponent<ITakeDamage>()->TakeDamage(c.source, nullptr, {}, 1, false);
  EXPECT_EQ(Spent(rock), c.breaks) << c.type << " hit by " << static_cast<int>(c.source);
  // The two rock types announce a break under different names; checking the wrong one would count
  // 0 even for a broken rock.
  const std::string event = std::string(c.type) == "TrapRoadRock" ? "_eventBreak" : "_eventBreakRock";
  EXPECT_EQ(Events("Rock", event), c.breaks ? 1 : 0);
}

// The types differ in one row: a player's bullet breaks the road rock but not the super rock,
// which yields to a blast alone. Neither breaks outside play.
INSTANTIATE_TEST_SUITE_P(Hits, RockTest,
                         ::testing::Values(RockCase{"TrapRoadRock", Source::BulletPlayer, true, true},
                                           RockCase{"TrapRoadRock", Source::TrapBoom, true, true},
                                           RockCase{"TrapRoadRock", Source::Player, true, false},
                                           RockCase{"TrapRoadRock", Source::Enemy, true, false},
                                           RockCase{"TrapRoadRock", Source::TrapBoom, false, false},
                                           RockCase{"TrapSuperRock", Source::BulletPlayer, true, false},
                                           RockCase{"TrapSuperRock", Source::TrapBoom, true, true},
                                           RockCase{"TrapSuperRock", Source::Player, true, false},
                                           RockCase{"TrapSuperRock", Source::TrapBoom, false, false}));

// With centres 1.5 away and boxes 1 wide, the near faces are 1 from the bomb, well within its
// range of 2. No rock is hit by hand, so the blast itself has to deliver damage that both types
// accept.
TEST_F(ExplosiveTest, ABombBreaksBothRocksThroughItsBlast) {
  engine::GameObject& road = Make(Rock("TrapRoadRock"));
  road.transform().SetPosition({-1.5f, 0});
  engine::GameObject& super = Make(Rock("TrapSuperRock"));
  super.transform().SetPosition({1.5f, 0});
  engine::GameObject& bomb = Make(Bomb("A", "TrapBoom", 0));
  Steps(1);
  bomb.GetComponent<TrapBoom>()->ActiObject();
  EXPECT_TRUE(Spent(road));
  EXPECT_TRUE(Spent(super));
}

// This rock has no animator, so the test makes the call that the shipped clip makes at its end. As
// with a bomb, a reset shows the rock again but leaves its collider off.
TEST_F(ExplosiveTest, BrokenRockHidesAtTheEndOfItsClipAndAResetShowsItWithoutItsCollider) {
  engine::GameObject& rock = Make(Rock("TrapRoadRock"));
  auto* r = rock.GetComponent<TrapRoadRock>();
  Steps(1);
  r->TakeDamage(Source::BulletPlayer, nullptr, {}, 1, false);
  r->HideObject();
  EXPECT_FALSE(rock.activeSelf());
  r->ResetObject();
  EXPECT_TRUE(rock.activeSelf());
  EXPECT_TRUE(Spent(rock));
}

}  // namespace
}  // namespace reach_test

namespace reach_test {
namespace {

class TemplateTest : public ReachTest, public ::testing::WithParamInterface<const char*> {};

// Each shipped prefab must load and then live through 30 steps, half a second, which gives its
// components and clips time to run.
TEST_P(TemplateTest, LoadsWithItsClipsBoundToTheTrap) {
  const std::string file = GetParam();
  engine::GameObject* o = world->Instantiate(engine::ObjectTemplate::FromFile(file, world->TemplateData(file)));
  ASSERT_NE(o, nullptr) << file;
  Steps(30);
}

INSTANTIATE_TEST_SUITE_P(Prefabs, TemplateTest,
                         ::testing::Values("prefabs/trap_laze.json", "prefabs/trap_laze_rotation.json",
                                           "prefabs/trap_giant_hand.json", "prefabs/pool_trap_fire_fly.json",
                                           "prefabs/trap_fire_fly.json", "prefabs/trap_boom.json",
                                           "prefabs/trap_boom_timer.json", "prefabs/trap_road_rock.json",
                                           "prefabs/trap_super_rock.json"));

}  // namespace
}  // namespace reach_test

namespace reach_test {
namespace {

// Here nothing calls HideObject: the clips of the shipped prefabs must do it. One ActiObject
// starts both, since the rock at x = 1 is broken by the blast. After 10 steps both are still
// shown; after 40, about 0.67 s, both clips must have hidden their objects.
TEST_F(ReachTest, ShippedBombHidesAtTheEndOfItsBlastClipAndTheRockAtTheEndOfItsBreak) {
  engine::GameObject* bomb = world->Instantiate(
      engine::ObjectTemplate::FromFile("prefabs/trap_boom.json", world->TemplateData("prefabs/trap_boom.json")));
  engine::GameObject* rock = world->Instantiate(engine::ObjectTemplate::FromFile(
      "prefabs/trap_road_rock.json", world->TemplateData("prefabs/trap_road_rock.json")));
  rock->transform().SetPosition({1, 0});
  Steps(2);
  bomb->GetComponent<TrapBoom>()->ActiObject();
  Steps(10);
  EXPECT_TRUE(bomb->activeSelf()) << "still blowing up";
  EXPECT_TRUE(rock->activeSelf()) << "still breaking";
  Steps(30);
  EXPECT_FALSE(bomb->activeSelf());
  EXPECT_FALSE(rock->activeSelf());
}

}  // namespace
}  // namespace reach_test
