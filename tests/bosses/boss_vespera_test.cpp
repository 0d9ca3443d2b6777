// Vespera on a tiny level: hidden until the arena brings it on, its death paying its gold once
// and finishing the level, the choices of its status machine (from the generator's own next
// draws), its flights kept to its box, the robots' rest, the robots' beams, its aimed stings
// and the hazard it drops.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "bosses/boss_vespera.h"
#include "bosses/boss_world.h"
#include "bosses/bullet_boss_vespera.h"
#include "bosses/enemy_boss_vespera.h"
#include "bosses/gui_map_boss.h"
#include "bosses/limit_fly_boss_vespera.h"
#include "bosses/robot_boss_vespera.h"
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
#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"

namespace boss_test {
namespace {

using Status = Enum::GameStatus;
using EStatus = Enum::EnemyStatus;
using Attack = BossVespera::StypeAttack;

// The beam is tiled with its pivot at the middle of its left edge, so widening it makes it grow
// away from the robot. It starts 0 wide and 0.3 high. The damage of 3 and the reach of 6 are the
// numbers the beam test counts with. The same text serves as a child of the boss and as a root of
// its own, so the position is local to whatever holds it.
std::string Robot(const std::string& name, float x) {
  return R"({"name": ")" + name + R"(", "position": [)" + std::to_string(x) + R"(, 0], "components": [
      {"type": "RobotBossVespera", "_damageCollision": 3, "_heightMaxLaze": 6, "_spriteLaze": {"ref": "Laze"},
       "_contactCollision": {"useLayerMask": true, "layerMask": ["Player", "Ground"]}}],
      "children": [{"name": "Laze", "components": [{"type": "SpriteRenderer", "drawMode": "Tiled",
        "size": [0, 0.3], "pivot": [0, 0.5]}]}]})";
}

// The boss as a level places it, with a controller holding its parameters and one still
// state (the tests make the clip events themselves), flying in the box of /Box.
std::string VesperaJson(const std::string& fields) {
  // The caller's fields are spliced in after a trailing comma at the end of the BossVespera
  // component, so they must hold at least one field and must not end with a comma, or the JSON
  // breaks. The references are paths: /Gui and /Box have to exist in the world before the boss is
  // spawned.
  return R"({"name": "Vespera", "layer": "Enemy", "components": [
    {"type": "Rigidbody2D", "bodyType": "Kinematic", "freezeRotation": true},
    {"type": "BoxCollider2D", "size": [1.4, 1.2], "isTrigger": true},
    {"type": "CharacterCollision", "_contactFilterGrounded": {"useLayerMask": true, "layerMask": ["Ground"]}},
    {"type": "SpriteRenderer"},
    {"type": "Animator", "controller": {"parameters": {"isAppear": false, "isFly": false, "isAttack": false,
      "attack": 0, "isDie": false}, "entry": "Still", "states": {"Still": {"clip": {"frames":
      ["sprites/box_wood.svg"], "length": 1, "loop": true}}}}},
    {"type": "BossVespera", "_guiMapBoss": {"ref": "/Gui"}, "_spriteRenderer": {"ref": "."},
     "_limitFlyBoss": {"ref": "/Box"}, "_robotRight": {"ref": "RobotRight"}, "_robotLeft": {"ref": "RobotLeft"},
     "_pointAttackBulleRight": {"ref": "PointRight"}, "_pointAttackBulleLeft": {"ref": "PointLeft"},
     "_objBullet": {"template": "prefabs/boss_vespera_bullet.json"},
     "_objEnemy": {"template": "prefabs/boss_vespera_enemy.json"}, "_speedMoveBullet": 6, )" +
         fields + R"(}],
    "children": [)" +
         Robot("RobotRight", 1.5f) + ", " + Robot("RobotLeft", -1.5f) + R"(,
      {"name": "PointRight", "position": [0.5, -0.4]}, {"name": "PointLeft", "position": [-0.5, -0.4]}]})";
}

// What the shipped templates set.
constexpr float kStingDamage = 10;
constexpr float kBombDamage = 15;

// The boss flies in a box 8 wide and 4 high around (0, 3): x in [-4, 4], y in [1, 5].
const engine::Vec2 kHome{0, 3};

// The fixture builds the level once and each test then makes its own boss through MakeBoss or
// Fighting. Tests with a table call these per case, so every case starts with full health and
// rested robots. Clip events are called by hand, because the still controller never raises them.
class VesperaTest : public BossWorldTest {
 protected:
  VesperaTest() {
    engine::GameObject& gui = Object("Gui", {0, 0});
    bar = gui.AddComponent<engine::Image>();
    // The health panel draws into this same image, which lets a test read the boss's health share
    // from bar or plant a value there.
    gui.AddComponent<GUIMapBoss>()->SetImageHealth(bar);
    box = Object("Box", kHome).AddComponent<LimitFlyBossVespera>();
    // The first pair is the size and the second the offset of the centre from the box object. A
    // size of {0, 0} therefore shrinks the box to one point, which other tests use to fix a
    // flight's target or a hazard's place.
    box->SetBox({8, 4}, {0, 0});
    engine::GameObject& hero = HeroObject();
    // A kinematic body is not pulled down by gravity, so the hero stays in the air wherever
    // PutHero places it.
    hero.AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    // Half the width, 0.3, enters the beam lengths: a hero standing at x = 3.3 stops a beam at
    // 3.0.
    hero.AddComponent<engine::BoxCollider2D>()->SetSize({0.6f, 1});
    // Far beyond every view and laser distance set in these tests, so the hero triggers nothing
    // until a test brings it near.
    PutHero({40, 0});
    Frames(1);
  }

