// The inventor on a tiny level: hidden until the arena brings it on, its death paying its gold
// once and finishing the level, the choices of its status machine (from the generator's own
// next draws), the timing of its attacks, its walk, its homing rockets, its spray of bullets
// and its hand strike.

#include "bosses/boss_cogwell.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "bosses/boss_world.h"
#include "bosses/bullet_boss_cogwell.h"
#include "bosses/damage_hand_boss_cogwell.h"
#include "bosses/gui_map_boss.h"
#include "bosses/rocket_boss_cogwell.h"
#include "core/game_contain.h"
#include "core/game_level_manager.h"
#include "core/game_manager.h"
#include "core/layer_manager.h"
#include "heroes/character_stype_base.h"
#include "platform/anim/animator.h"
#include "platform/core/codec.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"

// A hero that records the hits it takes.
class InventorTarget final : public CharacterStypeBase {
  // Stands in for a hero at the receiving end of contacts. It keeps no health and reacts to
  // nothing, so the number of entries in hits is the number of times damage was dealt.
  HT_COMPONENT(InventorTarget, CharacterStypeBase)

 public:
  // The timer flag of TakeDamage is dropped here. The pointer in from is for comparing identities:
  // a rocket or bullet is gone after its hit, so it must not be followed in those tests.
  struct Hit {
    Enum::SourceDamage source;
    engine::GameObject* from;
    engine::Vec2 velocity;
    float damage;
  };
  std::vector<Hit> hits;

  void TakeDamage(Enum::SourceDamage s, engine::GameObject* o, engine::Vec2 v, float d, bool) override {
    hits.push_back({s, o, v, d});
  }
  // The empty overrides keep the target where a test puts it, so the distances worked out in the
  // tests hold for the whole run.
  void Appear() override {}
  void Disappear() override {}
  engine::Vec2 GetLocalCharacter() const override { return transform().position(); }
  void SetLocalCharacter(engine::Vec2 p, bool) override { transform().SetPosition(p); }
  void SetStatusCharacter(Enum::PlayerStatus) override {}
};

HT_DEFINE_COMPONENT(InventorTarget)
void InventorTarget::Describe(engine::TypeBuilder<InventorTarget>&) {}

namespace boss_test {
namespace {

using Status = Enum::GameStatus;
using EStatus = Enum::EnemyStatus;
using Attack = BossCogwell::StypeAttack;
using Source = Enum::SourceDamage;

// The boss as a level places it.
std::string CogwellJson(const std::string& fields) {
  // BossBodyJson leaves the object and its component list open, and the text below closes both.
  // The fields are spliced in after a comma as the last members of BossCogwell, so they must not
  // be empty or end in a comma. The child names are used again by the refs here and by the path
  // lookups in the tests, so they change together.
  return BossBodyJson("Cogwell", "[1.4, 2]") + R"(
    {"type": "BossCogwell", "_guiMapBoss": {"ref": "/Gui"}, "_spriteRenderer": {"ref": "."},
     "_damageHandBossCogwell": {"ref": "Hand"}, "_pointAttackBullet": {"ref": "PointBullet"},
     "_pointAttackRocket": {"ref": "PointRocket"},
     "_objBullet": {"template": "prefabs/boss_inventor_bullet.json"},
     "_objRocket": {"template": "prefabs/boss_inventor_rocket.json"},
     "_speedBullet": 6, "_speedRocket": 3, "_speedMove": 3, )" +
         fields + R"(}],
    "children": [
      {"name": "Hand", "position": [1, -0.2], "components": [{"type": "BoxCollider2D", "size": [1, 1.2],
        "isTrigger": true}, {"type": "DamageHandBossCogwell", "_damageCollision": 12}]},
      {"name": "PointBullet", "position": [0.8, 0.1]},
      {"name": "PointRocket", "position": [-0.3, 1.1]}]})";
}

// What the shipped templates set.
constexpr float kBulletDamage = 8;
// Repeated by hand from the rocket template, as the bullet's damage is from its own. A change to a
// template's number needs the same change here.
constexpr float kRocketDamage = 15;
// In seconds: 240 frames at the 60 frames a second the tests count with.
constexpr float kRocketLifetime = 4;
// In degrees a second, which makes about 1.83 degrees a frame.
constexpr float kRocketTurn = 110;

// Two heroes are in play in these tests. PutHero moves the one the boss looks at and aims for,
// while Target adds a separate body that takes the hits, so sight and contact can be set up
// independently.
class CogwellTest : public BossWorldTest {
 protected:
  // The health bar has to exist before a boss is made, because the boss's JSON refers to /Gui. The
  // frame at the end lets the new objects settle before a test begins.
  CogwellTest() {
    bar = MakeHealthBar();
    MakeHeroTouchable();  // far out of the boss's sight
    Frames(1);
  }

