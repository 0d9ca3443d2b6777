// The fire demon on a tiny level: hidden until the arena brings it on, its death paying its
// gold once and finishing the level, its anger at half health doubling the ring, the choices
// of its status machine (from the generator's own next draws), the ring's recharge, its
// flights kept to its box, and its fireballs.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "bosses/boss_demon_fire.h"
#include "bosses/boss_world.h"
#include "bosses/bullet_boss_demon_fire.h"
#include "bosses/gui_map_boss.h"
#include "bosses/limit_fly_boss_demon_fire.h"
#include "core/game_contain.h"
#include "core/game_level_manager.h"
#include "core/game_manager.h"
#include "core/layer_manager.h"
#include "platform/anim/animator.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/ui/image.h"

namespace boss_test {
namespace {

using Status = Enum::GameStatus;
using EStatus = Enum::EnemyStatus;
using Attack = BossDemonFire::StypeAttack;

// The boss as a level places it, with a controller holding its parameters and one still
// state (the tests make the clip events themselves), flying in the box of /Box.
std::string DemonJson(const std::string& fields) {
  // The given fields are spliced in after a comma and close the boss component, so they need at
  // least one field and no comma at the end; an empty string would break the JSON. The fireball
  // speed of 6 set here is the one the ring and aiming tests expect.
  return R"({"name": "Demon", "layer": "Enemy", "components": [
    {"type": "Rigidbody2D", "bodyType": "Kinematic", "freezeRotation": true},
    {"type": "BoxCollider2D", "size": [1.4, 1.6]},
    {"type": "CharacterCollision", "_contactFilterGrounded": {"useLayerMask": true, "layerMask": ["Ground"]}},
    {"type": "SpriteRenderer"},
    {"type": "Animator", "controller": {"parameters": {"isAppear": false, "isFly": false, "isAttack": false,
      "attack": 0, "angry": false, "isDie": false}, "entry": "Still", "states": {"Still": {"clip": {"frames":
      ["sprites/box_wood.svg"], "length": 1, "loop": true}}}}},
    {"type": "BossDemonFire", "_guiMapBoss": {"ref": "/Gui"}, "_limitFlyBoss": {"ref": "/Box"},
     "_pointAttackBulle": {"ref": "Mouth"}, "_objBullet": {"template": "prefabs/boss_demon_fire_bullet.json"},
     "_speedMoveBullet": 6, )" +
         fields + R"(}],
    "children": [{"name": "Mouth", "position": [0.3, 0.5]}]})";
}

// What the shipped fireball template sets.
constexpr float kFireballDamage = 12;
// The lifetime test runs to 0.05 s either side of this number, so it has to follow the template
// when that changes.
constexpr float kFireballLife = 4;

// The boss flies in a box 8 wide and 4 high around (0, 3): x in [-4, 4], y in [1, 5].
const engine::Vec2 kHome{0, 3};

// Fixture for a boss driven by hand. The health bar and the box exist before a boss is spawned,
// because the boss's JSON refers to /Gui and /Box. The controller has one still state without
// events, so the tests call the clip-end and fireball methods themselves, in the order a clip
// would.
class DemonFireTest : public BossWorldTest {
 protected:
  DemonFireTest() {
    bar = MakeHealthBar();
    box = Object("Box", kHome).AddComponent<LimitFlyBossDemonFire>();
    box->SetBox({8, 4}, {0, 0});
    MakeHeroTouchable();
    Frames(1);
  }