  // Replaces the boss of an earlier case, if there is one, so that paths such as
  // /Vespera/RobotLeft lead to the current one. The frame at the end lets the new boss start,
  // after which it is hidden and waits for Appear.
  BossVespera& MakeBoss(const std::string& fields) {
    if (boss) world->Destroy(boss->gameObject());
    boss = Spawn(VesperaJson(fields), kHome).GetComponent<BossVespera>();
    Frames(1);
    return *boss;
  }
  // On, with its entrance over: the fight runs.
  BossVespera& Fighting(const std::string& fields = R"("_hp": 100)") {
    // The order matters: the boss has to be switched on by Appear before its entrance can end, and
    // ending the entrance leaves it in Idle. Play starts last, so the fight's clock begins with
    // the boss already in Idle.
    MakeBoss(fields);
    boss->Appear();
    Frames(1);
    boss->EndAnimationAppear();
    GameManager::ChangeStatusGame(Status::Playing);
    return *boss;
  }
  // A flight entered now heads for a point of the box (not for the hero).
  void FlyToBox() {
    // The flight's first draw picks its goal: up to 50 beside the hero, from 51 a point of the
    // box. The goal is drawn on entering Fly, so the seed has to be set before the status changes.
    SeedWhere([](engine::Random& g) { return g.Range(0, 100) >= 51; });
    boss->EnemyChangeStatus(EStatus::Fly);
  }
  // The robots called by a chase with the hero seen close by: they start their rest.
  void RestRobots() {
    // The hero is borrowed for one frame and put back afterwards. It stands 2 units away, so the
    // caller's _viewDistance and _rangeLaze must both be greater than 2 or the robots are not
    // called.
    const engine::Vec2 at = HeroObject().transform().position();
    PutHero(boss->transform().position() + engine::Vec2{2, 0});
    boss->EnemyChangeStatus(EStatus::Fly);
    Frames(1);
    ASSERT_EQ(boss->stypeAttack(), Attack::Robot);
    ASSERT_TRUE(boss->isWaitAttackRobot());
    // Ends the attack but not the rest, which goes on counting. The caller gets a boss that can
    // choose again while its robots are unavailable.
    boss->EndAnimationAttack();
    PutHero(at);
  }
  bool Param(const char* name) const { return boss->GetComponent<engine::Animator>()->GetBool(name); }
  float FloatParam(const char* name) const { return boss->GetComponent<engine::Animator>()->GetFloat(name); }
  RobotBossVespera& RobotAt(const char* name) const {
    return *world->FindObject(std::string("/Vespera/") + name)->GetComponent<RobotBossVespera>();
  }
  GUIMapBoss& Gui() const { return *world->FindObject("/Gui")->GetComponent<GUIMapBoss>(); }
  float HeroHp() const { return green->GetDataHp().hpCurrent; }
  template <class T>
  T* Last() const {
    // Later roots overwrite earlier ones, so the result is the last match in the scene's order, or
    // null if there is none. Destroyed and switched-off objects are passed over, which is why a
    // null result can stand for a sting or hazard that is gone.
    T* found = nullptr;
    for (const auto& root : world->activeScene()->roots()) {
      if (root->destroyed() || !root->activeSelf()) continue;
      if (auto* c = root->GetComponent<T>()) found = c;
    }
    return found;
  }
  template <class T>
  void RemoveAll() {
    // Unlike Last, this also removes objects that are switched off. The frame afterwards completes
    // the removal, but it moves the rest of the world on by one frame too, the boss included.
    for (const auto& root : world->activeScene()->roots()) {
      if (root->GetComponent<T>()) world->Destroy(*root);
    }
    Frames(1);
  }

  engine::Image* bar = nullptr;
  LimitFlyBossVespera* box = nullptr;
  // Null until the first MakeBoss, which tests it to know whether there is an old boss to destroy.
  // The world owns the object.
  BossVespera* boss = nullptr;
};

// ---- coming on, death -------------------------------------------------------------------

