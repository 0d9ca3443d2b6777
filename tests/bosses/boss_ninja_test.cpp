// The ninja boss on a tiny level: hidden until the arena brings it on, its health bar, its
// death paying its gold once and finishing the level, the choices of its status machine
// (from the generator's own next draw), the timing of its attacks, its aimed bullets, its
// strike, its shout and its minions.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "bosses/boss_ninja.h"
#include "bosses/boss_ninja_attack_near.h"
#include "bosses/boss_ninja_attack_voice.h"
#include "bosses/boss_world.h"
#include "bosses/bullet_boss_ninja.h"
#include "bosses/enemy_boss_ninja.h"
#include "bosses/gui_map_boss.h"
#include "core/game_contain.h"
#include "core/game_interfaces.h"
#include "core/game_level_manager.h"
#include "core/game_manager.h"
#include "core/layer_manager.h"
#include "heroes/player_manager.h"
#include "platform/anim/animator.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/capsule_collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/ui/image.h"

namespace boss_test {
namespace {

using Status = Enum::GameStatus;
using EStatus = Enum::EnemyStatus;
using Attack = BossNinja::StypeAttack;

// The boss as a level places it.
std::string NinjaJson(const std::string& fields) {
  // The text of fields is spliced in after a trailing comma, so it must hold at least one JSON
  // member and must not end in a comma itself. BossBodyJson has to leave the component list open,
  // because this part adds the BossNinja component and then closes the list. The refs Near, Voice
  // and PointBullet name the children declared at the end.
  return BossBodyJson("Ninja", "[1, 2]") + R"(
    {"type": "BossNinja", "_guiMapBoss": {"ref": "/Gui"}, "_spriteRenderer": {"ref": "."},
     "_scriptAttackNear": {"ref": "Near"}, "_scriptAttackVoice": {"ref": "Voice"},
     "_pointAttackBullet": {"ref": "PointBullet"}, "_objBulet": {"template": "prefabs/boss_ninja_bullet.json"},
     "_objEnemy": {"template": "prefabs/boss_ninja_minion.json"}, "_speedMoveBullet": 6, )" +
         fields + R"(}],
    "children": [
      {"name": "Near", "position": [0.8, 0], "components": [{"type": "BoxCollider2D", "size": [1, 1.5],
        "isTrigger": true}, {"type": "BossNinjaAttackNear", "_damageAttackNear": 12}]},
      {"name": "Voice", "components": [{"type": "CircleCollider2D", "radius": 2.5, "isTrigger": true},
        {"type": "BossNinjaAttackVoice", "_damage": 7}]},
      {"name": "PointBullet", "position": [0.6, 0.3]}]})";
}

// What the shipped bullet template sets.
constexpr float kBulletDamage = 10;
// The tests count in frames of 1/60 s, so this lifetime is 150 frames.
constexpr float kBulletLifetime = 2.5f;

// Shared setup for a boss without running clips: the tests call the clip events, such as
// EndAnimationAppear or CharacterInsBullet, by hand, which lets them pick the exact frame. A test
// starts with MakeBoss for a hidden boss or Fighting for an active one; both store it in ninja,
// which is null before that.
class NinjaTest : public BossWorldTest {
 protected:
  NinjaTest() {
    // The bar comes before any boss, because the boss's JSON refers to /Gui.
    bar = MakeHealthBar();
    MakeHeroTouchable();  // far out of the boss's sight
    Frames(1);
  }

  // Leaves the boss at the origin, inactive and with zero health until Appear is called. The
  // positions in the tests count on that origin.
  BossNinja& MakeBoss(const std::string& fields = R"("_hp": 100)") {
    ninja = Spawn(NinjaJson(fields), {0, 0}).GetComponent<BossNinja>();
    Frames(1);
    return *ninja;
  }
  // On, with its entrance over: the fight runs.
  BossNinja& Fighting(const std::string& fields = R"("_hp": 100)") {
    // The order matters: Appear activates the boss and fills its health, EndAnimationAppear makes
    // its body dynamic and puts it in Idle, and only then does Playing let the fight run, since
    // hits are ignored during the entrance.
    MakeBoss(fields);
    ninja->Appear();
    Frames(1);
    ninja->EndAnimationAppear();
    GameManager::ChangeStatusGame(Status::Playing);
    return *ninja;
  }
  bool Param(const char* name) const { return ninja->GetComponent<engine::Animator>()->GetBool(name); }
  float FloatParam(const char* name) const { return ninja->GetComponent<engine::Animator>()->GetFloat(name); }
  GUIMapBoss& Gui() const { return *world->FindObject("/Gui")->GetComponent<GUIMapBoss>(); }
  float HeroHp() const { return green->GetDataHp().hpCurrent; }
  // Returns the last live bullet in root order, or null if there is none. Destroyed and inactive
  // roots are skipped, so a bullet that has just hit something does not count as still flying.
  BulletBossNinja* LastBullet() const {
    BulletBossNinja* found = nullptr;
    for (const auto& root : world->activeScene()->roots()) {
      if (root->destroyed() || !root->activeSelf() || root->name() != "BulletBossNinja") continue;
      if (auto* b = root->GetComponent<BulletBossNinja>()) found = b;
    }
    return found;
  }