  // Replaces the boss of an earlier table row, so a reference kept from a previous call is no
  // longer valid. The frame run after the spawn lets the new boss start up before a test touches
  // it.
  BossDemonFire& MakeBoss(const std::string& fields) {
    if (boss) world->Destroy(boss->gameObject());
    boss = Spawn(DemonJson(fields), kHome).GetComponent<BossDemonFire>();
    Frames(1);
    return *boss;
  }
  // On, with its entrance over: the fight runs.
  BossDemonFire& Fighting(const std::string& fields = R"("_hp": 100)") {
    MakeBoss(fields);
    boss->Appear();
    Frames(1);
    // Stands in for the end of the appear clip. It puts the boss in Idle, and play starts right
    // after it, so the Idle wait and the ring's recharge run from here.
    boss->EndAnimationAppear();
    GameManager::ChangeStatusGame(Status::Playing);
    return *boss;
  }
  // Standing still (no status of the three) while the ring recharges.
  void ReadyRing() {
    boss->EnemyChangeStatus(EStatus::Other);
    // A little over the ring's five seconds, so the flag is up with a few frames to spare.
    Run(5.1f);
    ASSERT_TRUE(boss->isWaitAttackMultiBullet());
  }
  // The hit carries no source object and no push. isTimer marks damage over time, which lowers
  // health like a hit but raises no _eventTakeDamage.
  void Hit(float damage, bool isTimer = false) {
    boss->TakeDamage(Enum::SourceDamage::BulletPlayer, nullptr, {0, 0}, damage, isTimer);
  }
  bool Param(const char* name) const { return boss->GetComponent<engine::Animator>()->GetBool(name); }
  float FloatParam(const char* name) const { return boss->GetComponent<engine::Animator>()->GetFloat(name); }
  GUIMapBoss& Gui() const { return *world->FindObject("/Gui")->GetComponent<GUIMapBoss>(); }
  float HeroHp() const { return green->GetDataHp().hpCurrent; }
  // Lists the live fireballs among the scene's roots, leaving out those already destroyed but
  // still in the list. The order is the scene's own, and the ring test relies on it matching the
  // order of making.
  std::vector<BulletBossDemonFire*> Fireballs() const {
    std::vector<BulletBossDemonFire*> found;
    for (const auto& root : world->activeScene()->roots()) {
      if (root->destroyed() || !root->activeSelf()) continue;
      if (auto* c = root->GetComponent<BulletBossDemonFire>()) found.push_back(c);
    }
    return found;
  }
  void RemoveFireballs() {
    // The loop walks the vector that Fireballs returned, not the scene's list, so destroying while
    // looping is fine. The frame after it lets the destruction finish before the next case counts
    // again.
    for (BulletBossDemonFire* f : Fireballs()) world->Destroy(f->gameObject());
    Frames(1);
  }

  engine::Image* bar = nullptr;
  LimitFlyBossDemonFire* box = nullptr;
  // Null until the first MakeBoss, then the latest boss made.
  BossDemonFire* boss = nullptr;
};

// ---- coming on, death -------------------------------------------------------------------