  BossCogwell& MakeBoss(const std::string& fields) {
    // The earlier boss is destroyed first because lookups go by the path /Cogwell. Tests that call
    // this in a loop must fetch the hand, the points and other parts again, as the old pointers
    // belong to the destroyed boss.
    if (boss) world->Destroy(boss->gameObject());
    boss = Spawn(CogwellJson(fields), {0, 0}).GetComponent<BossCogwell>();
    Frames(1);
    return *boss;
  }
  // On, with its entrance over: the fight runs.
  BossCogwell& Fighting(const std::string& fields = R"("_hp": 100)") {
    // The order follows a real entrance: appear, a frame, then the end of the appear clip, called
    // by hand here. Play is set to Playing last, because Idle does not count down while the game
    // is paused.
    MakeBoss(fields);
    boss->Appear();
    Frames(1);
    boss->EndAnimationAppear();
    GameManager::ChangeStatusGame(Status::Playing);
    return *boss;
  }
  // Back to a fresh Idle that decides in the next frame (the tests' Idle lasts 0 s).
  void Restart() {
    // Going through Other makes the step into Idle a real change of status even if the boss is
    // idle already, so a new wait is drawn.
    boss->EnemyChangeStatus(EStatus::Other);
    boss->EnemyChangeStatus(EStatus::Idle);
  }
  // The animator's parameters are how the tests see which clip the boss asked for: isMove,
  // isAttack, isAppear and isDie, with the number in attack choosing between bullets (0), rocket
  // (1) and hand (2).
  bool Param(const char* name) const { return boss->GetComponent<engine::Animator>()->GetBool(name); }
  float FloatParam(const char* name) const { return boss->GetComponent<engine::Animator>()->GetFloat(name); }
  GUIMapBoss& Gui() const { return *world->FindObject("/Gui")->GetComponent<GUIMapBoss>(); }
  engine::Transform& Point(const char* name) const {
    return world->FindObject(std::string("/Cogwell/") + name)->transform();
  }
  template <class T>
  T* Last() const {
    // Later roots overwrite earlier ones, so the result is the last match in the scene's order.
    // Destroyed objects can still be listed and are skipped. The result is null if nothing
    // matches, which is why callers assert before using it.
    T* found = nullptr;
    for (const auto& root : world->activeScene()->roots()) {
      if (root->destroyed() || !root->activeSelf()) continue;
      if (auto* c = root->GetComponent<T>()) found = c;
    }
    return found;
  }
  template <class T>
  void RemoveAll() {
    // Looks at root objects, which is where rockets and bullets are found. The frame after the
    // loop lets the removals finish before the next case looks for a new shot.
    for (const auto& root : world->activeScene()->roots()) {
      if (root->GetComponent<T>()) world->Destroy(*root);
    }
    Frames(1);
  }
  // A recording hero on the hero layer, standing at `at` (the roster still says where the
  // boss looks).
  InventorTarget& Target(engine::Vec2 at) {
    // The type is registered before AddComponent uses it. The kinematic body keeps the target from
    // falling or being pushed, and its width of 0.6 means it reaches 0.3 to either side, a figure
    // the contact tests build on.
    world->types().Add<InventorTarget>();
    engine::GameObject& o = Object("Target", at);
    o.SetTag("Hero Red");
    o.SetLayer(Layer("Player"));
    o.AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    o.AddComponent<engine::BoxCollider2D>()->SetSize({0.6f, 1});
    return *o.AddComponent<InventorTarget>();
  }

  engine::Image* bar = nullptr;
  BossCogwell* boss = nullptr;
};

// ---- coming on, death -------------------------------------------------------------------

TEST_F(CogwellTest, WaitsHiddenComesOnAndStartsTheFightWhenItsEntranceEnds) {
  // The boss is brought on during Storyline, the status the arena sets when the hero walks in.
  GameManager::ChangeStatusGame(Status::Storyline);
  MakeBoss(R"("_hp": 80)");
  EXPECT_FALSE(boss->gameObject().activeSelf());
  EXPECT_FALSE(Gui().gameObject().activeSelf());
  EXPECT_EQ(boss->enemyStatus(), EStatus::Other);
  boss->Appear();
  EXPECT_TRUE(boss->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(boss->hpCurrent(), 80);
  EXPECT_FLOAT_EQ(bar->fillAmount(), 1);
  // Kinematic during the entrance, so that gravity cannot move the boss while its clip plays. The
  // end of the entrance is expected to make it Dynamic for the fight.
  EXPECT_EQ(boss->GetComponent<engine::Rigidbody2D>()->bodyType(), engine::RigidbodyType2D::Kinematic);
  EXPECT_TRUE(Param("isAppear"));
  // A hit of 30 would leave 50 of the 80 if it counted.
  boss->TakeDamage(Source::BulletPlayer, nullptr, {0, 0}, 30, false);
  EXPECT_FLOAT_EQ(boss->hpCurrent(), 80) << "no harm while it comes on";
  boss->EndAnimationAppear();
  EXPECT_FALSE(Param("isAppear"));
  EXPECT_TRUE(Gui().gameObject().activeSelf());
  EXPECT_EQ(boss->enemyStatus(), EStatus::Idle);
  EXPECT_EQ(boss->GetComponent<engine::Rigidbody2D>()->bodyType(), engine::RigidbodyType2D::Dynamic);
}

class CogwellDeathTest : public CogwellTest {
 protected:
  // The killing hit finishes the level, which needs a GameLevelManager past its start wait; that
  // is what the 1.2 s are for.
  CogwellDeathTest() {
    Object("GameLevelManager", {0, 0}).AddComponent<GameLevelManager>();
    Run(1.2f);
    // Adding the difference brings the purse to exactly 50 whatever it held before, so the reward
    // of 250 must give 300.
    GameContain::Instance->PlussGold(50 - GameContain::Instance->GetGold());
  }
};

TEST_F(CogwellDeathTest, TheKillingHitFinishesTheLevelAndPaysTheGoldOnce) {
  Fighting(R"("_hp": 30, "_goldReward": 250)");
  struct Hit {
    float damage;
    bool isTimer;
    float hpAfter;
  };
  // Traced from 30 health: a hit of 10 leaves 20, a hit of 0 changes nothing, a timer hit of 5
  // leaves 15 and the last 15 kills. Of these the first alone raises _eventTakeDamage: the empty
  // hit, the timer hit and the killing hit do not.
  const Hit hits[] = {{10, false, 20}, {0, false, 20}, {5, true, 15}, {15, false, 0}};
  for (const Hit& h : hits) {
    boss->TakeDamage(Source::BulletPlayer, nullptr, {1, 1}, h.damage, h.isTimer);
    EXPECT_FLOAT_EQ(boss->hpCurrent(), h.hpAfter);
    EXPECT_FLOAT_EQ(bar->fillAmount(), h.hpAfter / 30);
  }
  EXPECT_EQ(Fired("_eventTakeDamage"), 1) << "one single hit that did not kill";
  EXPECT_EQ(GameManager::gameStatus, Status::GameFinish);
  EXPECT_EQ(GameContain::Instance->GetGold(), 300);
  EXPECT_EQ(Fired("_eventDie"), 1);
  EXPECT_FALSE(Gui().gameObject().activeSelf());
  EXPECT_EQ(boss->gameObject().layer(), LayerManager::layerIgnoreEnemy);
  EXPECT_FALSE(boss->GetComponent<engine::Collider2D>()->isTrigger());
  EXPECT_TRUE(Param("isDie"));
  boss->EndAnimationDie();
  EXPECT_FALSE(Param("isDie"));

  // Dead for good, even should play run again: no second death, bar change or reward.
  for (Status s : {Status::GameFinish, Status::Playing}) {
    // GameFinish alone could hide a second death, since the game is no longer in play. Going back
    // to Playing shows that the boss itself stays dead.
    GameManager::ChangeStatusGame(s);
    // The bar reads 0 after the death, so a stray update to 0 would go unnoticed. Setting 0.5 by
    // hand makes such a write visible.
    bar->SetFillAmount(0.5f);
    boss->TakeDamage(Source::BulletPlayer, nullptr, {0, 0}, 50, false);
    boss->TakeDamage(Source::BulletPlayer, nullptr, {0, 0}, 50, true);
    EXPECT_EQ(Fired("_eventDie"), 1);
    EXPECT_EQ(Fired("_eventTakeDamage"), 1);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.5f);
    EXPECT_EQ(GameContain::Instance->GetGold(), 300);
  }
}