  engine::Image* bar = nullptr;
  BossNinja* ninja = nullptr;
};

// ---- coming on ---------------------------------------------------------------------------

TEST_F(NinjaTest, WaitsHiddenThenComesOnAtFullHealthAndStartsTheFightWhenItsEntranceEnds) {
  GameManager::ChangeStatusGame(Status::Storyline);
  MakeBoss();
  EXPECT_FALSE(ninja->gameObject().activeSelf());
  EXPECT_FALSE(Gui().gameObject().activeSelf());
  // Health is not taken from _hp at load; Appear sets it.
  EXPECT_FLOAT_EQ(ninja->GetComponent<BossNinja>()->hpCurrent(), 0);

  // An arbitrary low fill, so that reading 1 afterwards proves Appear refilled the bar.
  bar->SetFillAmount(0.2f);
  ninja->Appear();
  EXPECT_TRUE(ninja->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(ninja->hpCurrent(), 100);
  EXPECT_FLOAT_EQ(bar->fillAmount(), 1);
  EXPECT_FALSE(Gui().gameObject().activeSelf()) << "full, but not shown yet";
  // The body is kinematic during the entrance, so gravity and contacts cannot push the boss until
  // EndAnimationAppear makes it dynamic.
  EXPECT_EQ(ninja->GetComponent<engine::Rigidbody2D>()->bodyType(), engine::RigidbodyType2D::Kinematic);
  EXPECT_TRUE(Param("isAppear"));
  ninja->TakeDamage(Enum::SourceDamage::BulletPlayer, nullptr, {0, 0}, 30, false);
  EXPECT_FLOAT_EQ(ninja->hpCurrent(), 100) << "no harm while it comes on";

  ninja->EndAnimationAppear();
  EXPECT_FALSE(Param("isAppear"));
  EXPECT_EQ(ninja->GetComponent<engine::Rigidbody2D>()->bodyType(), engine::RigidbodyType2D::Dynamic);
  EXPECT_TRUE(Gui().gameObject().activeSelf());
  EXPECT_EQ(ninja->enemyStatus(), EStatus::Idle);
}

// ---- health bar and death ----------------------------------------------------------------

TEST_F(NinjaTest, TheHealthBarFollowsEveryHit) {
  // A maximum other than 100 shows that the bar is a fraction of _hp: 60 left of 80 fills it to
  // 0.75, and 40 left to 0.5.
  Fighting(R"("_hp": 80)");
  struct Hit {
    float damage;
    bool isTimer;
    float hpAfter;
    int takeDamageEvents;
  };
  // The hits add up on one boss, so hpAfter and takeDamageEvents are running totals. The zero hit
  // and the timed hit leave the event count at 1, yet the timed one still takes its 4 health.
  const Hit hits[] = {
      {20, false, 60, 1},  // a single hit
      {0, false, 60, 1},   // nothing at all
      {4, true, 56, 1},    // damage over time: no event
      {16, false, 40, 2},
  };
  for (const Hit& h : hits) {
    SCOPED_TRACE(h.damage);
    ninja->TakeDamage(Enum::SourceDamage::BulletPlayer, nullptr, {3, 3}, h.damage, h.isTimer);
    EXPECT_FLOAT_EQ(ninja->hpCurrent(), h.hpAfter);
    EXPECT_FLOAT_EQ(bar->fillAmount(), h.hpAfter / 80);
    EXPECT_EQ(Fired("_eventTakeDamage"), h.takeDamageEvents);
  }
  GameManager::ChangeStatusGame(Status::Pause);
  ninja->TakeDamage(Enum::SourceDamage::BulletPlayer, nullptr, {0, 0}, 10, false);
  EXPECT_FLOAT_EQ(ninja->hpCurrent(), 40) << "paused";
}

// Adds the level manager that the killing hit needs to bring the game to GameFinish, and a known
// amount of gold to measure the reward against.
class NinjaDeathTest : public NinjaTest {
 protected:
  NinjaDeathTest() {
    flow = Object("GameLevelManager", {0, 0}).AddComponent<GameLevelManager>();
    Run(1.2f);
    // Adding the difference sets the gold to exactly 50 whatever it was before, so a single reward
    // of 250 must end at 300 and a second one would show as 550.
    GameContain::Instance->PlussGold(50 - GameContain::Instance->GetGold());
  }
  GameLevelManager* flow = nullptr;
};

TEST_F(NinjaDeathTest, TheKillingHitFinishesTheLevelPaysTheGoldOnceAndDropsTheBoss) {
  Fighting(R"("_hp": 30, "_goldReward": 250)");
  // 30 - 10 leaves 20, and the next hit of 20 lands exactly on zero, the boundary at which the
  // boss must already count as dead.
  ninja->TakeDamage(Enum::SourceDamage::BulletPlayer, nullptr, {0, 0}, 10, false);
  ninja->TakeDamage(Enum::SourceDamage::BulletPlayer, nullptr, {0, 0}, 20, false);  // exactly to 0
  EXPECT_FLOAT_EQ(ninja->hpCurrent(), 0);
  EXPECT_EQ(GameManager::gameStatus, Status::GameFinish);
  EXPECT_EQ(GameContain::Instance->GetGold(), 300);
  EXPECT_EQ(Fired("_eventDie"), 1);
  EXPECT_EQ(Fired("_eventTakeDamage"), 1) << "the killing hit raises the death, not a hurt";
  EXPECT_FLOAT_EQ(bar->fillAmount(), 0);
  EXPECT_FALSE(Gui().gameObject().activeSelf());
  // The dead boss moves to a layer of its own, but its body stays dynamic and its collider solid,
  // so physics still acts on it while the death clip plays.
  EXPECT_EQ(ninja->gameObject().layer(), LayerManager::layerIgnoreEnemy);
  EXPECT_EQ(ninja->GetComponent<engine::Rigidbody2D>()->bodyType(), engine::RigidbodyType2D::Dynamic);
  EXPECT_FALSE(ninja->GetComponent<engine::CapsuleCollider2D>()->isTrigger());
  EXPECT_TRUE(Param("isDie"));
  ninja->EndAnimationDie();
  EXPECT_FALSE(Param("isDie"));

  // Dead for good, even should play run again: no second death, bar change or reward.
  for (Status s : {Status::GameFinish, Status::Playing}) {
    // GameFinish alone could be what blocks a hit, so the second round goes back to Playing, where
    // only the boss's own death can refuse it.
    GameManager::ChangeStatusGame(s);
    // Half full is a value the dead boss would not write itself, since its health is 0, so any
    // late update of the bar would show.
    bar->SetFillAmount(0.5f);
    ninja->TakeDamage(Enum::SourceDamage::BulletPlayer, nullptr, {0, 0}, 50, false);
    EXPECT_EQ(Fired("_eventDie"), 1);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.5f);
    EXPECT_EQ(GameContain::Instance->GetGold(), 300);
  }
}