TEST_F(DemonFireTest, WaitsHiddenComesOnKinematicAndStaysKinematicForTheFight) {
  // The entrance belongs to Storyline, so the status is set before the boss is made and stays
  // there for the whole test.
  GameManager::ChangeStatusGame(Status::Storyline);
  MakeBoss(R"("_hp": 60)");
  EXPECT_FALSE(boss->gameObject().activeSelf());
  EXPECT_FALSE(Gui().gameObject().activeSelf());
  boss->Appear();
  EXPECT_TRUE(boss->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(boss->hpCurrent(), 60);
  EXPECT_FLOAT_EQ(bar->fillAmount(), 1);
  EXPECT_TRUE(Param("isAppear"));
  // 30 of 60 is exactly half, enough to anger the boss if it counted, so this one hit checks both
  // that health stays and that anger does not start.
  Hit(30);
  EXPECT_FLOAT_EQ(boss->hpCurrent(), 60) << "no harm while it comes on";
  EXPECT_FALSE(boss->isBossAngry());
  boss->EndAnimationAppear();
  EXPECT_FALSE(Param("isAppear"));
  EXPECT_TRUE(Gui().gameObject().activeSelf());
  EXPECT_EQ(boss->enemyStatus(), EStatus::Idle);
  EXPECT_EQ(boss->GetComponent<engine::Rigidbody2D>()->bodyType(), engine::RigidbodyType2D::Kinematic);
}

// Adds what a paid death needs to be measured: a level manager in the world and a known amount of
// gold to start from.
class DemonFireDeathTest : public DemonFireTest {
 protected:
  DemonFireDeathTest() {
    Object("GameLevelManager", {0, 0}).AddComponent<GameLevelManager>();
    Run(1.2f);
    // Adds the difference, which may be negative, so the total is 50 whatever was there before.
    // With the reward of 250 the test then expects 300.
    GameContain::Instance->PlussGold(50 - GameContain::Instance->GetGold());
  }
};

TEST_F(DemonFireDeathTest, TheKillingHitFinishesTheLevelPaysTheGoldOnceAndTheBossFalls) {
  // The wait of nine seconds keeps the boss in Idle, so no attack or flight mixes with the hits.
  Fighting(R"("_hp": 30, "_goldReward": 250, "_timeWaitNextStatus": [9, 9])");
  struct Step {
    float damage;
    bool isTimer;
    float hpAfter;
  };
  // Health goes 30, 20, 20, 15, 0. Of the four hits just the first raises _eventTakeDamage: the
  // second does no damage, the third is damage over time, and the last raises _eventDie instead.
  const Step hits[] = {{10, false, 20}, {0, false, 20}, {5, true, 15}, {15, false, 0}};
  for (const Step& h : hits) {
    Hit(h.damage, h.isTimer);
    EXPECT_FLOAT_EQ(boss->hpCurrent(), h.hpAfter);
    EXPECT_FLOAT_EQ(bar->fillAmount(), h.hpAfter / 30);
  }
  EXPECT_EQ(Fired("_eventTakeDamage"), 1) << "one single hit that did not kill";
  EXPECT_EQ(GameManager::gameStatus, Status::GameFinish);
  EXPECT_EQ(GameContain::Instance->GetGold(), 300);
  EXPECT_EQ(Fired("_eventDie"), 1);
  EXPECT_FALSE(Gui().gameObject().activeSelf());
  EXPECT_EQ(boss->gameObject().layer(), LayerManager::layerIgnoreEnemy);
  // A Dynamic body is taken by gravity, and a collider that is not a trigger can come to rest on
  // the ground, so together these let the dead flyer drop and land.
  EXPECT_EQ(boss->GetComponent<engine::Rigidbody2D>()->bodyType(), engine::RigidbodyType2D::Dynamic);
  EXPECT_FALSE(boss->GetComponent<engine::Collider2D>()->isTrigger());
  EXPECT_TRUE(Param("isDie"));
  boss->EndAnimationDie();
  EXPECT_FALSE(Param("isDie"));

  // Dead for good, even should play run again: no second death, bar change or gold.
  for (Status s : {Status::GameFinish, Status::Playing}) {
    GameManager::ChangeStatusGame(s);
    // A marker value: a dead boss that still wrote its bar would change it from one half.
    bar->SetFillAmount(0.5f);
    Hit(50);
    Hit(5, true);
    EXPECT_EQ(Fired("_eventDie"), 1);
    EXPECT_EQ(Fired("_eventTakeDamage"), 1);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.5f);
    EXPECT_EQ(GameContain::Instance->GetGold(), 300);
  }
}

TEST_F(DemonFireTest, AHeroThatRunsIntoItsBodyIsBurntOnce) {
  Fighting(R"("_damageCollision": 15, "_timeWaitNextStatus": [9, 9])");
  auto* body = HeroObject().GetComponent<engine::Rigidbody2D>();
  body->SetBodyType(engine::RigidbodyType2D::Dynamic);
  // The hero starts 2 to the right, and the boss's side is 0.7 from its centre, so at 4 a second
  // they touch within 0.33 s and the half second covers the touch and some time after it.
  PutHero(kHome + engine::Vec2{2, 0});
  body->SetVelocity({-4, 0});
  const float hp = HeroHp();
  Run(0.5f);
  EXPECT_FLOAT_EQ(hp - HeroHp(), 15) << "one touch, one burn";
  EXPECT_EQ(boss->transform().position(), kHome) << "a flyer is not pushed";
}

