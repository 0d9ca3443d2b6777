// The walking, flying and shooting enemies in a tiny world: what a touch does to a hero, how
// they die, the ring of birds, the bomb bat, and stomping.

#include <gtest/gtest.h>

#include <cmath>

#include "core/game_interfaces.h"
#include "core/game_manager.h"
#include "enemies/enemy_bat_hug_boom.h"
#include "enemies/enemy_bird_fly_circle.h"
#include "enemies/enemy_lizard.h"
#include "platform/core/game_object.h"
#include "walk_fly_world.h"

namespace enemy_test {
namespace {

using Source = Enum::SourceDamage;

// ---- a hero touching each enemy ------------------------------------------------------------

struct TouchCase {
  // Must start with "enemy_": the suite's name generator cuts the first six characters, and
  // spawning turns the whole name into prefabs/<name>.json.
  const char* prefab;
  float damage;
  // Length of the expected velocity, not a vector; its direction is worked out from where the two
  // stood at the hit. With 0, the expected velocity is zero.
  float knockBack;
  Source source;
  // Whether the enemy's object is still active after the touch; false for those that spend
  // themselves on the hero.
  bool enemyLives;
};

class TouchTest : public EnemyWorldTest, public ::testing::WithParamInterface<TouchCase> {};

// Three frames run so that a second hit, if the touch dealt one, would be recorded and break the
// count of one.
TEST_P(TouchTest, HurtsTheHeroOnceAndKnocksItAwayFromTheEnemy) {
  const TouchCase& c = GetParam();
  engine::GameObject& enemy = Spawn(c.prefab, {0, 0});
  HitHero& hero = Hero({0.3f, 0.4f});  // overlapping: up and to the right of the enemy
  Frames(3);
  ASSERT_EQ(hero.hits.size(), 1u) << c.prefab;
  const HitHero::Hit& hit = hero.hits[0];
  EXPECT_EQ(hit.source, c.source);
  EXPECT_EQ(hit.by, &enemy);
  EXPECT_EQ(hit.damage, c.damage);
  // Away from the enemy as the two stood at the touch (solid bodies push apart first).
  const engine::Vec2 away = (hit.at - hit.from).Normalized() * c.knockBack;
  // If the bodies had not shifted, the offset (0.3, 0.4) would normalize to (0.6, 0.8), and a
  // knock-back of 5 would give (3, 4). The recorded positions are used instead because pushing
  // apart changes that direction.
  EXPECT_NEAR(hit.velocity.x, away.x, 1e-4f);
  EXPECT_NEAR(hit.velocity.y, away.y, 1e-4f);
  // A zero knock-back has no direction, so the strict comparisons with 0 would fail for the monkey
  // case.
  if (c.knockBack > 0) {
    EXPECT_GT(hit.velocity.x, 0);
    EXPECT_GT(hit.velocity.y, 0);
  }
  EXPECT_EQ(enemy.activeSelf(), c.enemyLives);
}

INSTANTIATE_TEST_SUITE_P(Enemies, TouchTest,
                         ::testing::Values(TouchCase{"enemy_move_land_no_attack", 10, 5, Source::Enemy, true},
                                           TouchCase{"enemy_bird_fly", 10, 5, Source::Enemy, true},
                                           TouchCase{"enemy_monkey_climbing_rope", 10, 0, Source::Enemy, true},
                                           TouchCase{"enemy_bird", 10, 4, Source::Enemy, false},  // a kamikaze
                                           TouchCase{"enemy_lizard", 10, 4, Source::Enemy, true},
                                           TouchCase{"enemy_bird_fly_attack_bullet", 10, 5, Source::Enemy, true},
                                           TouchCase{"enemy_bat_hug_boom", 10, 4, Source::TrapBoom,
                                                     false}),  // it blows up
                         [](const auto& info) { return std::string(info.param.prefab).substr(6); });

// The enemy gets no ActiObject call here, so the hit has to come from contact alone.
TEST_F(EnemyWorldTest, AnEnemyNotYetWokenStillHurtsAHeroWhoWalksIntoIt) {
  engine::GameObject& walker = Spawn("enemy_move_land_no_attack", {0, 0});
  HitHero& hero = Hero({3, 0});
  Frames(2);
  // Proves that nothing hits at a distance of 3, so the single hit counted below belongs to the
  // move to 0.6.
  ASSERT_TRUE(hero.hits.empty());
  hero.transform().SetPosition({0.6f, 0});
  Frames(2);
  ASSERT_EQ(hero.hits.size(), 1u);
  EXPECT_NEAR(hero.hits[0].velocity.x, 5, 1e-4f) << "straight away from the walker";
  EXPECT_TRUE(walker.activeSelf());
}

TEST_F(EnemyWorldTest, AHeroOnTheIgnoreLayerIsNotTouched) {
  Spawn("enemy_bird_fly", {0, 0});
  HitHero& hero = Hero({0.2f, 0});
  // Has to follow Hero(), which puts the object on the Player layer, and come before the first
  // frame, since the two already overlap.
  hero.gameObject().SetLayer(Layer("Ignore Player"));
  Frames(3);
  EXPECT_TRUE(hero.hits.empty());
}

// ---- hit points ----------------------------------------------------------------------------

struct HpCase {
  const char* prefab;
  bool healsOnNegative;  // the lizard ignores anything not above 0
};

class HitPointsTest : public EnemyWorldTest, public ::testing::WithParamInterface<HpCase> {
 protected:
  // Dereferences the lookup unchecked, so every prefab in this suite needs a component that
  // implements ITakeDamage.
  ITakeDamage& Target(engine::GameObject& o) { return *o.GetComponent<ITakeDamage>(); }
};

// The hits add up as 0, 1, 5 and 10 against 10 hit points. The last argument marks continuous
// damage, which still counts towards the total although it raises no event.
TEST_P(HitPointsTest, DiesAtZeroOnceAndOnlySingleHitsRaiseTheHurtEvent) {
  engine::GameObject& o = Spawn(GetParam().prefab, {0, 0});
  const std::string name = o.name();
  Frames(1);
  ITakeDamage& enemy = Target(o);
  enemy.TakeDamage(Source::BulletPlayer, nullptr, {}, 0, false);
  EXPECT_EQ(FiredBy(name, "_eventTakeDamage"), 0) << "a hit of 0 does nothing";
  enemy.TakeDamage(Source::BulletPlayer, nullptr, {}, 1, true);
  EXPECT_EQ(FiredBy(name, "_eventTakeDamage"), 0) << "continuous damage raises nothing";
  enemy.TakeDamage(Source::BulletPlayer, nullptr, {}, 4, false);
  EXPECT_EQ(FiredBy(name, "_eventTakeDamage"), 1);
  EXPECT_TRUE(o.activeSelf());
  enemy.TakeDamage(Source::BulletPlayer, nullptr, {}, 5, false);  // 10 taken in all
  EXPECT_EQ(FiredBy(name, "_eventDie"), 1);
  EXPECT_FALSE(o.activeSelf());
  // Struck while already inactive; the count staying at 1 shows that a late hit does not repeat
  // the death.
  enemy.TakeDamage(Source::BulletPlayer, nullptr, {}, 5, false);
  EXPECT_EQ(FiredBy(name, "_eventDie"), 1) << "dies only once";
}

TEST_P(HitPointsTest, IgnoresHitsOutsidePlayAndANegativeHitHealsAllButTheLizard) {
  engine::GameObject& o = Spawn(GetParam().prefab, {0, 0});
  const std::string name = o.name();
  Frames(1);
  ITakeDamage& enemy = Target(o);
  // A hit of 50 would kill any of these enemies five times over, so surviving it shows that the
  // hit was dropped while paused. Play must resume before the next hits, or they would be dropped
  // too.
  GameManager::ChangeStatusGame(Enum::GameStatus::Pause);
  enemy.TakeDamage(Source::BulletPlayer, nullptr, {}, 50, false);
  GameManager::ChangeStatusGame(Enum::GameStatus::Playing);
  EXPECT_TRUE(o.activeSelf());
  enemy.TakeDamage(Source::Trap, nullptr, {}, -5, false);
  enemy.TakeDamage(Source::Trap, nullptr, {}, 12, false);
  EXPECT_EQ(o.activeSelf(), GetParam().healsOnNegative) << "10 + 5 - 12 leaves 3; 10 - 12 kills";
}

// The bomb bat is left out because any non-zero hit sets it off, so a running total of hit points
// cannot be tested on it; BatHitTest covers it.
INSTANTIATE_TEST_SUITE_P(Enemies, HitPointsTest,
                         ::testing::Values(HpCase{"enemy_move_land_no_attack", true}, HpCase{"enemy_bird_fly", true},
                                           HpCase{"enemy_monkey_climbing_rope", true}, HpCase{"enemy_bird", true},
                                           HpCase{"enemy_bird_fly_attack_bullet", true}, HpCase{"enemy_lizard", false}),
                         [](const auto& info) { return std::string(info.param.prefab).substr(6); });

// ---- the ring ------------------------------------------------------------------------------

struct RingCase {
  int number;
  // One entry per expected bird, in the order of the ring's list; empty when the number is zero or
  // negative.
  std::vector<float> angles;  // degrees, counter-clockwise from +x
};

class RingTest : public EnemyWorldTest, public ::testing::WithParamInterface<RingCase> {
 protected:
  // Builds the ring from JSON, not a shipped prefab, so that each test picks count and speed.
  // Radius 2 and centre (5, 5) are fixed here, and the tests below rely on both.
  EnemyBirdFlyCircle& Ring(int number, float speed) {
    engine::Json j = {{"name", "Ring"},
                      {"components",
                       {{{"type", "EnemyBirdFlyCircle"},
                         {"_speedRotation", speed},
                         {"_radiusCircle", 2},
                         {"_numberEnemy", number},
                         {"_objEnemy", {{"template", "prefabs/enemy_bird.json"}}}}}}};
    engine::GameObject& o = SpawnJson(j, {5, 5});
    return *o.GetComponent<EnemyBirdFlyCircle>();
  }
};

TEST_P(RingTest, PlacesItsCopiesWholeDegreesApartOnTheCircle) {
  EnemyBirdFlyCircle& ring = Ring(GetParam().number, 0);
  Frames(1);
  const auto& birds = ring.listObjectEnemy();
  // Fatal on a mismatch, because the loop uses the bird's index to read the expected angles.
  ASSERT_EQ(birds.size(), GetParam().angles.size());
  for (size_t i = 0; i < birds.size(); ++i) {
    const engine::GameObject* bird = birds[i].get();
    ASSERT_NE(bird, nullptr);
    EXPECT_EQ(bird->parent(), &ring.gameObject());
    // The position is relative to the ring, so its centre at (5, 5) does not enter the radius or
    // the angle.
    const engine::Vec2 p = bird->transform().localPosition();
    EXPECT_NEAR(p.Magnitude(), 2, 1e-4f);
    // atan2 answers between -180 and 180 degrees, so a bird at 240 reads as -120 and is moved up
    // by 360. The small tolerance keeps a bird at 0 that rounds to just below it from turning into
    // 360.
    float a = std::atan2(p.y, p.x) * engine::kRadToDeg;
    if (a < -1e-3f) a += 360;
    EXPECT_NEAR(a, GetParam().angles[i], 1e-3f) << "bird " << i;
  }
}

// For seven birds 360 / 7 is 51.4, cut to 51; the last stands at 6 * 51 = 306, which leaves 54
// degrees back to the first.
INSTANTIATE_TEST_SUITE_P(Counts, RingTest,
                         ::testing::Values(RingCase{3, {0, 120, 240}},
                                           RingCase{7, {0, 51, 102, 153, 204, 255, 306}},  // a wider gap
                                           RingCase{1, {0}}, RingCase{0, {}}, RingCase{-2, {}}));

TEST_F(RingTest, SpinsWithItsBirdsOnlyDuringPlayAndAResetSquaresItAndRevivesThem) {
  EnemyBirdFlyCircle& ring = Ring(2, 90);
  Frames(1);
  // Taken after the first frame, so any turn made in that frame is not counted in the 90 degrees.
  const float start = ring.transform().localRotation();
  Frames(60);
  EXPECT_NEAR(ring.transform().localRotation() - start, 90, 0.01f) << "90 degrees a second, counter-clockwise";
  engine::GameObject* first = ring.listObjectEnemy()[0].get();
  // Uses the full rotation, not the difference from the start: the first bird sits at local angle
  // 0, so its world angle equals the ring's. At exactly 90 degrees it would be at (5, 7).
  const float turned = ring.transform().localRotation() * engine::kDegToRad;
  EXPECT_NEAR(first->transform().position().x, 5 + 2 * std::cos(turned), 1e-3f) << "the birds go round with it";
  EXPECT_NEAR(first->transform().position().y, 5 + 2 * std::sin(turned), 1e-3f);
  GameManager::ChangeStatusGame(Enum::GameStatus::Pause);
  const float paused = ring.transform().localRotation();
  Frames(30);
  EXPECT_EQ(ring.transform().localRotation(), paused);
  GameManager::ChangeStatusGame(Enum::GameStatus::Playing);
  // Play has to be running again by now, because a hit during the pause would be ignored and the
  // bird would stay active.
  first->GetComponent<ITakeDamage>()->TakeDamage(Source::BulletPlayer, nullptr, {}, 100, false);
  ASSERT_FALSE(first->activeSelf());
  ring.ResetObject();
  EXPECT_EQ(ring.transform().localRotation(), 0);
  EXPECT_TRUE(first->activeSelf());
  // A bird with its full 10 hit points would survive a hit of 1, so falling to it shows that the
  // reset only made the object active again.
  first->GetComponent<ITakeDamage>()->TakeDamage(Source::BulletPlayer, nullptr, {}, 1, false);
  EXPECT_FALSE(first->activeSelf()) << "revived without its hit points";
}

// Here the bird dies by its own touch, not by a bullet, and the reset is called on the bird itself
// with no ring involved.
TEST_F(EnemyWorldTest, AStruckBirdComesBackOnAReset) {
  engine::GameObject& bird = Spawn("enemy_bird", {0, 0});
  HitHero& hero = Hero({0.2f, 0});
  Frames(2);
  ASSERT_EQ(hero.hits.size(), 1u);
  ASSERT_FALSE(bird.activeSelf());
  EXPECT_EQ(FiredBy(bird.name(), "_eventDie"), 1);
  bird.GetComponent<IResetObject>()->ResetObject();
  EXPECT_TRUE(bird.activeSelf());
}

// ---- the bomb bat --------------------------------------------------------------------------

class BatTest : public EnemyWorldTest {
 protected:
  // Edits its own copy of the shipped JSON, fixing sight and speed so that the distances and times
  // in these tests hold whatever the prefab says.
  EnemyBatHugBoom& Bat(engine::Vec2 at, float chase = 2) {
    engine::Json j = *world->TemplateData("prefabs/enemy_bat_hug_boom.json");
    for (auto& c : j["components"]) {
      if (c["type"] == "EnemyBatHugBoom") {
        c["_viewDistance"] = 4;
        c["_viewFov"] = 90;
        c["_speedRotation"] = 720;
        c["_speedMoveChase"] = chase;
      }
    }
    return *SpawnJson(j, at).GetComponent<EnemyBatHugBoom>();
  }
};

TEST_F(BatTest, WandersWithinItsSquareUntilItSeesTheHeroAhead) {
  // At 3.5 the hero is within the view distance of 4, so only the bat's facing keeps it unseen.
  HitHero& hero = Hero({-3.5f, 0});  // behind it: the bat faces +x
  EnemyBatHugBoom& bat = Bat({0, 0});
  Frames(1);
  bat.ActiObject();
  const engine::Vec2 target = bat.locationTarget();
  EXPECT_LE(std::fabs(target.x), 2.0f);
  EXPECT_LE(std::fabs(target.y), 2.0f);
  Frames(2);
  EXPECT_FALSE(bat.isTargetPlayer());
  hero.transform().SetPosition({3, 0});
  // Wandering may have turned the bat, so it is faced along +x again to put the hero at (3, 0)
  // inside its view.
  bat.transform().SetRotation(0);
  Frames(1);
  ASSERT_TRUE(bat.isTargetPlayer());
  EXPECT_EQ(bat.locationTarget(), (engine::Vec2{3, 0})) << "the first refresh is immediate";
}

TEST_F(BatTest, HomesInOnTheHeroAndBlowsUpOnTouchingIt) {
  HitHero& hero = Hero({3, 0.5f});
  EnemyBatHugBoom& bat = Bat({0, 0});
  Frames(1);
  bat.ActiObject();
  // The hero is about 3.04 away, which a chase speed of 2 covers in roughly 1.5 seconds, so 3
  // seconds leaves ample room.
  Run(3);
  EXPECT_FALSE(bat.gameObject().activeSelf());
  EXPECT_EQ(FiredBy(bat.gameObject().name(), "_eventExplosion"), 1);
  ASSERT_EQ(hero.hits.size(), 1u);
  EXPECT_EQ(hero.hits[0].source, Source::TrapBoom);
  EXPECT_EQ(hero.hits[0].damage, 10);
  EXPECT_GT(hero.hits[0].velocity.x, 0) << "blown away from the bat";
}

TEST_F(BatTest, GivesUpAHeroOutOfSightAndWandersAgain) {
  HitHero& hero = Hero({3, 0});
  EnemyBatHugBoom& bat = Bat({0, 0}, 1);  // too slow to reach the last refresh in time
  Frames(1);
  bat.ActiObject();
  Frames(1);
  ASSERT_TRUE(bat.isTargetPlayer());
  hero.transform().SetPosition({40, 40});  // far beyond sight
  // The two runs, 1.9 and then 0.2 more, fall on either side of the 2 second limit. At speed 1 the
  // bat covers only about 1.9 of the 3 units meanwhile, so it cannot arrive first.
  Run(1.9f);
  EXPECT_TRUE(bat.isTargetPlayer()) << "2 s out of sight before it gives up";
  EXPECT_EQ(bat.locationTarget(), (engine::Vec2{3, 0})) << "still flying to the last refresh";
  Run(0.2f);
  EXPECT_FALSE(bat.isTargetPlayer());
}

struct BlastCase {
  float damage;
  bool explodes;
};

class BatHitTest : public BatTest, public ::testing::WithParamInterface<BlastCase> {};

// The bat is never woken and no hero exists, so the hit alone must trigger the blast. One walker
// stands at 0.8, inside the radius of 1, the other at 4, well outside.
TEST_P(BatHitTest, AnyNonZeroHitSetsItOffAndTheBlastHurtsWhatIsNear) {
  EnemyBatHugBoom& bat = Bat({0, 0});
  engine::GameObject& walker = Spawn("enemy_move_land_no_attack", {0.8f, 0});  // within 1
  engine::GameObject& far = Spawn("enemy_move_land_no_attack", {4, 0});
  Frames(1);
  bat.TakeDamage(Source::BulletPlayer, nullptr, {}, GetParam().damage, false);
  EXPECT_EQ(!bat.gameObject().activeSelf(), GetParam().explodes);
  EXPECT_EQ(FiredBy(walker.name(), "_eventTakeDamage"), GetParam().explodes ? 0 : 0);
  EXPECT_EQ(!walker.activeSelf(), GetParam().explodes) << "10 of blast kills a walker of 10";
  EXPECT_TRUE(far.activeSelf());
}

// Zero is the one value that does nothing. Even -1, which heals most other enemies, sets the bat
// off.
INSTANTIATE_TEST_SUITE_P(Hits, BatHitTest,
                         ::testing::Values(BlastCase{0, false}, BlastCase{0.01f, true}, BlastCase{-1, true},
                                           BlastCase{50, true}));

TEST_F(BatTest, TwoBatsInEachOthersBlastEndEachOther) {
  EnemyBatHugBoom& a = Bat({0, 0});
  EnemyBatHugBoom& b = Bat({0.5f, 0});
  Frames(1);
  // No frame runs before the checks, so the second bat's blast must happen within this one call.
  // The call must also return, which it would not if the two kept setting each other off.
  a.TakeDamage(Source::BulletPlayer, nullptr, {}, 1, false);
  EXPECT_FALSE(a.gameObject().activeSelf());
  EXPECT_FALSE(b.gameObject().activeSelf());
}

// ---- stomping ------------------------------------------------------------------------------

TEST_F(EnemyWorldTest, AStompedLizardLosesTheStompAndBouncesTheHeroOffUnhurt) {
  engine::GameObject& o = Spawn("enemy_lizard", {0, 0});
  HitHero& hero = Hero({0.2f, 3});
  Frames(1);
  auto* lizard = o.GetComponent<EnemyLizard>();
  // The stomp is called directly while the hero is 3 units up, clear of the lizard, so the one
  // recorded hit is the bounce and not a touch.
  lizard->ForceVertical(&hero.gameObject(), 10);
  EXPECT_FALSE(o.activeSelf()) << "10 of stomp on 10 hit points";
  EXPECT_EQ(FiredBy(o.name(), "_eventDie"), 1);
  ASSERT_EQ(hero.hits.size(), 1u);
  EXPECT_EQ(hero.hits[0].damage, 0);
  EXPECT_EQ(hero.hits[0].source, Source::Enemy);
  EXPECT_GT(hero.hits[0].velocity.y, 3.9f) << "bounced up, at 4";
}

TEST_F(EnemyWorldTest, OnlyAHeroCanStompALizard) {
  engine::GameObject& o = Spawn("enemy_lizard", {0, 0});
  engine::GameObject& rock = Object("Rock", {0, 2});
  Frames(1);
  // 50 is far more than the lizard's 10 hit points, so finding all 10 left shows that the rock's
  // stomp was refused outright.
  o.GetComponent<EnemyLizard>()->ForceVertical(&rock, 50);
  EXPECT_TRUE(o.activeSelf());
  EXPECT_EQ(o.GetComponent<EnemyLizard>()->hp(), 10);
}

}  // namespace
}  // namespace enemy_test