TEST_F(NinjaDeathTest, AnOverkillStopsAtZeroAndTheStatusMachineStops) {
  // With no wait between statuses, a running machine would decide at once; a full second spent in
  // Idle therefore proves that it has stopped.
  Fighting(R"("_hp": 30, "_timeWaitNextStatus": [0, 0])");
  ninja->TakeDamage(Enum::SourceDamage::BulletPlayer, nullptr, {0, 0}, 500, false);
  EXPECT_FLOAT_EQ(ninja->hpCurrent(), 0);
  const engine::Vec2 at = ninja->transform().position();
  Run(1.0f);
  EXPECT_EQ(ninja->enemyStatus(), EStatus::Idle) << "nothing decides once the level is finished";
  EXPECT_EQ(ninja->transform().position().x, at.x);
}

// ---- choices -----------------------------------------------------------------------------

TEST_F(NinjaTest, FromIdleItChoosesByTheDrawAndWhetherItSeesTheHero) {
  struct Case {
    bool inSight;
    int draw;
    EStatus status;
    Attack attack;
  };
  // These rows sit on both sides of each limit. In sight, a draw above 60 walks, 41 to 60 shoots,
  // 21 to 40 summons and 20 or less shouts. Out of sight, above 10 walks and the rest summons. The
  // attack in the Move rows is a filler and is not compared.
  const Case cases[] = {
      {true, 99, EStatus::Move, Attack::Near},    {true, 61, EStatus::Move, Attack::Near},
      {true, 60, EStatus::Attack, Attack::Bullet}, {true, 41, EStatus::Attack, Attack::Bullet},
      {true, 40, EStatus::Attack, Attack::Enemy},  {true, 21, EStatus::Attack, Attack::Enemy},
      {true, 20, EStatus::Attack, Attack::Voice},  {true, 0, EStatus::Attack, Attack::Voice},
      {false, 99, EStatus::Move, Attack::Near},   {false, 11, EStatus::Move, Attack::Near},
      {false, 10, EStatus::Attack, Attack::Enemy}, {false, 0, EStatus::Attack, Attack::Enemy},
  };
  // A zero wait makes the decision fall in the single frame after DrawNext. With a view of 3, the
  // hero at (-2, 0.5) is about 2.06 away and seen, while the one at (-8, 0) is not.
  Fighting(R"("_timeWaitNextStatus": [0, 0], "_viewDistance": 3)");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.inSight ? "in sight, " : "out of sight, ") + std::to_string(c.draw));
    // Passing through Other makes the change to Idle a real one in each round, including the
    // first, where the boss is already Idle.
    ninja->EnemyChangeStatus(EStatus::Other);
    ninja->EnemyChangeStatus(EStatus::Idle);
    PutHero(c.inSight ? engine::Vec2{-2, 0.5f} : engine::Vec2{-8, 0});
    // The hero is on the left in both positions, so the boss starts out facing the wrong way and
    // must turn to pass the last check.
    ninja->ChangeDirectionMove(true);
    // Set last, right before the frame that decides, so that nothing else uses up the prepared
    // draw.
    DrawNext(c.draw);
    Frames(1);
    EXPECT_EQ(ninja->enemyStatus(), c.status);
    if (c.status == EStatus::Attack) {
      EXPECT_EQ(ninja->stypeAttack(), c.attack);
    }
    EXPECT_FALSE(ninja->IsFacingRight()) << "it turned to the hero first";
  }
}