// ---- anger and the ring -------------------------------------------------------------------

TEST_F(DemonFireTest, TheRingHasFiveFireballsUntilHalfHealthThenTen) {
  struct Case {
    const char* what;
    std::vector<float> hits;  // negative: damage over time
    bool angry;
  };
  // Of 100 health, 30 and 19.5 leave 50.5 and the boss stays calm, while 30 and 20 leave 50 and it
  // is angry, so the limit itself counts as half. Damage over time counts the same, and a later
  // hit of nothing does not undo the anger.
  const Case cases[] = {
      {"full health", {}, false},
      {"just above half", {30, 19.5f}, false},
      {"exactly half", {30, 20}, true},
      {"half by damage over time", {-25, -25}, true},
      {"below half, then nothing more", {60, 0}, true},
      {"a hit of nothing at full health", {0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fighting(R"("_hp": 100, "_timeWaitNextStatus": [9, 9])");
    // The sign only picks the kind of damage: -25 becomes 25 over time, while 30 and 0 are plain
    // hits.
    for (float h : c.hits) Hit(std::fabs(h), h < 0);
    EXPECT_EQ(boss->isBossAngry(), c.angry);
    boss->CharacterInsMultiBullet();
    const std::vector<BulletBossDemonFire*> ring = Fireballs();
    const int n = c.angry ? 10 : 5;
    ASSERT_EQ(static_cast<int>(ring.size()), n);
    for (int i = 0; i < n; ++i) {
      // The ring starts pointing right and turns counterclockwise in equal steps, 72 degrees for
      // five and 36 for ten. The second of five therefore flies along (0.309, 0.951).
      const float a = (360.0f / n) * i * engine::kDegToRad;
      EXPECT_NEAR(ring[i]->directionMove().x, std::cos(a), 1e-5f) << i;
      EXPECT_NEAR(ring[i]->directionMove().y, std::sin(a), 1e-5f) << i;
      EXPECT_FLOAT_EQ(ring[i]->speedBullet(), 6);
      EXPECT_FLOAT_EQ(ring[i]->timeExistCurrent(), 0);
      EXPECT_EQ(ring[i]->transform().position(), kHome) << "from the boss itself";
    }
    RemoveFireballs();
  }
}

TEST_F(DemonFireTest, AngerLastsTheFightAndTheKillingHitSetsItTooButANewEntranceClearsIt) {
  Object("GameLevelManager", {0, 0}).AddComponent<GameLevelManager>();
  Run(1.2f);
  Fighting(R"("_hp": 100, "_timeWaitNextStatus": [9, 9])");
  // One blow takes health from full past half to zero, so anger has to be set on the way even
  // though the boss dies.
  Hit(150);
  EXPECT_TRUE(boss->isBossAngry()) << "the lethal hit, from full health";
  GameManager::ChangeStatusGame(Status::Storyline);
  // The same boss comes on again without being respawned, so it is Appear that has to refill
  // health and clear the anger.
  boss->Appear();
  EXPECT_FALSE(boss->isBossAngry());
  EXPECT_FLOAT_EQ(boss->hpCurrent(), 100);
}

// ---- choices from Idle ------------------------------------------------------------------

TEST_F(DemonFireTest, FromIdleTheHerosPlaceSetsTheOddsOfRingFireballAndFlight) {
  struct Case {
    const char* what;
    engine::Vec2 hero;  // relative to the boss
    bool ringReady;
    int r;
    EStatus status;
    Attack attack;
  };
  // With the boss at (0, 3), far puts the hero at (-4.5, 4), beyond the side of the box, and above
  // puts him at (2, 5.5), over its top. Level puts him at (-3, 5), just on the top edge and still
  // inside.
  const engine::Vec2 far{-4.5f, 1}, above{2, 2.5f}, level{-3, 2};
  // The rows sit on both sides of each limit. Far or above, a draw up to 60 flies, 61 to 80 spits
  // and 81 or more asks for the ring; level with the hero the limits are 30 and 70. A ring asked
  // for while it recharges becomes a single fireball.
  const Case cases[] = {
      {"far: ring", far, true, 81, EStatus::Attack, Attack::MultiBullet},
      {"far: ring check, recharging", far, false, 99, EStatus::Attack, Attack::Bullet},
      {"far: fireball", far, true, 80, EStatus::Attack, Attack::Bullet},
      {"far: fireball", far, true, 61, EStatus::Attack, Attack::Bullet},
      {"far: fly", far, true, 60, EStatus::Fly, Attack::Bullet},
      {"far: fly", far, true, 0, EStatus::Fly, Attack::Bullet},
      {"above: ring", above, true, 81, EStatus::Attack, Attack::MultiBullet},
      {"above: fireball", above, true, 61, EStatus::Attack, Attack::Bullet},
      {"above: fly", above, true, 60, EStatus::Fly, Attack::Bullet},
      {"level: ring", level, true, 71, EStatus::Attack, Attack::MultiBullet},
      {"level: ring check, recharging", level, false, 71, EStatus::Attack, Attack::Bullet},
      {"level: fireball", level, true, 70, EStatus::Attack, Attack::Bullet},
      {"level: fireball", level, true, 31, EStatus::Attack, Attack::Bullet},
      {"level: fly", level, true, 30, EStatus::Fly, Attack::Bullet},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.what) + " " + std::to_string(c.r));
    Fighting(R"("_timeWaitNextStatus": [0, 0])");
    if (c.ringReady) ReadyRing();
    // Entering Idle draws the wait, so it comes before the seeding below; otherwise that draw
    // would use up the number meant for the decision. The wait is zero, so the next frame decides.
    boss->EnemyChangeStatus(EStatus::Idle);
    const engine::Vec2 hero = kHome + c.hero;
    PutHero(hero);
    SeedWhere([&c](engine::Random& g) { return g.Range(0, 100) == c.r; });
    Frames(1);
    EXPECT_EQ(boss->enemyStatus(), c.status);
    if (c.status == EStatus::Attack) {
      EXPECT_EQ(boss->stypeAttack(), c.attack);
      EXPECT_FLOAT_EQ(FloatParam("attack"), static_cast<float>(c.attack));
      EXPECT_TRUE(Param("isAttack"));
      // For example, the far hero at (-4.5, 4) gives a target of (-4, 4), and the one above at (2,
      // 5.5) gives (2, 5).
      const engine::Vec2 kept{std::clamp(hero.x, -4.0f, 4.0f), std::clamp(hero.y, 1.0f, 5.0f)};
      EXPECT_EQ(boss->localTarget(), kept) << "an attack aims at the hero, kept to the box";
    } else {
      EXPECT_TRUE(Param("isFly"));
      EXPECT_FALSE(Param("isAttack"));
    }
    const bool ringUsed = c.status == EStatus::Attack && c.attack == Attack::MultiBullet;
    // A boss that was ready stays ready after a spit or a flight, and one that was still
    // recharging has not become ready in a single frame.
    EXPECT_EQ(boss->isWaitAttackMultiBullet(), c.ringReady && !ringUsed) << "only the ring itself recharges";
  }
}