TEST_F(VesperaTest, WaitsHiddenComesOnKinematicAndStaysKinematicForTheFight) {
  // The entrance belongs to the storyline, before play starts, so this test builds the boss step
  // by step and does not use Fighting.
  GameManager::ChangeStatusGame(Status::Storyline);
  MakeBoss(R"("_hp": 60)");
  EXPECT_FALSE(boss->gameObject().activeSelf());
  EXPECT_FALSE(Gui().gameObject().activeSelf());
  boss->Appear();
  EXPECT_TRUE(boss->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(boss->hpCurrent(), 60);
  EXPECT_FLOAT_EQ(bar->fillAmount(), 1);
  EXPECT_TRUE(Param("isAppear"));
  // The last argument marks damage over time. A plain hit of 30 would halve the 60 points if the
  // entrance did not shield the boss.
  boss->TakeDamage(Enum::SourceDamage::BulletPlayer, nullptr, {0, 0}, 30, false);
  EXPECT_FLOAT_EQ(boss->hpCurrent(), 60) << "no harm while it comes on";
  boss->EndAnimationAppear();
  EXPECT_FALSE(Param("isAppear"));
  EXPECT_TRUE(Gui().gameObject().activeSelf());
  EXPECT_EQ(boss->enemyStatus(), EStatus::Idle);
  EXPECT_EQ(boss->GetComponent<engine::Rigidbody2D>()->bodyType(), engine::RigidbodyType2D::Kinematic);
}

// Adds what the death needs beyond the fight: a level manager in the scene and a known amount of
// gold.
class VesperaDeathTest : public VesperaTest {
 protected:
  VesperaDeathTest() {
    Object("GameLevelManager", {0, 0}).AddComponent<GameLevelManager>();
    Run(1.2f);
    // Pays in the difference, whatever the purse held before, so each test starts with exactly 50
    // gold.
    GameContain::Instance->PlussGold(50 - GameContain::Instance->GetGold());
  }
};

TEST_F(VesperaDeathTest, TheKillingHitFinishesTheLevelPaysTheGoldOnceAndTheBossFalls) {
  Fighting(R"("_hp": 30, "_goldReward": 250)");
  struct Hit {
    float damage;
    bool isTimer;
    float hpAfter;
  };
  // From 30 points: 10 leaves 20, a hit of 0 changes nothing, 5 over time leaves 15, and the last
  // 15 takes exactly what remains. The kill is thus checked at the edge, with health at 0 and not
  // below.
  const Hit hits[] = {{10, false, 20}, {0, false, 20}, {5, true, 15}, {15, false, 0}};
  for (const Hit& h : hits) {
    boss->TakeDamage(Enum::SourceDamage::BulletPlayer, nullptr, {1, 1}, h.damage, h.isTimer);
    EXPECT_FLOAT_EQ(boss->hpCurrent(), h.hpAfter);
    EXPECT_FLOAT_EQ(bar->fillAmount(), h.hpAfter / 30);
  }
  // The empty hit, the damage over time and the killing hit do not raise this event, which leaves
  // the first hit of 10.
  EXPECT_EQ(Fired("_eventTakeDamage"), 1) << "one single hit that did not kill";
  EXPECT_EQ(GameManager::gameStatus, Status::GameFinish);
  // The starting 50 and the reward of 250.
  EXPECT_EQ(GameContain::Instance->GetGold(), 300);
  EXPECT_EQ(Fired("_eventDie"), 1);
  EXPECT_FALSE(Gui().gameObject().activeSelf());
  EXPECT_EQ(boss->gameObject().layer(), LayerManager::layerIgnoreEnemy);
  // A kinematic body would hang in the air where it died; a dynamic one falls.
  EXPECT_EQ(boss->GetComponent<engine::Rigidbody2D>()->bodyType(), engine::RigidbodyType2D::Dynamic);
  EXPECT_FALSE(boss->GetComponent<engine::Collider2D>()->isTrigger()) << "solid, to land on the ground";
  EXPECT_TRUE(Param("isDie"));
  boss->EndAnimationDie();
  EXPECT_FALSE(Param("isDie"));

  // Dead for good, even should play run again.
  for (Status s : {Status::GameFinish, Status::Playing}) {
    GameManager::ChangeStatusGame(s);
    // A marker: a hit that was still handled would redraw the bar from the boss's health and wipe
    // out the 0.5.
    bar->SetFillAmount(0.5f);
    boss->TakeDamage(Enum::SourceDamage::BulletPlayer, nullptr, {0, 0}, 50, false);
    EXPECT_EQ(Fired("_eventDie"), 1);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.5f);
    EXPECT_EQ(GameContain::Instance->GetGold(), 300);
  }
}

// ---- choices from Idle ------------------------------------------------------------------

