// Hero bullets on a tiny level: the pool growing and reusing copies, flight and timeout, hits
// on damageable things, stops at ground, things the bullet flies through, the lingering hit
// effect, and the freeze outside play.

#include <gtest/gtest.h>

#include <vector>

#include "core/game_interfaces.h"
#include "core/game_manager.h"
#include "items/bullet_effect_hero.h"
#include "items/bullet_hero.h"
#include "items/pool_bullet_hero.h"
#include "platform/core/codec.h"
#include "platform/render/sprite_renderer.h"
#include "fake_target.h"
#include "support/hero_world.h"

namespace hero_test {

namespace {

using Status = Enum::GameStatus;

// Loads a level with a bullet pool and things to hit. The types are registered before the load so
// that the scene can create them, and one frame lets the pool fill itself.
class BulletTest : public HeroWorldTest {
 protected:
  BulletTest() {
    world->types().Add<FakeTarget>();
    world->types().Add<FakeHero>();
    world->LoadScenePathNow(std::string(HEROTRIO_TEST_DATA) + "/bullets.json");
    Frames(1);
    pool = PoolBulletHero::Instance;
  }
  // The path must name an object that has a FakeTarget, because neither lookup is checked before
  // use.
  FakeTarget& Target(const char* path) { return *world->FindObject(path)->GetComponent<FakeTarget>(); }
  // Only flight and direct damage vary between tests. The effect is fixed at 1 second and 6 damage
  // a second, which the ground test counts on.
  static PropertyBulletHero Property(float speed, float time, float damage = 10) {
    PropertyBulletHero p;
    p.speedMoveBullet = speed;
    p.timeExistBullet = time;
    p.damageBullet = damage;
    p.timeExistEffectBullet = 1;
    p.damageEffectBullet = 6;
    return p;
  }
  // Effects waiting in the pool are inactive and do not count. Only the red hero's effects are
  // counted.
  int ActiveEffects() const {
    int n = 0;
    world->ForEachObject([&n](engine::GameObject& o) {
      if (o.activeInHierarchy() && o.GetComponent<BulletEffectHeroRed>()) ++n;
    });
    return n;
  }