TEST_F(DemonFireTest, AFlightGoesBesideTheHeroOrToAFreePointOnItsSideInsideTheBox) {
  struct Case {
    const char* what;
    engine::Vec2 hero;  // absolute; the boss is at (0, 3)
    // The first draw chooses the flight, the second whether it goes beside the hero or to a free
    // point.
    int r, r2;
    float xMin, xMax, yMin, yMax;
  };
  // Beside means 0.5 to 2 from the hero sideways and up to 1 in height, then kept to the box: a
  // hero at (-4.5, 2) gives x from -4 to -2.5 and y from 2 to 3. A free point stays at least 1 to
  // one side of him, so for the same hero x runs from -3.5 to 4 over the full height. The second
  // draw goes beside him from 31 when he is far, 41 when he is above or below, and 76 when level.
  const Case cases[] = {
      {"far left: beside, on the boss's side", {-4.5f, 2}, 60, 31, -4, -2.5f, 2, 3},
      {"far right: beside, on the boss's side", {4.5f, 4}, 0, 99, 2.5f, 4, 3, 4},
      {"far left: free, right of the hero", {-4.5f, 2}, 0, 30, -3.5f, 4, 1, 5},
      {"far right: free, left of the hero", {4.5f, 4}, 30, 0, -4, 3.5f, 1, 5},
      {"above right: left of the hero", {2, 5.5f}, 60, 41, 0, 1.5f, 4.5f, 5},
      {"below left: still left of the hero", {-2, 0.5f}, 10, 99, -4, -2.5f, 1, 1.5f},
      {"above: free", {2, 5.5f}, 60, 40, -4, 1, 1, 5},
      {"level: left of the hero", {2, 3}, 30, 76, 0, 1.5f, 3, 4},
      {"level: free", {-2, 3}, 0, 75, -1, 4, 1, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fighting(R"("_timeWaitNextStatus": [0, 0])");
    PutHero(c.hero);
    for (int i = 0; i < 10; ++i) {
      boss->EnemyChangeStatus(EStatus::Other);
      // The last round's flight may already have moved the boss, and its place decides which side
      // and which odds apply.
      boss->transform().SetPosition(kHome);
      boss->EnemyChangeStatus(EStatus::Idle);
      // The first two draws fix the choice, and the third must be at least 10 times the round
      // number, up to 90 in the last, so the ten rounds try different points instead of repeating
      // one.
      SeedWhere([&c, i](engine::Random& g) {
        return g.Range(0, 100) == c.r && g.Range(0, 100) == c.r2 && g.Range(0, 100) >= 10 * i;
      });
      Frames(1);
      ASSERT_EQ(boss->enemyStatus(), EStatus::Fly);
      const engine::Vec2 t = boss->localTarget();
      EXPECT_GE(t.x, c.xMin - 1e-4f);
      EXPECT_LE(t.x, c.xMax + 1e-4f);
      EXPECT_GE(t.y, c.yMin - 1e-4f);
      EXPECT_LE(t.y, c.yMax + 1e-4f);
    }
  }
}

// ---- timing -------------------------------------------------------------------------------

TEST_F(DemonFireTest, IdleLastsItsDrawnLengthAndTheRingIsReadyFiveSecondsOfPlayAfterEachUse) {
  // Equal bounds make the drawn wait exactly 1.5 s.
  Fighting(R"("_timeWaitNextStatus": [1.5, 1.5])");
  PutHero(kHome + engine::Vec2{-3, 0});
  EXPECT_FLOAT_EQ(boss->timeWaitNextStatusCurrent(), 1.5f);
  EXPECT_NEAR(Until([&] { return boss->enemyStatus() != EStatus::Idle; }, 3), 1.5f, 0.02f);

  // The ring counts from the start of the fight; a pause stops the count.
  boss->EnemyChangeStatus(EStatus::Other);
  // A new boss, so its recharge starts again from zero.
  Fighting(R"("_timeWaitNextStatus": [9, 9])");
  Run(3);
  GameManager::ChangeStatusGame(Status::Pause);
  Run(4);
  EXPECT_FALSE(boss->isWaitAttackMultiBullet());
  GameManager::ChangeStatusGame(Status::Playing);
  // Three seconds were played before the pause, so two of the five remain. Had the four paused
  // seconds counted, the ring would have been ready already.
  EXPECT_NEAR(Until([&] { return boss->isWaitAttackMultiBullet(); }, 3), 2, 0.02f);

  // Used: ready again 5 s later, whatever the boss does meanwhile.
  boss->EnemyChangeStatus(EStatus::Other);
  boss->EnemyChangeStatus(EStatus::Idle);
  // The seed is set nine seconds before the decision, so the test also depends on nothing else
  // drawing from the generator during the wait.
  SeedWhere([](engine::Random& g) { return g.Range(0, 100) == 99; });
  Until([&] { return boss->enemyStatus() == EStatus::Attack; }, 10);
  ASSERT_EQ(boss->stypeAttack(), Attack::MultiBullet);
  ASSERT_FALSE(boss->isWaitAttackMultiBullet());
  boss->EndAnimationAttack();
  EXPECT_EQ(boss->enemyStatus(), EStatus::Idle);
  EXPECT_FALSE(Param("isAttack"));
  // Counted from the use of the ring and not from the end of its attack. The new Idle wait is nine
  // seconds, so no second ring can restart the count first.
  EXPECT_NEAR(Until([&] { return boss->isWaitAttackMultiBullet(); }, 6), 5, 0.05f);
}

TEST_F(DemonFireTest, AFlightEndsOnArrivalOrAfterFiveSecondsEachAxisAtTheFlightSpeed) {
  struct Case {
    const char* what;
    engine::Vec2 point;  // the box shrunk to one point, relative to home
    float speed;
    float took;  // arrival is seen in the frame after the last step
    engine::Vec2 end;  // relative to home
  };
  // One unit at 3 a second is 20 frames at 60 a second, plus the frame that notices the arrival,
  // so 21; the shorter axis is done after 10 and waits. At 0.5 a second, five seconds cover 2.5 of
  // the 3 units, while the other axis has reached its 1.
  const Case cases[] = {
      {"arrives", {1, -0.5f}, 3, 21.0f / 60, {1, -0.5f}},
      {"too far for five seconds", {3, 1}, 0.5f, 5, {2.5f, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fighting(R"("_timeWaitNextStatus": [9, 9], "_speedFly": )" + std::to_string(c.speed));
    // A box of no size leaves a single point to choose, so RandomNewLocalTarget gives this target
    // whatever it draws.
    box->SetBox({0, 0}, c.point);
    PutHero({40, 0});
    boss->RandomNewLocalTarget();
    boss->EnemyChangeStatus(EStatus::Fly);
    EXPECT_NEAR(Until([&] { return boss->enemyStatus() == EStatus::Idle; }, 6), c.took, 0.02f);
    const engine::Vec2 p = boss->transform().position() - kHome;
    EXPECT_NEAR(p.x, c.end.x, 0.02f);
    EXPECT_NEAR(p.y, c.end.y, 0.02f);
    EXPECT_FALSE(Param("isFly"));
  }
}

TEST_F(DemonFireTest, AFlightBlockedByAWallStillMovesOnTheOtherAxis) {
  Fighting(R"("_timeWaitNextStatus": [9, 9], "_speedFly": 2)");
  // The wall's near face is 1 from home and the boss is 0.7 from centre to side, so its centre
  // stops near 0.3. The wall reaches 4 above home, too high to be cleared by a climb of 1.5.
  engine::GameObject& wall = Object("Wall", kHome + engine::Vec2{1.2f, 0});
  wall.SetLayer(Layer("Ground"));
  wall.AddComponent<engine::BoxCollider2D>()->SetSize({0.4f, 8});
  box->SetBox({0, 0}, {3, 1.5f});
  Frames(1);
  boss->RandomNewLocalTarget();
  boss->EnemyChangeStatus(EStatus::Fly);
  EXPECT_EQ(boss->localTarget(), (kHome + engine::Vec2{3, 1.5f}));
  // At 2 a second the climb of 1.5 takes 0.75 s, so a second is enough. Without the wall the boss
  // would be 2 to the right by then.
  Run(1);
  const engine::Vec2 p = boss->transform().position() - kHome;
  EXPECT_LT(p.x, 0.5f) << "held at the wall";
  EXPECT_NEAR(p.y, 1.5f, 0.05f) << "rose all the way meanwhile";
}

// ---- fireballs ----------------------------------------------------------------------------

TEST_F(DemonFireTest, TheAimedFireballLeavesTheMouthTowardTheHeroWithinFortyFiveDegrees) {
  struct Case {
    engine::Vec2 hero;  // relative to the boss
    float degrees;
  };
  // The angle is taken from the boss's centre, although the fireball starts at the mouth: (4, 1)
  // gives the arctangent of 1/4, about 14 degrees. It is held to 45 either side of straight right
  // or straight left, so (1, 6), about 80 degrees, becomes 45 and (-2, 6) becomes 135. A hero
  // straight below counts as being on the right.
  const Case cases[] = {
      {{4, 1}, 14.036243f}, {{3, -3}, -45}, {{0, -5}, -45}, {{1, 6}, 45},
      {{-4, -1}, 194.03624f}, {{-2, 6}, 135}, {{-0.5f, -5}, 225}, {{-4, 0}, 180},
  };
  Fighting(R"("_timeWaitNextStatus": [9, 9])");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.hero.x) + ", " + std::to_string(c.hero.y));
    PutHero(kHome + c.hero);
    boss->CharacterInsBullet();
    const std::vector<BulletBossDemonFire*> made = Fireballs();
    ASSERT_EQ(made.size(), 1u);
    const float a = c.degrees * engine::kDegToRad;
    EXPECT_NEAR(made[0]->directionMove().x, std::cos(a), 1e-4f);
    EXPECT_NEAR(made[0]->directionMove().y, std::sin(a), 1e-4f);
    EXPECT_FLOAT_EQ(made[0]->speedBullet(), 6);
    EXPECT_EQ(made[0]->transform().position(), (kHome + engine::Vec2{0.3f, 0.5f})) << "the mouth, not mirrored";
    RemoveFireballs();
  }
  // Each fireball was removed within a frame of being made, before it could reach anything.
  EXPECT_EQ(Fired("_eventCollision"), 0);
}