TEST_F(VesperaTest, FromIdleTheRangeDecisionComesLastAndWins) {
  // Up to two decisions fall in one frame. If the hero is seen, a draw of 41 or more chooses a
  // sting and a lower one a flight. If the hero is in laser range, a second draw of 60 or less
  // chooses the robots, or a summon while they rest, and a higher one a flight. Out of range the
  // outcome is a flight without a draw. The later decision overrides the earlier.
  struct Case {
    const char* what;
    const char* fields;
    float heroDistance;
    bool sight, range, resting;
    int r, r2;  // the draws of sight and range, -1 when not drawn
    EStatus status;
    // For a flight this is a filler: the kind is compared only when an attack is expected. It must
    // not be Robot there, because the rest check at the end of the loop reads it as well.
    Attack attack;
    // 0 is the sting's clip, 1 the robots' and 2 the summon's. It is compared only for attacks.
    float clip;  // the "attack" parameter: the clip selected
  };
  // The two sets of distances separate sight from range. With kNear a hero at 4 is in range but
  // unseen, at 2 both, at 10 neither. With kFar a hero at 6 is seen but out of range. The wait of
  // 0 makes the choice fall in the very next frame.
  const char* kNear = R"("_viewDistance": 3, "_rangeLaze": 5, "_timeWaitNextStatus": [0, 0])";
  const char* kFar = R"("_viewDistance": 8, "_rangeLaze": 4, "_timeWaitNextStatus": [0, 0])";
  const Case cases[] = {
      {"unseen, close: fly", kNear, 4, false, true, false, -1, 61, EStatus::Fly, Attack::Bullet, 0},
      {"unseen, close: robots", kNear, 4, false, true, false, -1, 60, EStatus::Attack, Attack::Robot, 1},
      {"unseen, close: robots", kNear, 4, false, true, false, -1, 0, EStatus::Attack, Attack::Robot, 1},
      {"unseen, close, resting: summon", kNear, 4, false, true, true, -1, 60, EStatus::Attack, Attack::Enemy, 2},
      {"unseen, far: fly", kNear, 10, false, false, false, -1, -1, EStatus::Fly, Attack::Bullet, 0},
      {"seen: sting, then fly", kNear, 2, true, true, false, 41, 61, EStatus::Fly, Attack::Bullet, 0},
      {"seen: sting clip, robot kind", kNear, 2, true, true, false, 99, 60, EStatus::Attack, Attack::Robot, 0},
      {"seen: fly, then robots", kNear, 2, true, true, false, 40, 60, EStatus::Attack, Attack::Robot, 1},
      {"seen: fly, then fly", kNear, 2, true, true, false, 0, 99, EStatus::Fly, Attack::Bullet, 0},
      {"seen, beyond range: sting undone", kFar, 6, true, false, false, 41, -1, EStatus::Fly, Attack::Bullet, 0},
      {"seen, beyond range: fly", kFar, 6, true, false, false, 40, -1, EStatus::Fly, Attack::Bullet, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.what) + " " + std::to_string(c.r) + "/" + std::to_string(c.r2));
    Fighting(c.fields);
    if (c.resting) RestRobots();
    // The boss is already in Idle here, so it goes through Other first to enter Idle afresh.
    boss->EnemyChangeStatus(EStatus::Other);
    boss->EnemyChangeStatus(EStatus::Idle);
    PutHero(kHome + engine::Vec2{-c.heroDistance, 0});
    // Repeats the boss's draws in the order it makes them, so that each condition tests the draw
    // the boss will really use. A flight chosen on sight takes three more draws for its target
    // before the range draw comes. If the boss's code draws more, fewer or in another order, this
    // has to change with it.
    SeedWhere([&c](engine::Random& g) {
      if (c.sight) {
        const int r = g.Range(0, 100);
        if (r != c.r) return false;
        if (r <= 40) {
          g.Range(0, 100);  // the flight: a point of the box, or beside the hero
          g.Range(0.0f, 1.0f);
          g.Range(0.0f, 1.0f);
        }
      }
      return !c.range || g.Range(0, 100) == c.r2;
    });
    // Read before the frame, since calling the robots starts their rest within it.
    const bool wasResting = boss->isWaitAttackRobot();
    Frames(1);
    EXPECT_EQ(boss->enemyStatus(), c.status);
    // The hero was placed on the left, so facing left shows that the boss turned.
    EXPECT_FALSE(boss->IsFacingRight()) << "it turned to the hero first";
    if (c.status == EStatus::Attack) {
      EXPECT_EQ(boss->stypeAttack(), c.attack);
      EXPECT_FLOAT_EQ(FloatParam("attack"), c.clip);
      EXPECT_TRUE(Param("isAttack"));
    } else {
      EXPECT_TRUE(Param("isFly"));
      EXPECT_FALSE(Param("isAttack"));
    }
    EXPECT_EQ(boss->isWaitAttackRobot(), wasResting || c.attack == Attack::Robot);
  }
}

TEST_F(VesperaTest, TheRobotsRestFiveSecondsOfPlay) {
  Fighting(R"("_viewDistance": 3, "_rangeLaze": 5, "_timeWaitNextStatus": [0, 0])");
  RestRobots();
  boss->EnemyChangeStatus(EStatus::Other);  // stands still: nothing else decides
  // 4.8 seconds and the later 0.3 make 5.1 seconds of play, just past the five. The 2 seconds of
  // pause in between would end the rest early if they counted.
  Run(4.8f);
  EXPECT_TRUE(boss->isWaitAttackRobot());
  GameManager::ChangeStatusGame(Status::Pause);
  Run(2);
  EXPECT_TRUE(boss->isWaitAttackRobot()) << "paused: the rest waits";
  GameManager::ChangeStatusGame(Status::Playing);
  Run(0.3f);
  EXPECT_FALSE(boss->isWaitAttackRobot());
}

// ---- flights ------------------------------------------------------------------------------

TEST_F(VesperaTest, AFlightHeadsForTheBoxOrBesideTheHeroOnTheBossSide) {
  // Beside the hero means 1 to 2 units from it towards the boss, and at most 1 unit above or
  // below. With the hero on the right the target's x is 1 to 2 less than the hero's, on the left 1
  // to 2 more.
  struct Case {
    const char* what;
    engine::Vec2 hero;  // relative to the boss
    int r;
    float xMin, xMax;  // relative to the hero, or absolute for the box
  };
  const Case cases[] = {
      {"hero right", {3, 1}, 50, -2, -1},
      {"hero left", {-3, -1}, 0, 1, 2},
      {"hero straight above: as if right", {0, 2}, 20, -2, -1},
      {"the box", {3, 1}, 51, -4, 4},
      {"the box", {-3, 1}, 99, -4, 4},
  };
  // With sight and range at 0.1 the hero is never noticed, so each flight is a free one and not a
  // chase.
  Fighting(R"("_viewDistance": 0.1, "_rangeLaze": 0.1, "_timeWaitNextStatus": [9, 9])");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (int i = 0; i < 20; ++i) {
      // Back to Idle, so that the change to Fly below is a new flight with a new target. No frame
      // runs in this loop, so the boss stays at kHome and the hero's offsets stay true.
      boss->EnemyChangeStatus(EStatus::Idle);
      const engine::Vec2 hero = kHome + c.hero;
      PutHero(hero);
      // The first draw fixes the branch. The bound on the second rises from 0 to 76 over the 20
      // tries to vary the seeds, and with them the targets.
      SeedWhere([&c, i](engine::Random& g) { return g.Range(0, 100) == c.r && g.Range(0, 100) > 4 * i; });
      boss->EnemyChangeStatus(EStatus::Fly);
      const engine::Vec2 t = boss->localTarget();
      if (c.r >= 51) {
        EXPECT_GE(t.x, c.xMin);
        EXPECT_LE(t.x, c.xMax);
        EXPECT_GE(t.y, 1);
        EXPECT_LE(t.y, 5);
      } else {
        EXPECT_GE(t.x - hero.x, c.xMin);
        EXPECT_LE(t.x - hero.x, c.xMax);
        EXPECT_LE(std::fabs(t.y - hero.y), 1.0f);
      }
    }
  }
}