TEST_F(CogwellTest, ItsTouchHurtsTheHeroAsTheBossAndThrowsItBack) {
  Fighting();
  // The boss is 1.4 wide and reaches x = 0.7, and the target's near side is at 0.95 - 0.3 = 0.65,
  // so the two overlap by 0.05. The two frames that follow must still give a single hit.
  InventorTarget& target = Target({0.95f, 0});
  Frames(2);
  ASSERT_EQ(target.hits.size(), 1u);
  EXPECT_EQ(target.hits[0].source, Source::Boss);
  EXPECT_EQ(target.hits[0].from, &boss->gameObject());
  EXPECT_FLOAT_EQ(target.hits[0].damage, 10);
  EXPECT_NEAR(target.hits[0].velocity.x, 4, 1e-4f);
}

// ---- choices ----------------------------------------------------------------------------

TEST_F(CogwellTest, AnIdleDecisionStrikesOrSpraysInSightAndWalksOrFiresARocketOutOfIt) {
  // The draw r runs from 0 to 99, and the rows sit on both sides of each limit. In sight, up to 50
  // is the hand and from 51 the bullets. Out of sight, a hero at most 1 unit above is walked to up
  // to 80 and gets a rocket from 81; for a higher one the limit drops to 30. The attack in a Move
  // row is a filler and is not checked.
  struct Case {
    const char* what;
    engine::Vec2 hero;
    int r;
    EStatus status;
    Attack attack;
    float clip;  // the "attack" parameter
  };
  const Case cases[] = {
      {"seen: hand", {2, 0}, 0, EStatus::Attack, Attack::Hand, 2},
      {"seen: hand", {-2, 1.5f}, 50, EStatus::Attack, Attack::Hand, 2},
      {"seen: bullets", {2, 0}, 51, EStatus::Attack, Attack::Bullet, 0},
      {"seen: bullets", {-2, 0}, 99, EStatus::Attack, Attack::Bullet, 0},
      {"unseen, level: walk", {6, 0}, 0, EStatus::Move, Attack::Rocket, 0},
      {"unseen, level: walk", {-6, 0.5f}, 80, EStatus::Move, Attack::Rocket, 0},
      {"unseen, level: rocket", {6, 0}, 81, EStatus::Attack, Attack::Rocket, 1},
      {"unseen, one above: walk", {6, 1}, 80, EStatus::Move, Attack::Rocket, 0},
      {"unseen, higher: walk", {-6, 1.5f}, 30, EStatus::Move, Attack::Rocket, 0},
      {"unseen, higher: rocket", {6, 1.5f}, 31, EStatus::Attack, Attack::Rocket, 1},
      {"unseen, higher: rocket", {-6, 3}, 99, EStatus::Attack, Attack::Rocket, 1},
  };
  // With a wait of 0 the boss decides in the very next frame. The walk's length of 9 s keeps a
  // walk from ending by itself inside a case.
  Fighting(R"("_viewDistance": 3, "_timeWaitNextStatus": [0, 0], "_timeWaitNextStatusMove": [9, 9])");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.what) + " " + std::to_string(c.r));
    // An earlier case may have walked the boss away, and the hero's places in the table are
    // measured from the origin.
    boss->transform().SetPosition({0, 0});
    Restart();
    boss->ChangeDirectionMove(c.hero.x < 0);  // turned away: it turns to the hero first
    PutHero(c.hero);
    // The steered draw is set last, after Restart, because entering Idle draws a wait of its own
    // and could use the number up.
    DrawNext(c.r);
    Frames(1);
    EXPECT_EQ(boss->enemyStatus(), c.status);
    EXPECT_EQ(boss->IsFacingRight(), c.hero.x > 0);
    EXPECT_EQ(Param("isMove"), c.status == EStatus::Move);
    EXPECT_EQ(Param("isAttack"), c.status == EStatus::Attack);
    if (c.status == EStatus::Attack) {
      EXPECT_EQ(boss->stypeAttack(), c.attack);
      EXPECT_FLOAT_EQ(FloatParam("attack"), c.clip);
    }
  }
}