TEST_F(DemonFireTest, AFireballStopsAtGroundAndTheHeroFliesThroughBoxesAndBurnsOut) {
  Fighting(R"("_timeWaitNextStatus": [9, 9])");
  Ground(-20, 20, -3);
  engine::GameObject& crate = Object("Crate", kHome + engine::Vec2{2, 0});
  crate.SetLayer(Layer("Box"));
  crate.AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
  struct Case {
    const char* what;
    engine::Vec2 hero;
    engine::Vec2 direction;
    float seconds;
    bool gone;
    float damage;
  };
  const Case cases[] = {
      {"the ground", {40, 0}, {0, -1}, 1, true, 0},
      {"a box, flown through", {40, 0}, {1, 0}, 1, false, 0},
      {"the hero", {-2, 3.5f}, {-1, 0}, 1, true, kFireballDamage},
      {"nothing: alive just before its lifetime", {40, 0}, {0, 1}, kFireballLife - 0.05f, false, 0},
      {"nothing: burnt out after it", {40, 0}, {0, 1}, kFireballLife + 0.05f, true, 0},
  };
  int stops = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PutHero(c.hero);
    const float hp = HeroHp();
    boss->CharacterInsBullet();
    ASSERT_EQ(Fireballs().size(), 1u);
    // Replaces the aimed direction and the speed, so the path does not depend on where the hero
    // stands. It starts at the mouth, at (0.3, 3.5), which is why the hero to be hit stands at
    // height 3.5. In one second it covers 8 units, well past the crate.
    Fireballs()[0]->AddPropertyBullet(8, c.direction);
    Run(c.seconds);
    // A running total, since the event count is not reset between cases. The limit of two seconds
    // leaves out the fireball that is gone because its lifetime ended, so the total ends at 2, for
    // the ground and the hero.
    stops += (c.gone && c.seconds < 2) ? 1 : 0;
    EXPECT_EQ(Fired("_eventCollision"), stops) << "burning out raises nothing";
    EXPECT_FLOAT_EQ(hp - HeroHp(), c.damage);
    EXPECT_EQ(Fireballs().empty(), c.gone);
    // Clears the fireballs that outlived their case, so that the next one again finds exactly one.
    RemoveFireballs();
  }
}

}  // namespace
}  // namespace boss_test