TEST_F(VesperaTest, AFreeFlightStaysInItsBoxEachAxisAtTheFlightSpeed) {
  Fighting(R"("_viewDistance": 0.1, "_rangeLaze": 0.1, "_speedFly": 3, "_timeWaitNextStatus": [0, 0])");
  box->SetBox({0, 0}, {2, -1});  // one point: (2, 2)
  FlyToBox();
  EXPECT_EQ(boss->localTarget(), (engine::Vec2{2, 2}));
  // Ten frames are a sixth of a second, or 0.5 units at speed 3. Both axes move by the full 0.5; a
  // speed shared along the diagonal would give about 0.35 on each.
  Frames(10);
  EXPECT_NEAR(boss->transform().position().x, 0.5f, 1e-4f) << "3 units a second on each axis";
  EXPECT_NEAR(boss->transform().position().y, 2.5f, 1e-4f);
  EXPECT_TRUE(boss->IsFacingRight());

  // A long fight with the hero in the middle of the box, out of sight and reach: every
  // flight and every summon stays inside the box.
  box->SetBox({8, 4}, {0, 0});
  PutHero(kHome);
  // Each starts beyond the opposite side of the box, so the first frame replaces them all.
  float lowest = 10, highest = -10, leftmost = 10, rightmost = -10;
  int summons = 0;
  // One minute of play at 60 frames a second.
  for (int i = 0; i < 60 * 60; ++i) {
    // The boss's touch hurts the hero and throws it back: it is healed and put back each frame.
    PutHero(kHome);
    HeroObject().GetComponent<engine::Rigidbody2D>()->SetVelocity({0, 0});
    green->SetHpCurrent(100);
    Frames(1);
    // No clip runs here to end an attack, so the loop does it; otherwise the boss would stay in
    // its first attack for the whole minute. A summon is made by hand before its attack is ended.
    if (boss->enemyStatus() == EStatus::Attack) {
      if (boss->stypeAttack() == Attack::Enemy) {
        boss->CharacterInsEnemy();
        const engine::Vec2 at = Last<EnemyBossVespera>()->transform().position();
        EXPECT_TRUE(at.x >= -4 && at.x <= 4 && at.y >= 1 && at.y <= 5) << at.x << ", " << at.y;
        RemoveAll<EnemyBossVespera>();
        ++summons;
      }
      boss->EndAnimationAttack();
    }
    const engine::Vec2 p = boss->transform().position();
    lowest = std::min(lowest, p.y), highest = std::max(highest, p.y);
    leftmost = std::min(leftmost, p.x), rightmost = std::max(rightmost, p.x);
  }
  // Without a summon the check inside the loop would never have run and the test would pass for
  // nothing.
  EXPECT_GT(summons, 0);
  EXPECT_GE(leftmost, -4);
  EXPECT_LE(rightmost, 4);
  EXPECT_GE(lowest, 1);
  EXPECT_LE(highest, 5);
  EXPECT_GT(rightmost - leftmost, 4) << "it does fly about";
}

