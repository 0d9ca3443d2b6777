// The enemies that walk or fly a path: facing their travel, resets, the lizard's pauses and
// its turn at a wall, the two shooters' muzzles and the enemy bullets.

#include <gtest/gtest.h>

#include <cmath>

#include "core/game_interfaces.h"
#include "core/game_manager.h"
#include "enemies/bullet_enemy_fly.h"
#include "enemies/bullet_enemy_lizard.h"
#include "enemies/enemy_bird_fly.h"
#include "enemies/enemy_bird_fly_attack_bullet.h"
#include "enemies/enemy_lizard.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/render/sprite_renderer.h"
#include "walk_fly_world.h"

namespace enemy_test {
namespace {

using Source = Enum::SourceDamage;

struct Leg {
  engine::Vec2 to;  // local to the enemy's start
  const char* action;
  float speed;
};

// Enemies here are built by editing a template's JSON before the spawn, so path and fields reach
// the components the way level data would and not through setters. The helpers return references
// into the world, which owns the objects.
class PathTest : public EnemyWorldTest {
 protected:
  // A copy of `prefab` walking `legs` (the first from its own place), its main component's
  // fields overridden by `fields`.
  engine::GameObject& OnPath(const std::string& prefab, engine::Vec2 at, const std::vector<Leg>& legs,
                             const char* mode = "Once", const engine::Json& fields = engine::Json::object()) {
    // j is a copy by value. The edits below stay in this one enemy, and the next case starts from
    // the unchanged template.
    engine::Json j = *world->TemplateData("prefabs/" + prefab + ".json");
    engine::Json points = engine::Json::array();
    for (const Leg& l : legs) {
      // The order of the legs is kept. Most tests give {0, 0} as the first leg, the enemy's own
      // place, so the second leg is the one that sets the direction of travel.
      points.push_back({{"localTarget", {l.to.x, l.to.y}}, {"actionMove", l.action}, {"speedMove", l.speed}});
    }
    // The path goes to ObjectMovePath and the overrides to components whose type name starts with
    // "Enemy"; rfind with position 0 is a prefix test. update() replaces or adds the named keys
    // and leaves the others as the template has them.
    for (auto& c : j["components"]) {
      if (c["type"] == "ObjectMovePath") {
        c["_listPointMoveEditor"] = points;
        c["_stypeMove"] = mode;
      } else if (c["type"].get<std::string>().rfind("Enemy", 0) == 0) {
        c.update(fields);
      }
    }
    return SpawnJson(j, at);
  }
  // Looks the component up by its interface, so one helper wakes any of these enemies. The object
  // must carry such a component, as the result is used unchecked.
  static void Wake(engine::GameObject& o) { o.GetComponent<IOnActivateObject>()->ActiObject(); }
  static engine::SpriteRenderer& Sprite(engine::GameObject& o) { return *o.GetComponent<engine::SpriteRenderer>(); }
  // Every object under the scene's roots carrying T.
  template <class T>
  std::vector<T*> All() {
    // The pointers are borrowed from the world. Objects already marked as destroyed are left out,
    // so a count taken here is a count of live ones.
    std::vector<T*> out;
    world->ForEachObject([&out](engine::GameObject& o) {
      if (T* t = o.GetComponent<T>(); t && !o.destroyed()) out.push_back(t);
    });
    return out;
  }
};

// ---- facing the way they go ----------------------------------------------------------------

struct FacingCase {
  const char* prefab;
  // Target of the second leg, local to the start. Its sign decides the expected flips: -3 in x
  // means travel to the left.
  engine::Vec2 to;
  bool flipX;
  bool flipY;
};

class FacingTest : public PathTest, public ::testing::WithParamInterface<FacingCase> {};

// Thirty steps asleep must leave the enemy exactly at its start; the same thirty steps after
// waking must carry it off. Without the first half, an enemy that ignores its checkpoint would
// pass.
TEST_P(FacingTest, TurnsTheSpriteToItsTravelOnlyOnceWoken) {
  const FacingCase& c = GetParam();
  engine::GameObject& o = OnPath(c.prefab, {0, 0}, {{{0, 0}, "Fly", 2}, {c.to, "Fly", 2}});
  Frames(30);
  EXPECT_EQ(o.transform().position(), (engine::Vec2{0, 0})) << "it waits for its checkpoint";
  Wake(o);
  Frames(30);
  // Half a second has passed at 60 steps a second. More than 0.5 units of travel shows that the
  // flips below are read in mid-flight and not before the first step.
  EXPECT_GT((o.transform().position()).Magnitude(), 0.5f);
  EXPECT_EQ(Sprite(o).flipX(), c.flipX);
  EXPECT_EQ(Sprite(o).flipY(), c.flipY);
}

// Travel to the right expects no flip, so the sprites are drawn facing right. Of these rows, just
// the monkey's downward leg expects flipY, and it leaves flipX alone.
INSTANTIATE_TEST_SUITE_P(Enemies, FacingTest,
                         ::testing::Values(FacingCase{"enemy_move_land_no_attack", {-3, 0}, true, false},
                                           FacingCase{"enemy_move_land_no_attack", {3, 0}, false, false},
                                           FacingCase{"enemy_bird_fly", {-3, 0}, true, false},
                                           FacingCase{
                                               "enemy_bird_fly", {0, 3}, false, false},  // straight up keeps the facing
                                           FacingCase{"enemy_bird_fly_attack_bullet", {-3, 0}, true, false},
                                           FacingCase{"enemy_monkey_climbing_rope", {0, 3}, false, false},
                                           FacingCase{"enemy_monkey_climbing_rope", {0, -3}, false, true},  // head down
                                           FacingCase{"enemy_monkey_climbing_rope", {3, 0}, false, false}));

// The start is (1, 1) and not the origin, so a reset to the enemy's own place can be told from a
// reset to zero.
TEST_F(PathTest, AResetPutsAPathEnemyBackAndStillWithTheHitPointsItHad) {
  engine::GameObject& o = OnPath("enemy_bird_fly", {1, 1}, {{{0, 0}, "Fly", 2}, {{4, 0}, "Fly", 2}});
  Frames(1);
  Wake(o);
  Frames(60);
  // The first hit takes 6 of 10 and leaves 4. The reset keeps that, so the later hit of 4 brings
  // it to 0 and switches the enemy off; with restored hit points it would still have 6 and stay
  // active.
  o.GetComponent<ITakeDamage>()->TakeDamage(Source::BulletPlayer, nullptr, {}, 6, false);
  o.GetComponent<EnemyBirdFly>()->ResetObject();
  EXPECT_EQ(o.transform().position(), (engine::Vec2{1, 1}));
  Frames(30);
  EXPECT_EQ(o.transform().position(), (engine::Vec2{1, 1})) << "still until woken again";
  o.GetComponent<ITakeDamage>()->TakeDamage(Source::BulletPlayer, nullptr, {}, 4, false);
  EXPECT_FALSE(o.activeSelf()) << "4 left of 10";
}

// ---- the lizard ----------------------------------------------------------------------------

class LizardTest : public PathTest {
 protected:
  // limits.x and limits.y are the shortest and longest pause between spits, in seconds. Equal
  // values take the chance out of the draw.
  EnemyLizard& Lizard(const std::vector<Leg>& legs, engine::Vec2 limits, const char* mode = "Once") {
    engine::GameObject& o =
        OnPath("enemy_lizard", {0, 0}, legs, mode, {{"_limitTimeAttack", {limits.x, limits.y}}, {"_speedBullet", 3}});
    return *o.GetComponent<EnemyLizard>();
  }
  // Physics steps until it stops to spit (at most `limit`).
  int StepsToAttack(EnemyLizard& lizard, int limit) {
    // The step comes before the test, so the count starts at 1 and an attack still running from
    // before is reported as 1. Callers therefore end the previous attack first. -1 means that none
    // began within the limit.
    for (int i = 1; i <= limit; ++i) {
      Frames(1);
      if (lizard.isAttack()) return i;
    }
    return -1;
  }
};

// A steps value of 0 marks a case whose pause is truly random; it is then checked just against the
// pause the lizard reports.
struct PauseCase {
  engine::Vec2 limits;
  int steps;  // after the first attack ends, to the next
};

class LizardPauseTest : public LizardTest, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(LizardPauseTest, SpitsAtOnceThenAfterEachDrawnPauseOfWalking) {
  EnemyLizard& lizard = Lizard({{{0, 0}, "Move", 0.5f}, {{20, 0}, "Move", 0.5f}}, GetParam().limits);
  Frames(1);
  lizard.ActiObject();
  EXPECT_EQ(StepsToAttack(lizard, 2), 1) << "the first spit comes on the first walking step";
  // The next pause is already drawn when the spit begins, so it can be read here and compared with
  // the walk that follows.
  const float drawn = lizard.timeWaitAttack();
  EXPECT_GE(drawn, GetParam().limits.x);
  EXPECT_LE(drawn, GetParam().limits.y);
  const float x = lizard.transform().position().x;
  Frames(20);
  EXPECT_EQ(lizard.transform().position().x, x) << "it stands still while spitting";
  // The test ends the spit itself; the lizard walks again from here and the pause is counted from
  // this point.
  lizard.EndAttackBullet();
  // 600 steps are ten seconds, well beyond the longest pause of 3 s, or 180 steps.
  const int steps = StepsToAttack(lizard, 600);
  // A pause of 0.5 s is 30 steps, and the timer may need one more to pass it, hence 31 in the
  // table and a tolerance of 1.
  EXPECT_NEAR(steps, std::ceil(drawn * 60), 1);
  if (GetParam().steps > 0) {
    EXPECT_NEAR(steps, GetParam().steps, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Limits, LizardPauseTest,
                         ::testing::Values(PauseCase{{1, 1}, 61}, PauseCase{{0.5f, 0.5f}, 31}, PauseCase{{1, 3}, 0}));

TEST_F(LizardTest, TheSameSeedDrawsTheSamePauses) {
  auto draws = [this](uint32_t seed) {
    // Seeding comes before the lizard is made, so draws made during its creation or start are
    // covered as well.
    world->random().Seed(seed);
    EnemyLizard& lizard = Lizard({{{0, 0}, "Move", 0.5f}, {{20, 0}, "Move", 0.5f}}, {1, 3});
    Frames(1);
    lizard.ActiObject();
    std::vector<float> out;
    for (int i = 0; i < 3; ++i) {
      // The first spit comes at once; the later ones follow the drawn pauses. 400 steps leave room
      // for the longest, 180 steps. The pause is read before the attack is ended.
      StepsToAttack(lizard, 400);
      out.push_back(lizard.timeWaitAttack());
      lizard.EndAttackBullet();
    }
    // Switched off so that it takes no more draws from the world's shared generator while the next
    // lizard runs.
    lizard.gameObject().SetActive(false);
    return out;
  };
  const std::vector<float> first = draws(7);
  EXPECT_EQ(draws(7), first);
  EXPECT_NE(draws(8), first);
}

TEST_F(LizardTest, NeverSpitsOnAFlyingLeg) {
  // With both limits at 0 a walking lizard would have no pause to wait for, so 300 steps without a
  // spit can be put down to the "Fly" action of the legs.
  EnemyLizard& lizard = Lizard({{{0, 0}, "Fly", 0.2f}, {{20, 0}, "Fly", 0.2f}}, {0, 0});
  Frames(1);
  lizard.ActiObject();
  EXPECT_EQ(StepsToAttack(lizard, 300), -1);
}

TEST_F(LizardTest, TurnsBackAtAWallAtOnce) {
  engine::GameObject& wall = Object("Wall", {3, 0});
  wall.SetLayer(Layer("Ground"));
  // 0.4 wide around x = 3, so the near face is at 2.8, across the way to the leg's target at 6.
  wall.AddComponent<engine::BoxCollider2D>()->SetSize({0.4f, 3});
  // A pause of 100 s is 6000 steps, far beyond the 120 watched below.
  EnemyLizard& lizard = Lizard({{{0, 0}, "Move", 2}, {{6, 0}, "Move", 2}}, {100, 100}, "Loop");
  Frames(1);
  lizard.ActiObject();
  Frames(1);
  lizard.EndAttackBullet();  // the first spit; no other within the test
  float maxX = 0;
  bool turned = false;
  for (int i = 0; i < 120; ++i) {
    Frames(1);
    const float x = lizard.transform().position().x;
    // Compared with the peak before this step updates it. The margin of 0.05 keeps a tiny backward
    // jitter from counting as a turn.
    if (x < maxX - 0.05f) turned = true;
    maxX = std::max(maxX, x);
  }
  EXPECT_TRUE(turned);
  // The bound is 2.55, a quarter unit short of the face, measured at the lizard's centre. The
  // lower bound of 1.5 rules out a turn made long before the wall.
  EXPECT_LT(maxX, 2.8f - 0.5f + 0.25f) << "it never reached the wall's face";
  EXPECT_GT(maxX, 1.5f);
  EXPECT_TRUE(Sprite(lizard.gameObject()).flipX()) << "walking back, to the left";
}

struct SpitCase {
  bool left;
  float x;   // where the spit appears
  float dx;  // where it goes
};

class LizardSpitTest : public LizardTest, public ::testing::WithParamInterface<SpitCase> {};

TEST_P(LizardSpitTest, SpitsStraightAheadFromItsMirroredMuzzle) {
  EnemyLizard& lizard = Lizard({{{0, 0}, "Move", 1}}, {1, 1});
  Frames(1);
  // The facing is set directly and the lizard is never woken, so it stays at the origin and the
  // spit's position is the muzzle's offset itself.
  Sprite(lizard.gameObject()).SetFlipX(GetParam().left);
  lizard.AttackBullet();
  const auto spit = All<BulletEnemyLizard>();
  ASSERT_EQ(spit.size(), 1u);
  EXPECT_NEAR(spit[0]->transform().position().x, GetParam().x, 1e-4f);
  EXPECT_NEAR(spit[0]->transform().position().y, 0.05f, 1e-4f);
  // Without a parent the spit is not carried along when the lizard moves or turns.
  EXPECT_EQ(spit[0]->gameObject().parent(), nullptr);
  Frames(60);
  // One second at speed 3 takes it from 0.65 to 3.65. The tolerance of 0.06 is just over one step
  // of travel, 3 / 60 = 0.05.
  EXPECT_NEAR(spit[0]->transform().position().x, GetParam().x + GetParam().dx, 0.06f) << "3 units a second";
}

INSTANTIATE_TEST_SUITE_P(Sides, LizardSpitTest,
                         ::testing::Values(SpitCase{false, 0.65f, 3}, SpitCase{true, -0.65f, -3}));

// ---- the shooting flyer --------------------------------------------------------------------

TEST_F(PathTest, TheShooterHoversToShootAfterItsFlightTimeAndFiresFromTheMirroredMuzzle) {
  engine::GameObject& o = OnPath("enemy_bird_fly_attack_bullet", {0, 0}, {{{0, 0}, "Fly", 1}, {{-6, 0}, "Fly", 1}},
                                 "Once", {{"_timeAttack", 1}, {"_speedBullet", 4}});
  auto* bird = o.GetComponent<EnemyBirdFlyAttackBullet>();
  Frames(1);
  bird->ActiObject();
  int steps = 0;
  // The cap of 200 steps ends the loop if the bird never stops to shoot; the count check below
  // then fails.
  while (bird->isMove() && steps < 200) {
    Frames(1);
    ++steps;
  }
  EXPECT_NEAR(steps, 61, 1) << "one second of flight";
  const float x = o.transform().position().x;
  Frames(30);
  EXPECT_EQ(o.transform().position().x, x) << "hovering";
  // The test calls the clip's events itself: this one fires the shot, and EndAnimationAttack later
  // releases the bird from its hover.
  bird->AnimationAttackBullet();
  EXPECT_EQ(FiredBy(o.name(), "_eventAttack"), 1);
  const auto shots = All<BulletEnemyFly>();
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_NEAR(shots[0]->transform().position().x, x - 0.6f, 1e-4f) << "flying left: the muzzle is mirrored";
  Frames(30);
  // Thirty steps at speed 4 are 2 units; 1.9 leaves a little room.
  EXPECT_LT(shots[0]->transform().position().x, x - 0.6f - 1.9f) << "and the shot goes left";
  bird->EndAnimationAttack();
  Frames(5);
  EXPECT_LT(o.transform().position().x, x) << "flying on";
}

// ---- enemy bullets -------------------------------------------------------------------------

struct BulletCase {
  const char* prefab;
  const char* wallLayer;
  // True expects the bullet removed with one collision event, false expects it still alive with
  // none.
  bool stops;
};

class BulletTest : public PathTest, public ::testing::WithParamInterface<BulletCase> {};

TEST_P(BulletTest, StopsAtGroundAndTheLizardsAlsoAtBoxes) {
  engine::GameObject& wall = Object("Wall", {2, 0});
  wall.SetLayer(Layer(GetParam().wallLayer));
  // The wall spans x from 1.75 to 2.25. In 0.7 s at speed 4 a bullet covers 2.8 units, so one that
  // is not stopped ends up beyond it.
  wall.AddComponent<engine::BoxCollider2D>()->SetSize({0.5f, 2});
  engine::GameObject& shot = Spawn(GetParam().prefab, {0, 0});
  // Each prefab carries one of the two bullet types, so one of these lines applies and the other
  // finds nothing.
  if (auto* b = shot.GetComponent<BulletEnemyLizard>()) b->AddPropertyBullet(4, {1, 0});
  if (auto* b = shot.GetComponent<BulletEnemyFly>()) b->AddPropertyBullet(4, {1, 0});
  // Name and handle are taken before the run, because the bullet may be gone afterwards and the
  // reference must not be used then. The handle gives null for a removed object.
  const std::string name = shot.name();
  const engine::Handle<engine::GameObject> kept = shot.handle();
  Run(0.7f);
  EXPECT_EQ(kept.get() == nullptr, GetParam().stops) << "removed when it stops";
  EXPECT_EQ(FiredBy(name, "_eventCollision"), GetParam().stops ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Walls, BulletTest,
                         ::testing::Values(BulletCase{"enemy_bullet_lizard", "Ground", true},
                                           BulletCase{"enemy_bullet_lizard", "Box", true},
                                           BulletCase{"enemy_bullet_fly", "Ground", true},
                                           BulletCase{"enemy_bullet_fly", "Box", false},  // through boxes
                                           BulletCase{"enemy_bullet_lizard", "Items", false}));

struct BulletHitCase {
  const char* prefab;
  Source source;
};

class BulletHitTest : public PathTest, public ::testing::WithParamInterface<BulletHitCase> {};

TEST_P(BulletHitTest, HurtsTheHeroItMeetsWithoutKnockBack) {
  HitHero& hero = Hero({1.5f, 0});
  engine::GameObject& shot = Spawn(GetParam().prefab, {0, 0});
  if (auto* b = shot.GetComponent<BulletEnemyLizard>()) b->AddPropertyBullet(4, {1, 0});
  if (auto* b = shot.GetComponent<BulletEnemyFly>()) b->AddPropertyBullet(4, {1, 0});
  const engine::Handle<engine::GameObject> kept = shot.handle();
  // Two units of flight at speed 4, enough to reach the hero at 1.5. The single hit and the null
  // handle show that the bullet is used up by it.
  Run(0.5f);
  ASSERT_EQ(hero.hits.size(), 1u);
  EXPECT_EQ(hero.hits[0].source, GetParam().source);
  EXPECT_EQ(hero.hits[0].damage, 10);
  EXPECT_EQ(hero.hits[0].velocity, (engine::Vec2{0, 0}));
  EXPECT_EQ(kept.get(), nullptr);
}

// The two bullets differ in the source they report: the flyer's shot counts as Boss, the lizard's
// as Enemy.
INSTANTIATE_TEST_SUITE_P(Bullets, BulletHitTest,
                         ::testing::Values(BulletHitCase{"enemy_bullet_lizard", Source::Enemy},
                                           BulletHitCase{"enemy_bullet_fly", Source::Boss}));

TEST_F(PathTest, ABulletAgesOnlyInPlayAndGoesAfterItsTime) {
  engine::GameObject& shot = Spawn("enemy_bullet_lizard", {0, 0});
  shot.GetComponent<BulletEnemyLizard>()->AddPropertyBullet(1, {1, 0});
  const engine::Handle<engine::GameObject> kept = shot.handle();
  GameManager::ChangeStatusGame(Enum::GameStatus::Pause);
  // Five seconds exceed the flight time of 3 s, so a bullet that aged during the pause would be
  // gone here.
  Run(5);
  ASSERT_NE(kept.get(), nullptr);
  EXPECT_EQ(shot.transform().position().x, 0) << "frozen";
  GameManager::ChangeStatusGame(Enum::GameStatus::Playing);
  // 2.9 s of play keep it alive and 0.2 s more, 3.1 s in all, end it. The two checks close in on
  // the 3 s from both sides.
  Run(2.9f);
  ASSERT_NE(kept.get(), nullptr);
  Run(0.2f);
  EXPECT_EQ(kept.get(), nullptr) << "3 s of flight";
}

}  // namespace
}  // namespace enemy_test