TEST_F(CogwellTest, IdleDecidesOnlyOnceItsDrawnLengthHasPassed) {
  // Equal ends fix the drawn wait at 1 s. The checks fall at 0.95 s, still idle, and at 1.05 s,
  // decided.
  Fighting(R"("_viewDistance": 3, "_timeWaitNextStatus": [1, 1])");
  PutHero({2, 0});
  Restart();
  EXPECT_FLOAT_EQ(boss->timeWaitNextStatusCurrent(), 1);
  Run(0.95f);
  EXPECT_EQ(boss->enemyStatus(), EStatus::Idle);
  Run(0.1f);
  EXPECT_EQ(boss->enemyStatus(), EStatus::Attack);
  // Paused before the restart, so none of the new wait is counted. The 3 s that follow are three
  // times its length.
  GameManager::ChangeStatusGame(Status::Pause);
  Restart();
  Run(3);
  EXPECT_EQ(boss->enemyStatus(), EStatus::Idle) << "paused: it waits";
}

TEST_F(CogwellTest, AnAttackStartsItsClipAtOnceFacingTheHeroWithItsPointOnThatSideAndWaitsForTheClip) {
  // The entry is the point's place as the JSON sets it, for a boss facing right. Facing left, its
  // x is mirrored: the rocket's point goes from -0.3 to 0.3.
  struct Case {
    Attack attack;
    float heroX;
    const char* point;  // the point placed, or none
    engine::Vec2 entry;
    float clip;
  };
  const Case cases[] = {
      {Attack::Rocket, 3, "PointRocket", {-0.3f, 1.1f}, 1},
      {Attack::Rocket, -3, "PointRocket", {-0.3f, 1.1f}, 1},
      {Attack::Bullet, 3, "PointBullet", {0.8f, 0.1f}, 0},
      {Attack::Bullet, -3, "PointBullet", {0.8f, 0.1f}, 0},
      {Attack::Hand, -3, nullptr, {}, 2},
  };
  // Each case builds its own boss, since the sight distance decides which attacks can be chosen:
  // at 0.1 a hero 3 units off is unseen, at 5 it is seen.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.attack)) + " at " + std::to_string(c.heroX));
    // Seen for the hand and the bullets, out of sight for the rocket.
    Fighting(c.attack == Attack::Rocket ? R"("_viewDistance": 0.1, "_timeWaitNextStatus": [0, 0])"
                                        : R"("_viewDistance": 5, "_timeWaitNextStatus": [0, 0])");
    PutHero({c.heroX, 0});
    // Turned away from the hero on purpose, so the facing checked below has to come from the
    // attack itself.
    boss->ChangeDirectionMove(c.heroX < 0);
    // One number serves two attacks: 99 means a rocket when the hero is unseen and bullets when it
    // is seen. A draw of 0 gives the hand.
    DrawNext(c.attack == Attack::Hand ? 0 : 99);
    Frames(1);
    ASSERT_EQ(boss->enemyStatus(), EStatus::Attack);
    ASSERT_EQ(boss->stypeAttack(), c.attack);
    EXPECT_TRUE(Param("isAttack"));
    EXPECT_FLOAT_EQ(FloatParam("attack"), c.clip) << "no wait before the clip";
    EXPECT_FLOAT_EQ(boss->timeWaitStatusCurrent(), 0);
    const bool right = c.heroX > 0;
    EXPECT_EQ(boss->IsFacingRight(), right);
    if (c.point) {
      EXPECT_EQ(Point(c.point).localPosition(), (engine::Vec2{right ? c.entry.x : -c.entry.x, c.entry.y}));
      EXPECT_EQ(Point(c.point).localScale(), (engine::Vec2{right ? 1.0f : -1.0f, 1}));
    }
    // Nothing in this test plays the clip, so the attack has to hold for the full 5 s until the
    // clip's closing call is made by hand below.
    Run(5);
    EXPECT_EQ(boss->enemyStatus(), EStatus::Attack) << "only the clip ends it";
    boss->CharacterEndAniamtionAttack();
    EXPECT_EQ(boss->enemyStatus(), EStatus::Idle);
    EXPECT_FALSE(Param("isAttack"));
  }
}

// ---- walking ----------------------------------------------------------------------------

TEST_F(CogwellTest, AWalkHeadsAtLeastTwoUnitsTowardTheHeroStoppingShortOfIt) {
  // The range runs from 2 units toward the hero up to the hero's own x, so a hero at 6 gives 2 to
  // 6. A hero no more than 2 units away leaves no range, and the target is exactly its x.
  struct Case {
    const char* what;
    engine::Vec2 hero;
    float xMin, xMax;
    bool facesRight;
  };
  const Case cases[] = {
      {"right, far", {6, 1}, 2, 6, true},
      {"left, far", {-7, -1}, -7, -2, false},
      {"right, near: the hero's place", {1.5f, 0.5f}, 1.5f, 1.5f, true},
      {"left, near: the hero's place", {-2, 0}, -2, -2, false},
      {"straight above: the hero's place, facing kept", {0, 3}, 0, 0, false},
  };
  Fighting(R"("_viewDistance": 0.1, "_meleeRange": 0.1, "_timeWaitNextStatus": [9, 9])");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    float lo = 1e9f, hi = -1e9f;
    // Forty fixed seeds sample the range the same way on every run. No frame passes inside the
    // loop, so the boss stays at the origin and the limits in the table hold.
    for (int i = 0; i < 40; ++i) {
      boss->EnemyChangeStatus(EStatus::Idle);
      // Starting out facing left shows that a walk to the right turns the boss, and that a hero
      // straight above leaves the facing as it was.
      boss->ChangeDirectionMove(false);
      PutHero(c.hero);
      world->random().Seed(static_cast<uint32_t>(i + 1));
      boss->EnemyChangeStatus(EStatus::Move);
      const engine::Vec2 t = boss->localTargetMove();
      lo = std::min(lo, t.x), hi = std::max(hi, t.x);
      EXPECT_FLOAT_EQ(t.y, c.hero.y);
      EXPECT_EQ(boss->IsFacingRight(), c.facesRight);
    }
    EXPECT_GE(lo, c.xMin);
    EXPECT_LE(hi, c.xMax);
    // Where both ends are the same, the two checks above already pin the target. Elsewhere the
    // samples must cover more than half the range: for 2 to 6, a spread of more than 2.
    if (c.xMax - c.xMin > 1) {
      EXPECT_GT(hi - lo, 0.5f * (c.xMax - c.xMin)) << "drawn across the range";
    }
  }
}