TEST_F(VesperaTest, AFreeFlightDecidesOnArrivalOrAfterFourSeconds) {
  struct Case {
    const char* what;
    bool arrives, resting;
    // On arrival a draw up to 30 summons and a higher one hovers. After four seconds, up to 40
    // summons, 41 to 70 calls the robots, or stings while they rest, and from 71 it hovers.
    int r;
    EStatus status;
    Attack attack;
  };
  const Case cases[] = {
      {"arrived: hover", true, false, 31, EStatus::Idle, Attack::Bullet},
      {"arrived: summon", true, false, 30, EStatus::Attack, Attack::Enemy},
      {"4 s: hover", false, false, 71, EStatus::Idle, Attack::Bullet},
      {"4 s: robots", false, false, 70, EStatus::Attack, Attack::Robot},
      {"4 s: robots", false, false, 41, EStatus::Attack, Attack::Robot},
      {"4 s, resting: sting", false, true, 70, EStatus::Attack, Attack::Bullet},
      {"4 s: summon", false, false, 40, EStatus::Attack, Attack::Enemy},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A hero out of sight is dropped at once with _timeBeforeTargetLost at 0, so the chase made by
    // RestRobots does not carry over into the free flight.
    Fighting(R"("_viewDistance": 3, "_rangeLaze": 5, "_speedFly": 1, "_timeWaitNextStatus": [9, 9],
               "_timeBeforeTargetLost": 0)");
    if (c.resting) RestRobots();
    // At 1 unit a second, 0.5 units take about 30 frames, while 30 units cannot be covered before
    // the four seconds are up.
    box->SetBox({0, 0}, c.arrives ? engine::Vec2{0.5f, 0} : engine::Vec2{30, 0});
    PutHero({-40, 0});
    boss->EnemyChangeStatus(EStatus::Other);
    FlyToBox();
    // Stops shortly before the decision: 25 of about 30 frames to the target, or 230 of the 240
    // that make four seconds. The second run of 10 or 15 frames crosses that point. Even then the
    // robots have rested for little over four of their five seconds.
    Frames(c.arrives ? 25 : 230);
    ASSERT_EQ(boss->enemyStatus(), EStatus::Fly);
    // Set only now, because entering the flight has already used draws of its own for the target.
    DrawNext(c.r);
    Frames(c.arrives ? 10 : 15);
    EXPECT_EQ(boss->enemyStatus(), c.status);
    if (c.status == EStatus::Attack) {
      EXPECT_EQ(boss->stypeAttack(), c.attack);
    }
    EXPECT_EQ(boss->isWaitAttackRobot(), c.resting || c.attack == Attack::Robot);
  }
}

TEST_F(VesperaTest, AChaseStingsOnlyAfterTwoSecondsOfUnbrokenSight) {
  // The tiny laser range keeps the robots out of the choice, and the low speed keeps the hero well
  // outside that range through the whole chase.
  Fighting(R"("_viewDistance": 6, "_rangeLaze": 0.5, "_speedFly": 0.5, "_timeWaitNextStatus": [9, 9])");
  PutHero(kHome + engine::Vec2{5, 0});
  boss->EnemyChangeStatus(EStatus::Fly);
  Frames(100);
  ASSERT_TRUE(boss->isTargetPlayer());
  EXPECT_GT(boss->transform().position().x, 0.5f) << "it flies at the hero";
  // Out of sight one frame: still chased, but the count starts again.
  const engine::Vec2 p = boss->transform().position();
  // 7 units is beyond the view distance of 6; the return to 5 is within it.
  PutHero(p + engine::Vec2{7, 0});
  Frames(1);
  EXPECT_TRUE(boss->isTargetPlayer());
  PutHero(p + engine::Vec2{5, 0});
  // 115 frames fall short of two seconds and the next 10 pass them. Had the first 100 frames still
  // counted, the sting would have come long before this.
  Frames(115);
  EXPECT_EQ(boss->enemyStatus(), EStatus::Fly);
  Frames(10);
  EXPECT_EQ(boss->enemyStatus(), EStatus::Attack);
  EXPECT_EQ(boss->stypeAttack(), Attack::Bullet);
  EXPECT_FALSE(boss->isWaitAttackRobot());
}

TEST_F(VesperaTest, AChaseWithinRangeCallsTheRobotsAtOnceWhenRested) {
  Fighting(R"("_viewDistance": 6, "_rangeLaze": 4, "_timeWaitNextStatus": [9, 9])");
  PutHero(kHome + engine::Vec2{-3, 0});
  boss->ChangeDirectionMove(false);  // straight behind is just outside even a full circle of sight
  boss->EnemyChangeStatus(EStatus::Fly);
  Frames(1);
  EXPECT_EQ(boss->enemyStatus(), EStatus::Attack);
  EXPECT_EQ(boss->stypeAttack(), Attack::Robot);
  EXPECT_TRUE(boss->isWaitAttackRobot());
  EXPECT_LT(boss->transform().position().x, 0) << "the step is made in the frame of the choice";
}

// ---- robots -------------------------------------------------------------------------------

TEST_F(VesperaTest, BothBeamsRunParallelTowardTheHeroEachFromItsOwnRobot) {
  Fighting(R"("_timeWaitNextStatus": [9, 9])");
  EXPECT_FALSE(RobotAt("RobotRight").isActi());
  EXPECT_FALSE(world->FindObject("/Vespera/RobotLeft/Laze")->activeSelf()) << "off from the start";
  // The offset (3, -4) has length 5, which gives the direction (0.6, -0.8). Both robots share it
  // although they hang 1.5 units to either side, so the aim is taken from the boss and not from
  // each robot.
  PutHero(kHome + engine::Vec2{3, -4});
  boss->CharacterStartAttackRobot();
  for (const char* name : {"RobotLeft", "RobotRight"}) {
    SCOPED_TRACE(name);
    RobotBossVespera& robot = RobotAt(name);
    EXPECT_TRUE(robot.isActi());
    EXPECT_NEAR(robot.directionRay().x, 0.6f, 1e-5f);
    EXPECT_NEAR(robot.directionRay().y, -0.8f, 1e-5f);
    Frames(1);
    engine::GameObject& beam = *world->FindObject(std::string("/Vespera/") + name + "/Laze");
    EXPECT_TRUE(beam.activeSelf());
    // Compares angles modulo a full turn, so -53.13 and 306.87 degrees both pass.
    EXPECT_NEAR(std::remainder(beam.transform().rotation() + 53.130102f, 360.0f), 0, 1e-3f);
  }
  boss->CharacterEndAttackRobot();
  EXPECT_FALSE(RobotAt("RobotLeft").isActi());
  EXPECT_FALSE(world->FindObject("/Vespera/RobotRight/Laze")->activeSelf());
}