TEST_F(NinjaTest, AChaseThatReachesTheHeroStrikesLevelAndShootsOrShoutsUpward) {
  struct Case {
    engine::Vec2 hero;
    int draw;
    Attack attack;
  };
  // A level or lower hero is struck whatever the draw, shown with 0 and 99. For a hero more than
  // 0.5 higher, a draw above 40 shoots and 40 or less shouts.
  const Case cases[] = {
      {{1.2f, 0.5f}, 0, Attack::Near},     // level: not more than 0.5 higher
      {{-1.2f, -0.4f}, 99, Attack::Near},  // lower
      {{0.3f, 2.5f}, 41, Attack::Bullet},  {{0.3f, 2.5f}, 99, Attack::Bullet},
      {{0.3f, 2.5f}, 40, Attack::Voice},   {{-1.2f, 0.6f}, 0, Attack::Voice},
  };
  // The reach must cover the farthest hero here, (0.3, 2.5) at about 2.52, or the boss would go on
  // walking instead of choosing an attack.
  Fighting(R"("_meleeRange": 3, "_viewDistance": 4)");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.hero.x) + ", " + std::to_string(c.hero.y) + " draw " + std::to_string(c.draw));
    // Heights and distances are measured from the boss, so each round puts it back at the origin.
    ninja->transform().SetPosition({0, 0});
    ninja->EnemyChangeStatus(EStatus::Move);
    PutHero(c.hero);
    // Scanning by hand gives the boss its target before the next frame; without one it would walk
    // free instead of chasing.
    ninja->ScanForPlayer();
    ASSERT_TRUE(ninja->isTargetPlayer());
    DrawNext(c.draw);
    Frames(1);
    EXPECT_EQ(ninja->enemyStatus(), EStatus::Attack);
    EXPECT_EQ(ninja->stypeAttack(), c.attack);
    ninja->EnemyChangeStatus(EStatus::Idle);
  }
}

TEST_F(NinjaTest, AChaseOutOfRangeWalksAtTheChaseSpeedTowardTheHero) {
  // The wait of 5 s is far longer than the half second measured, so no timed decision cuts the
  // chase short. The hero, 6 away, is inside the view of 10 but still out of reach at the end.
  Fighting(R"("_speedMoveChase": 3, "_viewDistance": 10, "_timeWaitNextStatus": [5, 5])");
  ninja->EnemyChangeStatus(EStatus::Move);
  PutHero({6, 0});
  ninja->ScanForPlayer();
  Frames(30);
  // 30 frames at 60 per second are 0.5 s, and 3 units per second over that time give 1.5.
  EXPECT_NEAR(ninja->transform().position().x, 30 * 3.0f / 60, 1e-3f);
  EXPECT_TRUE(ninja->IsFacingRight());
  EXPECT_EQ(ninja->enemyStatus(), EStatus::Move);
}