TEST_F(CogwellTest, AWalkMovesAtItsSpeedWithoutTurningAndRenewsItsTargetEveryTwoSeconds) {
  Fighting(R"("_viewDistance": 0.1, "_meleeRange": 0.1, "_timeWaitNextStatus": [9, 9],
             "_timeWaitNextStatusMove": [9, 9])");
  // The hero is 1.5 units away, less than 2, so the walk's target is exactly x = 1.5 and no draw
  // can change it.
  PutHero({1.5f, 3});  // above: out of the way of its probes
  boss->EnemyChangeStatus(EStatus::Move);
  boss->ChangeDirectionMove(false);  // its walk does not turn it
  // Ten frames at 3 units a second make 0.5 units. Thirty more would bring the boss to 2.0 if it
  // did not stop at 1.5.
  Frames(10);
  EXPECT_NEAR(boss->transform().position().x, 0.5f, 1e-4f) << "3 units a second";
  EXPECT_FALSE(boss->IsFacingRight());
  Frames(30);
  EXPECT_NEAR(boss->transform().position().x, 1.5f, 1e-4f) << "stops at its target";
  EXPECT_EQ(boss->enemyStatus(), EStatus::Move);

  // The walk is 40 frames old here, about 0.67 s. The next 1.1 s bring it to about 1.77 s, short
  // of the renewal, and one more second takes it past 2 s. From 1.5 the new hero is 1.3 away, so
  // the new target is again its exact place.
  PutHero({0.2f, 3});
  Run(1.1f);
  EXPECT_FLOAT_EQ(boss->localTargetMove().x, 1.5f) << "not yet renewed";
  Run(1);
  EXPECT_FLOAT_EQ(boss->localTargetMove().x, 0.2f) << "renewed 2 s into the walk";
  EXPECT_FALSE(boss->IsFacingRight());
}

TEST_F(CogwellTest, AWalkEndsByItsLengthAWallTheHeroInSightOrTheHeroWithinReach) {
  // The attack and clip of an Idle row are fillers, as they are checked for attacks alone.
  struct Case {
    const char* what;
    const char* fields;
    engine::Vec2 hero;  // after the walk began
    bool wall;
    int r;  // the sight draw, -1 when not drawn
    float after;
    EStatus status;
    Attack attack;
    float clip;
  };
  // Sight and reach of 0.1 leave the walk's own length, fixed at 1 s, or a wall as the things that
  // can end it.
  const char* kBlind = R"("_viewDistance": 0.1, "_meleeRange": 0.1, "_timeWaitNextStatus": [9, 9],
                         "_timeWaitNextStatusMove": [1, 1])";
  // The hero at 2.5 is inside the sight of 3 but outside the reach of 1, so the draw alone picks
  // the attack.
  const char* kSees = R"("_viewDistance": 3, "_meleeRange": 1, "_timeWaitNextStatus": [9, 9],
                        "_timeWaitNextStatusMove": [9, 9])";
  // The hero at 1.2 is both seen and within the reach of 1.5, so both ways of ending the walk
  // apply in the same frame.
  const char* kReach = R"("_viewDistance": 3, "_meleeRange": 1.5, "_timeWaitNextStatus": [9, 9],
                         "_timeWaitNextStatusMove": [9, 9])";
  // The boss faces right and the hero stands at -1.1, outside the 90 degree view but inside the
  // reach of 1.2. Reach ends the walk without sight.
  const char* kBehind = R"("_viewDistance": 3, "_viewFov": 90, "_meleeRange": 1.2,
                          "_timeWaitNextStatus": [9, 9], "_timeWaitNextStatusMove": [9, 9])";
  // In the row with both sight and reach, the draw of 99 first picks bullets and sets the clip to
  // 0; reach then makes the attack Hand but leaves the clip parameter alone. The expected pair is
  // therefore Hand with 0, where the other hand rows have 2.
  const Case cases[] = {
      {"its length", kBlind, {30, 0}, false, -1, 1.05f, EStatus::Idle, Attack::Rocket, 0},
      {"a wall ahead", kBlind, {30, 0}, true, -1, 0.1f, EStatus::Idle, Attack::Rocket, 0},
      {"seen: hand", kSees, {2.5f, 0}, false, 50, 0.02f, EStatus::Attack, Attack::Hand, 2},
      {"seen: bullets", kSees, {2.5f, 0}, false, 51, 0.02f, EStatus::Attack, Attack::Bullet, 0},
      {"within reach and seen: the kind changes, the clip stays",
       kReach,
       {1.2f, 0},
       false,
       99,
       0.02f,
       EStatus::Attack,
       Attack::Hand,
       0},
      {"within reach, behind it: hand", kBehind, {-1.1f, 0}, false, -1, 0.02f, EStatus::Attack, Attack::Hand, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fighting(c.fields);
    boss->transform().SetPosition({0, 0});
    engine::GameObject* wall = nullptr;
    if (c.wall) {
      // The wall's near face is at 1.1 - 0.2 = 0.9, and the boss's front is at 0.7, so the wall is
      // 0.2 ahead when the walk begins.
      wall = &Object("Wall", {1.1f, 0});
      wall->SetLayer(Layer("Ground"));
      wall->AddComponent<engine::BoxCollider2D>()->SetSize({0.4f, 4});
    }
    // The walk starts toward a hero far to the right, so every case begins facing right and with a
    // distant target. The hero then moves to the case's place.
    PutHero({30, 0});
    boss->EnemyChangeStatus(EStatus::Move);
    PutHero(c.hero);
    if (c.r >= 0) DrawNext(c.r);
    // The long case is checked on both sides of the limit: at 0.95 s the boss still walks, and at
    // 1.05 s the 1 s walk is over. The short cases end almost at once and are checked once.
    if (c.after > 0.5f) {
      Run(c.after - 0.1f);
      EXPECT_EQ(boss->enemyStatus(), EStatus::Move);
      Run(0.1f);
    } else {
      Run(c.after);
    }
    EXPECT_EQ(boss->enemyStatus(), c.status);
    EXPECT_FALSE(Param("isMove"));
    if (c.status == EStatus::Attack) {
      EXPECT_EQ(boss->stypeAttack(), c.attack);
      EXPECT_FLOAT_EQ(FloatParam("attack"), c.clip);
    }
    // The wall must be gone before the next case, where it would end the walk too.
    if (wall) world->Destroy(*wall);
    Frames(1);
  }
}