TEST_F(VesperaTest, ABeamStopsAtTheFirstObstacleAndBitesAHeroEveryStep) {
  struct Case {
    const char* what;
    bool wall;
    engine::Vec2 hero;
    float length;
    int bites;  // over 5 steps
  };
  const Case cases[] = {
      {"nothing in the way", false, {40, 0}, 6, 0},
      {"the hero", false, {3.3f, 0}, 3.0f, 5},
      {"a wall before the hero", true, {3.3f, 0}, 1.5f, 0},
      {"the hero beyond its reach", false, {6.5f, 0}, 6, 0},
  };
  // A robot without a boss: StartLaze and EndLaze are all it needs to run.
  engine::GameObject& robotObject = Spawn(Robot("Robot", 0), {0, 0});
  RobotBossVespera& robot = *robotObject.GetComponent<RobotBossVespera>();
  engine::SpriteRenderer& sprite = *world->FindObject("/Robot/Laze")->GetComponent<engine::SpriteRenderer>();
  engine::GameObject& wall = Object("Wall", {2, 0});
  wall.SetLayer(Layer("Ground"));
  // The wall is 1 wide and centred at x = 2, so its near face stops the beam at 1.5.
  wall.AddComponent<engine::BoxCollider2D>()->SetSize({1, 4});
  Frames(1);
  int bites = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    wall.SetActive(c.wall);
    PutHero(c.hero);
    const float hp = HeroHp();
    robot.StartLaze({1, 0});
    Frames(5);
    // The hero at 3.3 is 0.6 wide and is met at 3.0. At 6.5 its near side is at 6.2, past the
    // reach of 6, so the beam keeps its full length.
    EXPECT_NEAR(sprite.size().x, c.length, 1e-3f);
    EXPECT_FLOAT_EQ(sprite.size().y, 0.3f) << "the height stays";
    EXPECT_EQ(robot.countCollision(), c.length < 6 ? 1 : 0);
    // Each step of contact costs 3 points, so five steps cost 15.
    EXPECT_FLOAT_EQ(hp - HeroHp(), 3.0f * c.bites);
    bites += c.bites;
    // The count runs over the whole test, hence the running total. A wall stops the beam without
    // raising the event.
    EXPECT_EQ(Fired("_eventCollision"), bites);
    robot.EndLaze();
    Frames(2);
    EXPECT_FLOAT_EQ(hp - HeroHp(), 3.0f * c.bites) << "off: no more bites";
  }
}

// ---- stings -------------------------------------------------------------------------------

TEST_F(VesperaTest, StingsStartAtTheFacingSidesPointAndFlyAtTheHeroWithinFortyFiveDegrees) {
  struct Case {
    bool right;
    engine::Vec2 hero;  // relative to the boss
    // Measured from the boss, not from the sting's starting point: (4, 1) gives atan(1/4), about
    // 14.04 degrees. Facing right the angle is held between -45 and 45, so a hero straight below
    // gives -45 and one straight behind gives 45. Facing left the limits are 135 and 225.
    float degrees;
    float fromX;
  };
  const Case cases[] = {
      {true, {4, 1}, 14.036243f, 0.5f}, {true, {0, -5}, -45, 0.5f}, {true, {-4, 0}, 45, 0.5f},
      {false, {-4, -1}, 194.03624f, -0.5f}, {false, {4, 0}, 135, -0.5f},
  };
  Fighting(R"("_timeWaitNextStatus": [9, 9])");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.hero.x) + ", " + std::to_string(c.hero.y));
    // Set for each case just before the shot, with no frame in between in which the boss could
    // turn to the hero by itself.
    boss->ChangeDirectionMove(c.right);
    PutHero(kHome + c.hero);
    boss->CharacterInsBullet();
    BulletBossVespera* sting = Last<BulletBossVespera>();
    ASSERT_NE(sting, nullptr);
    const float a = c.degrees * engine::kDegToRad;
    EXPECT_NEAR(sting->directionMove().x, std::cos(a), 1e-4f);
    EXPECT_NEAR(sting->directionMove().y, std::sin(a), 1e-4f);
    EXPECT_FLOAT_EQ(sting->speedBullet(), 6);
    EXPECT_EQ(sting->transform().position(), (kHome + engine::Vec2{c.fromX, -0.4f}));
    RemoveAll<BulletBossVespera>();
  }
  EXPECT_EQ(Fired("_eventAttackBullet"), 5);
}