TEST_F(NinjaTest, WalkingFreeUnderAHighHeroStepsAwayAndShootsWhenTheHeroIsLowEnough) {
  struct Case {
    engine::Vec2 hero;
    int draw;  // the summon draw of the renewal
    EStatus status;
    Attack attack;
    float targetX;
  };
  // targetX is relative to the boss: -1 is a step left, away from a hero on the right. The angle
  // decides the shot: (6, 2) is about 18 degrees up and gets one, (1.5, 2) is about 53 and does
  // not. A draw above 90 summons in either case.
  const Case cases[] = {
      {{6, 2}, 0, EStatus::Attack, Attack::Bullet, -1},    // 18 degrees up: fire, stepping away
      {{-6, 2}, 90, EStatus::Attack, Attack::Bullet, 1},
      {{6, 2}, 91, EStatus::Attack, Attack::Enemy, -1},    // the summon overrides the shot
      {{1.5f, 2}, 0, EStatus::Move, Attack::Near, -1},     // too steep to fire
      {{1.5f, 2}, 95, EStatus::Attack, Attack::Enemy, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.hero.x) + " draw " + std::to_string(c.draw));
    // A new boss for each round, because only a boss that has not renewed its target yet walks
    // toward the origin. The view of 0.5 keeps the hero unseen, so the walk stays free.
    Fighting(R"("_viewDistance": 0.5, "_timeWaitNextStatus": [9, 9])");
    ninja->transform().SetPosition({3, 0});  // the first walk heads for x = 0
    ninja->EnemyChangeStatus(EStatus::Move);
    PutHero({3 + c.hero.x, c.hero.y});
    Frames(58);  // not yet at the renewal, 1 s in
    ASSERT_EQ(ninja->enemyStatus(), EStatus::Move);
    // The boss has walked for 58 frames, so the hero is placed again relative to where it now
    // stands; otherwise the angle at the renewal would not be the one in the table.
    const float x = ninja->transform().position().x;
    PutHero({x + c.hero.x, c.hero.y});
    DrawNext(c.draw);
    // 58 + 3 = 61 frames, just past the renewal at 60.
    Frames(3);
    EXPECT_EQ(ninja->enemyStatus(), c.status);
    if (c.status == EStatus::Attack) {
      EXPECT_EQ(ninja->stypeAttack(), c.attack);
    }
    // x was read a few frames before the renewal, so the tolerance leaves room for the small
    // distance walked in between.
    EXPECT_NEAR(ninja->localTarget().x - x, c.targetX, 0.02f) << "a step away from the hero";
    ninja->gameObject().SetActive(false);
    world->Destroy(ninja->gameObject());
    Frames(1);
  }
}

TEST_F(NinjaTest, TheFirstFreeWalkHeadsForTheOriginUntilItsTargetIsRenewed) {
  Fighting(R"("_viewDistance": 0.5, "_speedMoveFree": 1, "_timeWaitNextStatus": [9, 9])");
  ninja->transform().SetPosition({3, 0});
  ninja->EnemyChangeStatus(EStatus::Move);
  PutHero({30, 0});
  Frames(30);
  // Half a second at speed 1 takes it from 3 to 2.5, away from the hero at 30, so the target is
  // the origin and not the hero.
  EXPECT_NEAR(ninja->transform().position().x, 2.5f, 1e-3f);
  EXPECT_FALSE(ninja->IsFacingRight());
  Frames(40);  // renewed after 1 s: now toward the hero
  EXPECT_TRUE(ninja->IsFacingRight());
}

// ---- attack timing -----------------------------------------------------------------------

TEST_F(NinjaTest, AnAttackFromIdleWaitsItsFullDelayOneFromALongWalkStartsNextFrame) {
  // The delay of 0.5 s is 30 frames: the attack must not have begun after 29 and must have after
  // 31. The tiny view and the long waits keep other decisions out of the way.
  Fighting(R"("_timeWaitAttack": 0.5, "_timeWaitNextStatus": [9, 9], "_viewDistance": 0.1)");
  ninja->EnemyChangeStatus(EStatus::Attack);  // straight from Idle: timer at 0
  Frames(29);
  EXPECT_FALSE(ninja->isStatusAttack()) << "the full delay first";
  Frames(2);
  EXPECT_TRUE(ninja->isStatusAttack());
  EXPECT_TRUE(Param("isAttack"));
  ninja->EndAnimationAttack();
  EXPECT_EQ(ninja->enemyStatus(), EStatus::Idle);
  EXPECT_FALSE(Param("isAttack"));

  ninja->EnemyChangeStatus(EStatus::Move);
  PutHero({30, 0});
  Frames(40);  // the walk's timer is past the attack delay
  // Going from Move to Attack keeps the status timer: 40 frames are about 0.67 s, already past the
  // 0.5 s delay, so the attack starts on the next frame. Staying under 60 frames also avoids the
  // walk's renewal, which could choose an attack itself.
  ninja->EnemyChangeStatus(EStatus::Attack);
  Frames(1);
  EXPECT_TRUE(ninja->isStatusAttack());
  // The animator picks the attack's clip by the enum value, passed as a float.
  EXPECT_FLOAT_EQ(FloatParam("attack"), static_cast<float>(ninja->stypeAttack()));
  Frames(200);
  EXPECT_EQ(ninja->enemyStatus(), EStatus::Attack) << "an attack ends only by its clip";
  // This event ends an attack just as EndAnimationAttack does above.
  ninja->CharacterEndAnimationAtack();
  EXPECT_EQ(ninja->enemyStatus(), EStatus::Idle);
}

// ---- bullets -----------------------------------------------------------------------------