  PoolBulletHero* pool = nullptr;
};

TEST_F(BulletTest, PoolMakesTwoOfEachKindOnItsFirstFrame) {
  ASSERT_NE(pool, nullptr);
  EXPECT_EQ(pool->countBulletHeroRed(), 2u);
  EXPECT_EQ(pool->countBulletEffectHeroRed(), 2u);
  EXPECT_EQ(pool->countBulletHeroBlue(), 2u);
  EXPECT_EQ(pool->countBulletHeroGreen(), 2u);
  BulletHeroRed* first = PoolBulletHero::GetBulletHeroRed();
  ASSERT_NE(first, nullptr);
  // Asking for a bullet does not start it: the copy stays inactive, under the pool, until it is
  // played.
  EXPECT_FALSE(first->gameObject().activeSelf());
  EXPECT_EQ(first->gameObject().parent(), &pool->gameObject());
}

TEST_F(BulletTest, PoolGrowsWhenAllAreBusyAndReusesInListOrder) {
  std::vector<BulletHeroRed*> shots;
  for (int i = 0; i < 3; ++i) {
    BulletHeroRed* b = PoolBulletHero::GetBulletHeroRed();
    // A copy is busy only once it is played, so each must be played before the next is asked for.
    // The third request finds both first copies in flight and makes the pool grow from 2 to 3.
    b->PlayBullet({0, 3.0f + static_cast<float>(i)}, {1, 0}, Property(1, 0.5f), false);
    shots.push_back(b);
  }
  EXPECT_EQ(pool->countBulletHeroRed(), 3u);
  EXPECT_NE(shots[0], shots[1]);
  EXPECT_NE(shots[1], shots[2]);
  Run(0.6f);
  for (BulletHeroRed* b : shots) EXPECT_FALSE(b->gameObject().activeSelf());
  EXPECT_EQ(PoolBulletHero::GetBulletHeroRed(), shots[0]);
  shots[0]->PlayBullet({0, 3}, {1, 0}, Property(1, 0.5f), false);
  // With the first copy flying again, the second is the first free one in the list, and the count
  // stays at 3.
  EXPECT_EQ(PoolBulletHero::GetBulletHeroRed(), shots[1]);
  EXPECT_EQ(pool->countBulletHeroRed(), 3u);
}

TEST_F(BulletTest, FliesItsSpeedTimesItsTimeAndVanishesWithoutAnEffect) {
  BulletHeroRed* b = PoolBulletHero::GetBulletHeroRed();
  // Energised on purpose: even then, running out of time must leave no effect.
  b->PlayBullet({-20, 10}, {1, 0}, Property(5, 3), true);
  // 2.9 s and 3.1 s lie on both sides of the 3 s life. At speed 5 the flight covers 15 units, from
  // -20 to -5.
  Run(2.9f);
  EXPECT_TRUE(b->gameObject().activeSelf());
  Run(0.2f);
  EXPECT_FALSE(b->gameObject().activeSelf());
  EXPECT_NEAR(b->transform().position().x, -20 + 15, 0.1f);
  EXPECT_EQ(ActiveEffects(), 0) << "a timeout leaves no hit effect";
  // The event fires for a timeout too, and once.
  EXPECT_EQ(Fired("_eventCollision"), 1);
}

TEST_F(BulletTest, FacesItsDirection) {
  BulletHeroRed* b = PoolBulletHero::GetBulletHeroRed();
  b->PlayBullet({0, 10}, {-1, 0}, Property(1, 1), false);
  EXPECT_TRUE(b->GetComponent<engine::SpriteRenderer>()->flipX());
  // Played again while still flying, so the flip left by the first direction has to be cleared.
  b->PlayBullet({0, 10}, {1, 0}, Property(1, 1), false);
  EXPECT_FALSE(b->GetComponent<engine::SpriteRenderer>()->flipX());
}

TEST_F(BulletTest, PassesHeroesAndPickupsAndHurtsTheFirstDamageableThing) {
  BulletHeroRed* b = PoolBulletHero::GetBulletHeroRed();
  // Speed 6 for one second would reach x = 6, beyond the enemy, so an end between 2.5 and 4 means
  // that something stopped it.
  b->PlayBullet({0, 0}, {1, 0}, Property(6, 3, 12), false);
  Run(1);
  EXPECT_FALSE(b->gameObject().activeSelf());
  FakeTarget& enemy = Target("/Enemy");
  ASSERT_EQ(enemy.hits.size(), 1u);
  EXPECT_EQ(enemy.hits[0].source, Enum::SourceDamage::BulletPlayer);
  EXPECT_EQ(enemy.hits[0].by, &b->gameObject());
  EXPECT_EQ(enemy.hits[0].damage, 12);
  EXPECT_FALSE(enemy.hits[0].isTimer);
  EXPECT_LT(b->transform().position().x, 4) << "stopped at the enemy, not past the hero or the pickup";
  EXPECT_GT(b->transform().position().x, 2.5f);
}

TEST_F(BulletTest, StopsAtGroundAndLeavesAHurtingEffectWhenEnergised) {
  BulletHeroRed* b = PoolBulletHero::GetBulletHeroRed();
  b->PlayBullet({-2, -0.5f}, {-1, 0}, Property(6, 3), true);  // above the small enemy
  // Up to 3 units to the left in the half second that follows, enough to reach the ground and let
  // the effect begin.
  Run(0.5f);
  ASSERT_FALSE(b->gameObject().activeSelf());
  EXPECT_EQ(ActiveEffects(), 1);
  // 0.5 + 1.2 = 1.7 s after the shot, so a 1 s effect is over even if it began at the end of the
  // first wait.
  Run(1.2f);
  EXPECT_EQ(ActiveEffects(), 0) << "the effect lasts its time";
  FakeTarget& near = Target("/EnemyByTheWall");
  // About 60 hits fit into one second at one a frame. Asking for more than 30 leaves room for the
  // frames lost at either end.
  ASSERT_GT(near.hits.size(), 30u);
  EXPECT_TRUE(near.hits[0].isTimer);
  // The 6 damage a second is split over 60 frames, so one hit takes 0.1.
  EXPECT_NEAR(near.hits[0].damage, 6.0f / 60.0f, 1e-6f);
}

TEST_F(BulletTest, StopsAtGroundWithoutAnEffectWhenNotEnergised) {
  BulletHeroRed* b = PoolBulletHero::GetBulletHeroRed();
  b->PlayBullet({-2, 1.5f}, {-1, 0}, Property(6, 3), false);
  Run(0.5f);
  EXPECT_FALSE(b->gameObject().activeSelf());
  EXPECT_EQ(ActiveEffects(), 0);
}

TEST_F(BulletTest, BulletsAndEffectsFreezeOutsidePlay) {
  BulletHeroRed* b = PoolBulletHero::GetBulletHeroRed();
  b->PlayBullet({-10, 10}, {1, 0}, Property(5, 3), false);
  BulletEffectHeroRed* e = PoolBulletHero::GetBulletEffectHeroRed();
  // Placed by the enemy at the wall, so it would hurt that enemy if it ran during the pause.
  e->Play({-3.2f, -1.2f}, 0.5f, 6);
  GameManager::ChangeStatusGame(Status::Pause);
  Run(1);
  EXPECT_EQ(b->transform().position().x, -10);
  // Its 0.5 s are shorter than the 1 s pause, so still being active shows that its clock stood
  // still. The 0.6 s of play afterwards use it up.
  EXPECT_TRUE(e->gameObject().activeSelf());
  EXPECT_TRUE(Target("/EnemyByTheWall").hits.empty());
  GameManager::ChangeStatusGame(Status::Playing);
  Run(0.6f);
  EXPECT_GT(b->transform().position().x, -10);
  EXPECT_FALSE(e->gameObject().activeSelf());
}

}  // namespace
}  // namespace hero_test