// ---- rockets ----------------------------------------------------------------------------

TEST_F(CogwellTest, ARocketLeavesOnTheFacingSideAimedAtWhereTheHeroStood) {
  Fighting(R"("_viewDistance": 0.1, "_timeWaitNextStatus": [9, 9])");
  for (bool right : {true, false}) {
    SCOPED_TRACE(right ? "right" : "left");
    PutHero({right ? 5.0f : -5.0f, 1});
    // The steps of the attack are called by hand below, as the clip would call them, so the boss
    // is held in an idle of 9 s that will not decide anything meanwhile.
    Restart();
    DrawNext(99);
    boss->EnemyChangeStatus(EStatus::Idle);
    boss->ChangeDirectionMove(right);
    boss->CharacterStartAttackRocket();
    boss->CharacterInsRocket();
    RocketBossCogwell* rocket = Last<RocketBossCogwell>();
    ASSERT_NE(rocket, nullptr);
    // The boss stands at the origin, so the rocket point's local place is also its place in the
    // world, mirrored when facing left.
    EXPECT_EQ(rocket->transform().position(), (engine::Vec2{right ? -0.3f : 0.3f, 1.1f}));
    EXPECT_FLOAT_EQ(rocket->transform().rotation(), right ? 0.0f : 180.0f);
    EXPECT_EQ(rocket->localTarget(), (engine::Vec2{right ? 5.0f : -5.0f, 1}));
    EXPECT_FLOAT_EQ(rocket->speedMove(), 3);
    EXPECT_TRUE(rocket->isMoveRotaion());
    // The hero leaves after the rocket is out. A rocket that followed it would show a target of
    // (0, 8) after these frames.
    PutHero({0, 8});
    Frames(5);
    EXPECT_EQ(rocket->localTarget(), (engine::Vec2{right ? 5.0f : -5.0f, 1})) << "not the moving hero";
    // Cleared so that Last cannot return this side's rocket in the next pass.
    RemoveAll<RocketBossCogwell>();
  }
  EXPECT_EQ(Fired("_eventAttackRocket"), 2);
}

TEST_F(CogwellTest, ARocketTurnsTowardItsTargetAtItsRateAlongTheShorterArc) {
  struct Case {
    const char* what;
    float heading;
    engine::Vec2 target;  // relative to the rocket
    float turn;           // degrees a frame, signed
    float wanted;         // the heading it settles on
  };
  // 110 / 60, about 1.83 degrees in one frame.
  const float step = kRocketTurn / 60;
  // The wanted headings are the bearings of the targets: (-6, 0.2) lies at 178.1 degrees and (6,
  // -0.5) at -4.76. From 180 the second is 175.24 degrees away turning left and 184.76 turning
  // right, so the expected turn is positive.
  const Case cases[] = {
      {"above ahead: left turn", 0, {3, 3}, step, 45},
      {"below ahead: right turn", 0, {3, -3}, -step, -45},
      {"behind, a little above: over the top", 0, {-6, 0.2f}, step, 178.1f},
      {"behind, a little below: under", 0, {-6, -0.2f}, -step, -178.1f},
      {"facing left, target below right", 180, {6, -0.5f}, step, -4.76f},
      {"dead ahead: no turn", 0, {6, 0}, 0, 0},
  };
  Fighting(R"("_viewDistance": 0.1, "_timeWaitNextStatus": [9, 9])");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    boss->ChangeDirectionMove(true);
    boss->CharacterInsRocket();
    RocketBossCogwell* rocket = Last<RocketBossCogwell>();
    ASSERT_NE(rocket, nullptr);
    // Ten units up, clear of the boss below.
    const engine::Vec2 from{0, 10};
    rocket->transform().SetPosition(from);
    rocket->transform().SetRotation(c.heading);
    // At 0.01 units a second the rocket moves about 0.03 units in the whole case, too little to
    // change the bearing.
    rocket->AddPropertyRocket(0.01f, from + c.target);  // nearly still: the bearing holds
    Frames(1);
    EXPECT_NEAR(engine::DeltaAngle(c.heading, rocket->transform().rotation()), c.turn, 1e-3f);
    // Eleven frames in all make about 20.2 degrees. The smallest turn in the table is 45, so none
    // of the turning rockets has arrived yet and the rate can be read off directly.
    Frames(10);
    EXPECT_NEAR(engine::DeltaAngle(c.heading, rocket->transform().rotation()), c.turn * 11, 1e-2f)
        << "never faster than its rate";
    // The longest turn, about 178 degrees, takes some 97 frames. Three seconds are 180, enough for
    // every row to settle.
    Run(3);
    EXPECT_NEAR(engine::DeltaAngle(rocket->transform().rotation(), c.wanted), 0, 0.5f);
    RemoveAll<RocketBossCogwell>();
  }
}