TEST_F(NinjaTest, BulletsFlyAtTheHeroWithinFortyFiveDegreesOfTheFacing) {
  struct Case {
    bool facingRight;
    engine::Vec2 hero;
    float degrees;
  };
  // Angles run from the boss's own position, not from the bullet point: (4, 1) gives atan(1/4),
  // about 14.04 degrees. Facing right they are held to -45..45, facing left to 135..225. A hero
  // straight behind at the same height, as at (-4, 0) when facing right, gets the upper limit, 45.
  const Case cases[] = {
      {true, {4, 1}, 14.036243f}, {true, {4, 8}, 45},  {true, {0, -5}, -45},  {true, {-4, 0}, 45},
      {true, {-4, 1}, 45},        {true, {-4, -1}, -45}, {false, {-4, 1}, 165.96375f}, {false, {4, 0}, 135},
      {false, {0, -5}, 225},      {false, {-3, -3}, 225},
  };
  Fighting();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.hero.x) + ", " + std::to_string(c.hero.y));
    ninja->ChangeDirectionMove(c.facingRight);
    PutHero(c.hero);
    ninja->CharacterInsBullet();
    BulletBossNinja* bullet = LastBullet();
    ASSERT_NE(bullet, nullptr);
    const float a = c.degrees * engine::kDegToRad;
    EXPECT_NEAR(bullet->directionMove().x, std::cos(a), 1e-4f);
    EXPECT_NEAR(bullet->directionMove().y, std::sin(a), 1e-4f);
    EXPECT_FLOAT_EQ(bullet->speedBullet(), 6);
    const engine::Vec2 from = bullet->transform().position();
    EXPECT_FLOAT_EQ(from.x, c.facingRight ? 0.6f : -0.6f) << "the bullet point mirrors with the facing";
    EXPECT_FLOAT_EQ(from.y, 0.3f);
    // Removed before the next shot, so that LastBullet can only find the new one.
    world->Destroy(bullet->gameObject());
    Frames(1);
  }
  EXPECT_EQ(Fired("_eventAttackBullet"), 10);
}

TEST_F(NinjaTest, ABulletLivesItsTimeStopsAtGroundAndHurtsTheHeroOnly) {
  Fighting();
  Ground(-20, 20, -3);
  engine::GameObject& box = Object("Box", {0, 3});
  box.SetLayer(Layer("Box"));
  box.AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
  engine::GameObject& pickup = Object("Pickup", {-3, 0});
  pickup.SetLayer(Layer("Items"));
  pickup.AddComponent<engine::BoxCollider2D>()->SetIsTrigger(true);

  struct Case {
    const char* what;
    engine::Vec2 heroAt;
    engine::Vec2 direction;
    bool reachesIt;
    float heroDamage;
  };
  // Each target lies within the 5.33 units a bullet flies in 40 frames at speed 8. The hero waits
  // at x = 40 except in the round meant to hit him, so any damage elsewhere would be an error.
  const Case cases[] = {
      {"the ground", {40, 0}, {0, -1}, true, 0},
      {"a box", {40, 0}, {0, 1}, true, 0},
      {"the hero", {2, 0.3f}, {1, 0}, true, kBulletDamage},
      {"a pickup, flown through", {40, 0}, {-1, 0}, false, 0},
  };
  int collisions = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PutHero(c.heroAt);
    const float hpBefore = HeroHp();
    ninja->ChangeDirectionMove(true);
    ninja->CharacterInsBullet();
    BulletBossNinja* bullet = LastBullet();
    ASSERT_NE(bullet, nullptr);
    // Replaces the aimed flight, which is held within 45 degrees of the facing and so could not go
    // straight up or down.
    bullet->AddPropertyBullet(8, c.direction);
    // 40 frames are about 0.67 s, well below the lifetime of 2.5 s, so a bullet that is gone by
    // now was removed by a hit and not by age.
    Frames(40);
    collisions += c.reachesIt ? 1 : 0;
    EXPECT_EQ(Fired("_eventCollision"), collisions);
    EXPECT_FLOAT_EQ(hpBefore - HeroHp(), c.heroDamage);
    EXPECT_EQ(LastBullet() == nullptr, c.reachesIt) << "gone with its hit, or still flying";
    if (BulletBossNinja* left = LastBullet()) world->Destroy(left->gameObject());
    Frames(1);
  }
}