TEST_F(VesperaTest, AStingStopsAtGroundAndTheHeroButFliesThroughBoxes) {
  Fighting(R"("_timeWaitNextStatus": [9, 9])");
  Ground(-20, 20, -3);
  // The crate spans y from 2.5 to 3.5, and the stings start at 2.6, so the one sent to the right
  // really crosses it.
  engine::GameObject& crate = Object("Crate", kHome + engine::Vec2{2, 0});
  crate.SetLayer(Layer("Box"));
  crate.AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
  struct Case {
    const char* what;
    engine::Vec2 hero;
    engine::Vec2 direction;
    bool stops;
    float damage;
  };
  const Case cases[] = {
      {"the ground", {40, 0}, {0, -1}, true, 0},
      {"a box, flown through", {40, 0}, {1, 0}, false, 0},
      {"the hero", {-2, 2.6f}, {-1, 0}, true, kStingDamage},
  };
  int hits = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PutHero(c.hero);
    const float hp = HeroHp();
    boss->CharacterInsBullet();
    BulletBossVespera* sting = Last<BulletBossVespera>();
    ASSERT_NE(sting, nullptr);
    // Replaces the aim and speed given by the boss. At 8 units a second, 50 frames carry the sting
    // about 6.7 units, enough to reach the ground or to clear the crate.
    sting->AddPropertyBullet(8, c.direction);
    Frames(50);
    hits += c.stops ? 1 : 0;
    // A running total: ground and hero each add one, the crate adds none.
    EXPECT_EQ(Fired("_eventCollision"), hits);
    EXPECT_FLOAT_EQ(hp - HeroHp(), c.damage);
    EXPECT_EQ(Last<BulletBossVespera>() == nullptr, c.stops);
    RemoveAll<BulletBossVespera>();
  }
}

// ---- the hazard ---------------------------------------------------------------------------

TEST_F(VesperaTest, TheHazardFallsNearTheHeroInsideTheBoxOrAnywhereInIt) {
  struct Case {
    const char* what;
    engine::Vec2 hero;
    // A draw up to 60 drops the hazard within 2 units of the hero on each axis, then pulls it into
    // the box. For a hero at (-2, 2), y would run from 0 to 4 and is cut to 1 to 4. At (40, -10)
    // both axes are cut, which leaves the corner (4, 1). From 61 the hero plays no part.
    int r;
    float xMin, xMax, yMin, yMax;
  };
  const Case cases[] = {
      {"near the hero", {1, 3}, 60, -1, 3, 1, 5},
      {"near the hero", {-2, 2}, 0, -4, 0, 1, 4},
      {"the hero far right and low: the box's corner", {40, -10}, 30, 4, 4, 1, 1},
      {"anywhere in the box", {40, -10}, 61, -4, 4, 1, 5},
      {"anywhere in the box", {1, 3}, 99, -4, 4, 1, 5},
  };
  Fighting(R"("_timeWaitNextStatus": [9, 9])");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (int i = 0; i < 10; ++i) {
      PutHero(c.hero);
      // The first draw picks the branch; the bound on the second climbs from 0 to 90 to vary the
      // seeds over the ten tries.
      SeedWhere([&c, i](engine::Random& g) { return g.Range(0, 100) == c.r && g.Range(0, 100) >= 10 * i; });
      boss->CharacterInsEnemy();
      EnemyBossVespera* bomb = Last<EnemyBossVespera>();
      ASSERT_NE(bomb, nullptr);
      const engine::Vec2 at = bomb->transform().position();
      EXPECT_GE(at.x, c.xMin);
      EXPECT_LE(at.x, c.xMax);
      EXPECT_GE(at.y, c.yMin);
      EXPECT_LE(at.y, c.yMax);
      RemoveAll<EnemyBossVespera>();
    }
  }
  // Five cases of ten drops each.
  EXPECT_EQ(Fired("_eventInsEnemy"), 50);
}

TEST_F(VesperaTest, TheHazardIsHarmlessWhileItFormsThenBurstsOnTheHeroOrTheGround) {
  Fighting(R"("_timeWaitNextStatus": [9, 9])");
  Ground(-20, 20, 0);
  struct Case {
    const char* what;
    engine::Vec2 at;  // the hero's place, where the bomb also appears
    bool armed;
    float damage;
    bool bursts;
  };
  const Case cases[] = {
      {"forming on the hero", {2.5f, 3}, false, 0, false},
      {"armed, on the hero", {2.5f, 3}, true, kBombDamage, true},
      {"armed, on the ground", {0, 0.2f}, true, 0, true},
  };
  // With no size, the box is a single point that moves with its object, so moving the box below
  // decides exactly where the hazard appears.
  box->SetBox({0, 0}, {0, 0});
  int bursts = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The ground case, armed but without damage, sends the hero away so that only the ground can
    // set the bomb off. In the others the hero stands 2.5 units to the side of the boss, clear of
    // its body, whose touch would also cost health.
    PutHero(c.armed && c.damage == 0 ? engine::Vec2{40, 0} : c.at);
    box->transform().SetPosition(c.at);
    // From 61 the hazard falls in the box, here its one point, and not near the hero.
    SeedWhere([](engine::Random& g) { return g.Range(0, 100) >= 61; });
    boss->CharacterInsEnemy();
    EnemyBossVespera* bomb = Last<EnemyBossVespera>();
    ASSERT_NE(bomb, nullptr);
    EXPECT_FALSE(bomb->IsArmed());
    const float hp = HeroHp();
    // The bomb is made unarmed and this event arms it. The first case leaves the event out, so the
    // bomb lies on the hero for three frames without effect.
    if (c.armed) bomb->AnimationEndAppear();
    Frames(3);
    bursts += c.bursts ? 1 : 0;
    EXPECT_EQ(Fired("_eventCollision"), bursts);
    EXPECT_FLOAT_EQ(hp - HeroHp(), c.damage);
    EXPECT_EQ(Last<EnemyBossVespera>() == nullptr, c.bursts) << "gone with its burst";
    // The bomb that never burst is still there after the first case and must not be found by the
    // next one.
    RemoveAll<EnemyBossVespera>();
  }
}

}  // namespace
}  // namespace boss_test