TEST_F(CogwellTest, ARocketThatPassesCloseToItsTargetStopsTurningForGood) {
  Fighting(R"("_viewDistance": 0.1, "_timeWaitNextStatus": [9, 9])");
  boss->ChangeDirectionMove(true);
  boss->CharacterInsRocket();
  RocketBossCogwell* rocket = Last<RocketBossCogwell>();
  ASSERT_NE(rocket, nullptr);
  rocket->transform().SetPosition({0, 10});
  rocket->AddPropertyRocket(3, {2, 10.2f});  // 0.2 off its line: it passes within 0.32
  // At 0.05 units a frame this is 2.25 units, just past the target at x = 2.
  Frames(45);
  EXPECT_FALSE(rocket->isMoveRotaion());
  const float heading = rocket->transform().rotation();
  // A rocket that went on turning would now curve back toward the target behind it. Flying
  // straight, it has covered 5.25 units in all, hence an x above 4.5.
  Frames(60);
  EXPECT_FLOAT_EQ(rocket->transform().rotation(), heading) << "straight on, the target behind it";
  EXPECT_GT(rocket->transform().position().x, 4.5f);
}

TEST_F(CogwellTest, ARocketExpiresInTheFrameItsAgePassesItsLifetimeButNotWhilePaused) {
  Fighting(R"("_viewDistance": 0.1, "_timeWaitNextStatus": [9, 9])");
  boss->ChangeDirectionMove(true);
  boss->CharacterInsRocket();
  RocketBossCogwell* rocket = Last<RocketBossCogwell>();
  ASSERT_NE(rocket, nullptr);
  // At 1 unit a second the rocket covers about 4 units in its lifetime, so it cannot reach the
  // target and age is what ends it.
  rocket->AddPropertyRocket(1, {40, 40});
  // A handle is kept because the rocket is destroyed during the test. It turns false when the
  // object is gone, where a pointer would dangle.
  const engine::Handle<engine::GameObject> handle = rocket->gameObject().handle();
  // 240 - 2 = 238 frames, about 3.97 s of age. After the pause one more frame makes 239, still
  // alive, and two more make 241, past 4 s. The spare frame leaves room for rounding in the summed
  // time.
  const int frames = static_cast<int>(kRocketLifetime * 60) - 2;
  Frames(frames);
  ASSERT_TRUE(handle);
  GameManager::ChangeStatusGame(Status::Pause);
  const engine::Vec2 at = handle->transform().position();
  // Two seconds of pause, far more than the two frames of life left, so a rocket that aged while
  // paused would be gone.
  Frames(120);
  EXPECT_TRUE(handle) << "paused: it neither moves nor ages";
  EXPECT_EQ(handle->transform().position(), at);
  GameManager::ChangeStatusGame(Status::Playing);
  Frames(1);
  EXPECT_TRUE(handle);
  Frames(2);
  EXPECT_FALSE(handle);
  EXPECT_EQ(Fired("_eventCollision"), 0) << "it just ends";
}

// ---- contacts of rockets and bullets ----------------------------------------------------

TEST_F(CogwellTest, RocketsAndBulletsStopAtGroundPassBoxesAndHurtTheHeroAsTheBoss) {
  struct Case {
    const char* what;
    bool rocket;
    engine::Vec2 direction;  // from (0, 10), 3 units to the thing
    bool stops;
    float damage;
  };
  const Case cases[] = {
      {"rocket, ground", true, {0, -1}, true, 0},           {"rocket, box", true, {0, 1}, false, 0},
      {"rocket, hero", true, {1, 0}, true, kRocketDamage},  {"rocket, pickup", true, {-1, 0}, false, 0},
      {"bullet, ground", false, {0, -1}, true, 0},          {"bullet, box", false, {0, 1}, false, 0},
      {"bullet, hero", false, {1, 0}, true, kBulletDamage}, {"bullet, pickup", false, {-1, 0}, false, 0},
  };
  Fighting(R"("_viewDistance": 0.1, "_timeWaitNextStatus": [9, 9])");
  const engine::Vec2 from{0, 10};
  // One thing of each sort stands 3 units from the start, each in its own direction: ground below,
  // box above, pickup to the left and hero to the right. A shot can meet just the one it is sent
  // at.
  engine::GameObject& ground = Object("Floor", from + engine::Vec2{0, -3});
  ground.SetLayer(Layer("Ground"));
  ground.AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
  engine::GameObject& box = Object("Box", from + engine::Vec2{0, 3});
  box.SetLayer(Layer("Box"));
  box.AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
  engine::GameObject& pickup = Object("Pickup", from + engine::Vec2{-3, 0});
  pickup.SetLayer(Layer("Items"));
  pickup.AddComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
  InventorTarget& target = Target(from + engine::Vec2{3, 0});
  // A running total, because Fired counts over the whole test and not for a single case.
  int collisions = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    target.hits.clear();
    boss->ChangeDirectionMove(true);
    engine::GameObject* shot = nullptr;
    if (c.rocket) {
      boss->CharacterInsRocket();
      RocketBossCogwell* rocket = Last<RocketBossCogwell>();
      ASSERT_NE(rocket, nullptr);
      rocket->transform().SetPosition(from);
      // The rocket is turned along its course first. Otherwise it would set out at its launch
      // heading and curve toward the target.
      rocket->transform().SetRotation(std::atan2(c.direction.y, c.direction.x) * engine::kRadToDeg);
      rocket->AddPropertyRocket(6, from + c.direction * 20);  // dead ahead: no turn
      shot = &rocket->gameObject();
    } else {
      boss->CharacterInsBullet();
      BulletBossCogwell* bullet = Last<BulletBossCogwell>();
      ASSERT_NE(bullet, nullptr);
      bullet->transform().SetPosition(from);
      bullet->AddPropertyBullet(6, c.direction);
      shot = &bullet->gameObject();
    }
    const engine::Handle<engine::GameObject> handle = shot->handle();
    // At 6 units a second 50 frames cover 5 units: enough to reach the thing 3 units away, and for
    // a shot that is not stopped to come out on the far side.
    Frames(50);
    collisions += c.stops ? 1 : 0;
    EXPECT_EQ(Fired("_eventCollision"), collisions);
    EXPECT_EQ(!handle, c.stops);
    if (c.damage > 0) {
      ASSERT_EQ(target.hits.size(), 1u);
      EXPECT_EQ(target.hits[0].source, Source::Boss);
      EXPECT_FLOAT_EQ(target.hits[0].damage, c.damage);
      EXPECT_EQ(target.hits[0].velocity, (engine::Vec2{0, 0})) << "no knock-back";
    } else {
      EXPECT_TRUE(target.hits.empty());
    }
    // A shot that passed through is still flying and would be found again by Last or hit something
    // in a later case.
    if (handle) world->Destroy(*handle);
    Frames(1);
  }
}