TEST_F(NinjaTest, ABulletIsRemovedInTheFrameItsAgePassesItsLifetimeAfterOneLastMove) {
  Fighting();
  ninja->ChangeDirectionMove(true);
  ninja->CharacterInsBullet();
  BulletBossNinja* bullet = LastBullet();
  ASSERT_NE(bullet, nullptr);
  bullet->AddPropertyBullet(6, {1, 0});
  engine::GameObject& object = bullet->gameObject();
  // The handle turns false once the object is destroyed, so it can be tested after the removal,
  // when the plain reference must no longer be used.
  const engine::Handle<engine::GameObject> handle = object.handle();
  // 150 - 2 = 148 frames: still alive here and after one more at 149, gone by 151. The 60 paused
  // frames in between must not count.
  const int frames = static_cast<int>(kBulletLifetime * 60) - 2;
  Frames(frames);
  ASSERT_TRUE(handle);
  GameManager::ChangeStatusGame(Status::Pause);
  Frames(60);
  EXPECT_TRUE(handle) << "paused: it neither moves nor ages";
  // 148 frames at speed 6 are 14.8 units, so from the bullet point at 0.6 it reaches 15.4.
  EXPECT_NEAR(object.transform().position().x, 0.6f + 6.0f * frames / 60, 1e-3f);
  GameManager::ChangeStatusGame(Status::Playing);
  Frames(1);
  EXPECT_TRUE(handle);
  Frames(2);
  EXPECT_FALSE(handle);
}

// ---- strike and shout --------------------------------------------------------------------

TEST_F(NinjaTest, TheStrikeHitsOnTheFacingSideOncePerTouch) {
  Fighting();
  BossNinjaAttackNear* near = world->FindObject("/Ninja/Near")->GetComponent<BossNinjaAttackNear>();
  EXPECT_FALSE(near->IsOn()) << "off until a strike";
  struct Case {
    bool right;
    engine::Vec2 hero;
  };
  // The hit box is 1 wide and centred 0.8 ahead, so it covers 0.3 to 1.3 on the facing side. A
  // hero at 0.9 is inside it, and one at -0.9 is outside until the boss turns.
  const Case cases[] = {{true, {0.9f, 0}}, {false, {-0.9f, 0}}};
  float hp = HeroHp();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.right ? "right" : "left");
    PutHero(c.hero);
    ninja->ChangeDirectionMove(c.right);
    ninja->CharacterStartAttackNear();
    // Turning mirrors the child's local position and its x scale, so the hit box changes sides
    // without a second collider.
    EXPECT_EQ(near->transform().localPosition(), (engine::Vec2{c.right ? 0.8f : -0.8f, 0}));
    EXPECT_EQ(near->transform().localScale(), (engine::Vec2{c.right ? 1.0f : -1.0f, 1}));
    // Ten frames of contact take 12 health only once. Ending the strike then switches the box off,
    // so the next round is a new touch.
    Frames(10);
    hp -= 12;
    EXPECT_FLOAT_EQ(HeroHp(), hp) << "once while the touch lasts";
    ninja->CharacterEndAttackNear();
    EXPECT_FALSE(near->IsOn());
    Frames(2);
  }
  EXPECT_EQ(Fired("_eventAttackNear"), 2);
  // Facing away, the hero behind is out of reach.
  PutHero({-0.9f, 0});
  ninja->ChangeDirectionMove(true);
  ninja->CharacterStartAttackNear();
  Frames(5);
  EXPECT_FLOAT_EQ(HeroHp(), hp);
}

TEST_F(NinjaTest, TheShoutHurtsAHeroInsideItsAreaOnlyWhileItIsOn) {
  Fighting();
  engine::GameObject& voice = *world->FindObject("/Ninja/Voice");
  EXPECT_FALSE(voice.activeSelf());
  // Two units away is inside the shout's radius of 2.5, so only the inactive object keeps the hero
  // unhurt in the first three frames.
  PutHero({2, 0});
  const float hp = HeroHp();
  Frames(3);
  EXPECT_FLOAT_EQ(HeroHp(), hp);
  ninja->CharacterStartAttackVoice();
  Frames(3);
  EXPECT_FLOAT_EQ(HeroHp(), hp - 7);
  ninja->CharacterEndAttackVoice();
  EXPECT_FALSE(voice.activeSelf());
  EXPECT_EQ(Fired("_eventAttackVoice"), 1);
}

// ---- minions -----------------------------------------------------------------------------