TEST_F(CogwellTest, TheSprayThrowsEachBulletForwardAndDownNeverAimed) {
  Fighting(R"("_viewDistance": 0.1, "_timeWaitNextStatus": [9, 9])");
  PutHero({3, 3});  // above: the bullets do not care
  for (bool right : {true, false}) {
    SCOPED_TRACE(right ? "right" : "left");
    boss->ChangeDirectionMove(right);
    // Puts the bullet's point on the facing side before the first bullet, which the first pass
    // below checks.
    boss->CharacterStartAttackBullet();
    int lo = 1000, hi = -1000;
    // The spread holds 60 whole degrees, and both ends must turn up, so many draws are needed; a
    // much smaller count could miss an end by chance.
    for (int i = 0; i < 400; ++i) {
      boss->CharacterInsBullet();
      BulletBossCogwell* bullet = Last<BulletBossCogwell>();
      ASSERT_NE(bullet, nullptr);
      if (i == 0) {
        EXPECT_EQ(bullet->transform().position(), (engine::Vec2{right ? 0.8f : -0.8f, 0.1f}));
        EXPECT_FLOAT_EQ(bullet->speedBullet(), 6);
      }
      const engine::Vec2 d = bullet->directionMove();
      float a = std::atan2(d.y, d.x) * engine::kRadToDeg;
      // atan2 gives -180 to 180, so a bullet to the lower left reads as -160. Adding 360 makes it
      // 200 and keeps the left side in one unbroken range, 180 to 239.
      if (!right && a < 0) a += 360;
      const int degrees = static_cast<int>(std::lround(a));
      EXPECT_NEAR(a, static_cast<float>(degrees), 1e-3f) << "whole degrees";
      lo = std::min(lo, degrees), hi = std::max(hi, degrees);
      // Destroyed at once, so that Last finds the next bullet and not this one.
      world->Destroy(bullet->gameObject());
    }
    // Facing right, the spray runs from level at 0 down to -59 degrees. Facing left, it is the
    // mirror image: level at 180, down to 239.
    EXPECT_EQ(lo, right ? -59 : 180);
    EXPECT_EQ(hi, right ? 0 : 239);
    Frames(1);
  }
  EXPECT_EQ(Fired("_eventAttackBullet"), 800);
}

// ---- the hand -----------------------------------------------------------------------------

TEST_F(CogwellTest, TheHandStrikesOnTheFacingSideOncePerTouchThrowingTheHeroBack) {
  Fighting(R"("_viewDistance": 0.1, "_timeWaitNextStatus": [9, 9])");
  DamageHandBossCogwell* hand = world->FindObject("/Cogwell/Hand")->GetComponent<DamageHandBossCogwell>();
  EXPECT_FALSE(hand->IsOn()) << "off until a strike";
  // Parked far away until a strike is set up, so it collects no hits early.
  InventorTarget& target = Target({40, 10});
  for (bool right : {true, false}) {
    SCOPED_TRACE(right ? "right" : "left");
    target.hits.clear();
    // Facing right, the hand covers x from 0.5 to 1.5 and the target from 1.0 to 1.6, so they
    // overlap. The boss's body ends at 0.7 and does not touch the target, so the one hit expected
    // is the hand's.
    target.transform().SetPosition({right ? 1.3f : -1.3f, -0.2f});
    boss->ChangeDirectionMove(right);
    boss->CharacterStartEffectDamageHand();
    EXPECT_TRUE(hand->IsOn());
    EXPECT_EQ(hand->transform().localPosition(), (engine::Vec2{right ? 1.0f : -1.0f, -0.2f}));
    EXPECT_EQ(hand->transform().localScale(), (engine::Vec2{right ? 1.0f : -1.0f, 1}));
    Frames(10);
    ASSERT_EQ(target.hits.size(), 1u) << "once while the touch lasts";
    EXPECT_EQ(target.hits[0].source, Source::Boss);
    EXPECT_EQ(target.hits[0].from, &hand->gameObject());
    EXPECT_FLOAT_EQ(target.hits[0].damage, 12);
    EXPECT_NEAR(target.hits[0].velocity.x, right ? 4 : -4, 1e-3f);
    // The strike ends before the other side is tried, and the two frames below let the touch end,
    // so that the next strike counts as a new one.
    boss->CharacterEndEffectDamageHand();
    EXPECT_FALSE(hand->IsOn());
    Frames(2);
  }
  EXPECT_EQ(Fired("_eventAttackHandBossCogwell"), 2);
  // Facing away, a hero behind is out of reach.
  target.hits.clear();
  // The target spans -1.6 to -1.0 and the hand, facing right, 0.5 to 1.5. Facing is set before the
  // strike, as the strike places the hand on the side the boss faces.
  target.transform().SetPosition({-1.3f, -0.2f});
  boss->ChangeDirectionMove(true);
  boss->CharacterStartEffectDamageHand();
  Frames(5);
  EXPECT_TRUE(target.hits.empty());
}

}  // namespace
}  // namespace boss_test