TEST_F(NinjaTest, EachSummonIsAFreshMinionAboveTheBossThatDiesToHitsAndIsNotStomped) {
  Fighting();
  ninja->transform().SetPosition({2, 1});
  // Compared as a difference, so minions that already exist do not matter.
  const int before = CountRoots<EnemyBossNinja>(true);
  ninja->CharacterInsEnemy();
  ninja->CharacterInsEnemy();
  // Read before any frame runs, while the new minions have not yet moved from where they were
  // made.
  for (const auto& root : world->activeScene()->roots()) {
    if (root->GetComponent<EnemyBossNinja>()) {
      EXPECT_EQ(root->transform().position(), (engine::Vec2{2, 2})) << "one unit above the boss";
    }
  }
  Frames(1);
  EXPECT_EQ(CountRoots<EnemyBossNinja>(true), before + 2);
  EnemyBossNinja* first = nullptr;
  EnemyBossNinja* second = nullptr;
  for (const auto& root : world->activeScene()->roots()) {
    auto* m = root->GetComponent<EnemyBossNinja>();
    // Inactive roots are passed over, so only minions in play are picked up.
    if (!m || !root->activeSelf()) continue;
    (first ? second : first) = m;
  }
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(first->enemyStatus(), EStatus::Idle);
  EXPECT_EQ(dynamic_cast<IForceVertical*>(first), nullptr) << "stomps do not reach it";

  // A minion starts with 20 health: 15 leaves 5, and the next hit of 5 lands exactly on zero,
  // which deactivates it at once.
  first->TakeDamage(Enum::SourceDamage::BulletPlayer, nullptr, {0, 0}, 15, false);
  EXPECT_FLOAT_EQ(first->hp(), 5);
  EXPECT_FLOAT_EQ(second->hp(), 20) << "each copy has its own health";
  first->TakeDamage(Enum::SourceDamage::BulletPlayer, nullptr, {0, 0}, 5, false);
  EXPECT_FALSE(first->gameObject().activeSelf());
  EXPECT_EQ(Fired("_eventDie"), 1);
  EXPECT_EQ(CountRoots<EnemyBossNinja>(true), before + 1);

  // The boss's death leaves the survivor where it is, stopped.
  second->transform().SetPosition({10, 5});
  Frames(2);
  ninja->TakeDamage(Enum::SourceDamage::BulletPlayer, nullptr, {0, 0}, 1000, false);
  // The level manager is added only by NinjaDeathTest, so here the finish is set by hand.
  GameManager::ChangeStatusGame(Status::GameFinish);
  const engine::Vec2 at = second->transform().position();
  // Two seconds in mid-air without moving show that the finished game also stops the minion's
  // fall, not just its decisions.
  Frames(120);
  EXPECT_TRUE(second->gameObject().activeSelf());
  EXPECT_EQ(second->transform().position(), at);
}

TEST_F(NinjaTest, AMinionPacesTurnsAtWallsChasesAndStrikes) {
  Fighting();
  engine::GameObject& wall = Object("Wall", {-1.5f, 0});
  wall.SetLayer(Layer("Ground"));
  wall.AddComponent<engine::BoxCollider2D>()->SetSize({1, 6});
  // The boss is moved high above, so that it stays clear of the minion, which is then brought down
  // to the origin.
  ninja->transform().SetPosition({0, 20});
  PutHero({-30, 0});
  ninja->CharacterInsEnemy();
  Frames(1);
  EnemyBossNinja* minion = nullptr;
  for (const auto& root : world->activeScene()->roots()) {
    if (auto* m = root->GetComponent<EnemyBossNinja>(); m && root->activeSelf()) minion = m;
  }
  ASSERT_NE(minion, nullptr);
  minion->transform().SetPosition({0, 0});
  // It waits, then paces toward the hero's side until the wall turns it back.
  int frames = 0;
  while (minion->enemyStatus() != EStatus::Move && frames++ < 300) Frames(1);
  ASSERT_EQ(minion->enemyStatus(), EStatus::Move);
  EXPECT_FALSE(minion->IsFacingRight());
  // The pace target lies 10 units off on the hero's side, far beyond the wall, so the minion
  // cannot turn simply by arriving.
  EXPECT_FLOAT_EQ(minion->localTarget().x, -10);
  frames = 0;
  while (minion->localTarget().x < 0 && frames++ < 300) Frames(1);
  EXPECT_GT(minion->localTarget().x, 0) << "turned back";
  // The wall is 1 wide around -1.5, so its face is at -1. The turn must come between -0.8 and
  // -0.5: close to the wall, but not inside it.
  EXPECT_GT(minion->transform().position().x, -1.0f + 0.25f - 0.05f) << "at the wall";
  EXPECT_LT(minion->transform().position().x, -0.5f);

  // Within reach of the hero it sees, it strikes.
  PutHero({minion->transform().position().x + 0.85f, 0.1f});
  // The target has to be set before the change to Move, so that the single frame after it already
  // finds the hero within reach.
  minion->ScanForPlayer();
  ASSERT_TRUE(minion->isTargetPlayer());
  minion->EnemyChangeStatus(EStatus::Move);
  Frames(1);
  EXPECT_EQ(minion->enemyStatus(), EStatus::Attack) << minion->transform().position().x << " "
                                                    << HeroObject().transform().position().x;
  // The strike's clip events are called by hand in the clip's order: box on, box off, then the end
  // that returns the minion to Idle.
  minion->CharacterStartAttackNear();
  minion->CharacterEndAttackNear();
  minion->EndAnimationAttack();
  EXPECT_EQ(minion->enemyStatus(), EStatus::Idle);
  EXPECT_EQ(Fired("_eventAttackNear"), 1);
}

}  // namespace
}  // namespace boss_test
