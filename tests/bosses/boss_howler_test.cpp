// The howler boss on a tiny level: its choices at the end of each stand (from the generator's
// own next draw), the run that is ready at most every 5 s and what it strikes, its walks, its
// death paying its gold once and finishing the level, and its walking and flying minions.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "bosses/boss_howler.h"
#include "bosses/boss_howler_attack_near.h"
#include "bosses/boss_world.h"
#include "bosses/enemy_boss_howler.h"
#include "bosses/enemy_fly_boss_howler.h"
#include "bosses/gui_map_boss.h"
#include "bosses/limit_fly_enemy_boss_howler.h"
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
using Attack = BossHowler::StypeAttack;

// The boss as a level places it.
std::string HowlerJson(const std::string& fields) {
  // BossBodyJson leaves the components array open and this text closes it. The fields follow a
  // comma inside the BossHowler component, so they must not be empty.
  return BossBodyJson("Howler", "[1, 1]") + R"(
    {"type": "BossHowler", "_guiMapBoss": {"ref": "/Gui"}, "_spriteRenderer": {"ref": "."},
     "_scriptAttackNear": {"ref": "Near"}, "_limitFly": {"ref": "/Box"},
     "_objEnemy": {"template": "prefabs/boss_howler_pup.json"},
     "_objEnemyFly": {"template": "prefabs/boss_howler_bat.json"}, )" +
         fields + R"(}],
    "children": [
      {"name": "Near", "position": [0.8, 0], "components": [{"type": "BoxCollider2D", "size": [1, 1],
        "isTrigger": true}, {"type": "BossHowlerAttackNear", "_damageAttackNear": 12}]}]})";
}

// Puts a boss, a touchable hero and a flying box on a small level without adding an animation
// system, so the tests call the clips' events themselves. Fighting() makes the boss; each test
// then places the hero, sets the next draw where the choice depends on it, and steps frames. Event
// counts run on through a whole test, also across several bosses.
class HowlerTest : public BossWorldTest {
 protected:
  HowlerTest() {
    bar = MakeHealthBar();
    Spawn(R"({"name": "Box", "position": [0, 4], "components": [{"type": "LimitFlyEnemyBossHowler",
      "_sizeBox": [6, 2], "_centerBox": [1, 0.5]}]})",
          {0, 4});
    MakeHeroTouchable();
    Frames(1);
  }

  // On, with its entrance over: the fight runs.
  BossHowler& Fighting(const std::string& fields = R"("_hp": 100)") {
    // Table tests call this once per case; dropping the last boss gives each case a fresh one
    // under the same name and path.
    if (howler) world->Destroy(howler->gameObject());
    howler = Spawn(HowlerJson(fields), {0, 0}).GetComponent<BossHowler>();
    Frames(1);
    howler->Appear();
    Frames(1);
    // Stands in for the appear clip's last event. Playing is set after it and no frame follows, so
    // the caller can still place the hero and set the draw before the first decision.
    howler->EndAnimationAppear();
    GameManager::ChangeStatusGame(Status::Playing);
    return *howler;
  }
  bool Param(const char* name) const { return howler->GetComponent<engine::Animator>()->GetBool(name); }
  GUIMapBoss& Gui() const { return *world->FindObject("/Gui")->GetComponent<GUIMapBoss>(); }
  float HeroHp() const { return green->GetDataHp().hpCurrent; }
  template <class T>
  std::vector<T*> Active() const {
    // Looks at root objects and not at their children, in scene order, skipping destroyed and
    // inactive ones. The pointers hold until their object is destroyed.
    std::vector<T*> found;
    for (const auto& root : world->activeScene()->roots()) {
      if (root->destroyed() || !root->activeSelf()) continue;
      if (auto* m = root->GetComponent<T>()) found.push_back(m);
    }
    return found;
  }

  engine::Image* bar = nullptr;
  BossHowler* howler = nullptr;
};

// ---- choices -----------------------------------------------------------------------------

TEST_F(HowlerTest, AtTheEndOfAStandItChoosesFromWhereTheHeroIsNow) {
  // One decision: where the hero is, whether the run is ready, the draw, and what must come of it.
  // Rows come in pairs on either side of a threshold where the draw decides: near and level, 20
  // walks and 21 strikes; near and higher, 80 walks and 81 strikes. A walk short of the hero aims
  // a melee range from it on the boss's side: hero at 1.5, range 2, target -0.5.
  struct Case {
    const char* what;
    engine::Vec2 hero;
    bool runReady;
    int draw;
    EStatus status;
    Attack attack;
    float targetX;
    float spread;  // the target lies within this of targetX (a drawn offset)
  };
  // Melee range 2, sight 4; the boss stands at the origin.
  const Case cases[] = {
      {"near, level: walk short of the hero", {1.5f, 0.5f}, false, 20, EStatus::Move, Attack::Near, -0.5f, 0},
      {"near, level, hero left", {-1.5f, 0}, false, 0, EStatus::Move, Attack::Near, 0.5f, 0},
      {"near, level: strike", {1.5f, 0.5f}, false, 21, EStatus::Attack, Attack::Near, 1.5f, 0},
      {"near, level: strike even with the run ready", {1.5f, 0}, true, 99, EStatus::Attack, Attack::Near, 1.5f, 0},
      {"near, higher: walk short", {0.5f, 1.2f}, false, 80, EStatus::Move, Attack::Near, -1.5f, 0},
      {"near, higher: strike", {0.5f, 1.2f}, false, 81, EStatus::Attack, Attack::Near, 0.5f, 0},
      {"lost, nearly level: walk to it", {6, 1.5f}, false, 31, EStatus::Move, Attack::Near, 6, 0},
      {"lost, nearly level: walk near it", {6, 1.5f}, false, 30, EStatus::Move, Attack::Near, 6, 4},
      {"lost, high: howl", {6, 2.5f}, false, 20, EStatus::Attack, Attack::Enemy, 6, 0},
      {"lost, high: walk near it", {6, 2.5f}, false, 21, EStatus::Move, Attack::Near, 6, 5},
      {"seen, level, run ready", {3, 0.5f}, true, 0, EStatus::Attack, Attack::RunFast, 3, 0},
      {"seen, level, run not ready: walk", {3, 0.5f}, false, 51, EStatus::Move, Attack::Near, 3, 0},
      {"seen, level, run not ready: howl", {3, 0.5f}, false, 50, EStatus::Attack, Attack::Enemy, 3, 0},
      {"seen, higher: howl", {3, 1.5f}, true, 71, EStatus::Attack, Attack::Enemy, 3, 0},
      {"seen, higher: walk beside it", {3, 1.5f}, true, 70, EStatus::Move, Attack::Near, 3, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // With no standing time the boss decides in the very next frame, the one the draw is set for.
    Fighting(std::string(R"("_timeWaitNextStatus": [0, 0], "_meleeRange": 2, "_viewDistance": 4, )") +
             R"("_isAttackRunFast": )" + (c.runReady ? "true" : "false"));
    PutHero(c.hero);
    // Turned away from the hero on purpose, so that facing it afterwards proves the decision
    // turned the boss.
    howler->ChangeDirectionMove(c.hero.x < 0);
    DrawNext(c.draw);
    Frames(1);
    EXPECT_EQ(howler->enemyStatus(), c.status);
    // The attack kind is checked for attacks alone; in the walking rows that column is just a
    // filler.
    if (c.status == EStatus::Attack) {
      EXPECT_EQ(howler->stypeAttack(), c.attack);
      EXPECT_TRUE(Param("isAttack"));
    }
    EXPECT_EQ(howler->IsFacingRight(), c.hero.x > 0) << "it turned to the hero first";
    EXPECT_NEAR(howler->localTarget().x, c.targetX, c.spread + 0.05f);
    if (c.spread == 0) {
      EXPECT_NEAR(howler->localTarget().x, c.targetX, 0.05f);
    } else if (c.targetX == 3) {
      // Beside a hero in sight the offset is 1 to 4 units to either side. Near a lost hero it has
      // no lower bound, so those rows check the upper one alone.
      EXPECT_GE(std::fabs(howler->localTarget().x - 3), 1.0f - 0.05f) << "at least a unit beside the hero";
    }
    EXPECT_FLOAT_EQ(howler->localTarget().y, c.hero.y);
    // One frame is far too short to make a run ready, so the flag changes here just by being
    // spent. A strike or a howl chosen while the run is ready leaves it ready.
    EXPECT_EQ(howler->isAttackRunFast(), c.runReady && c.attack != Attack::RunFast) << "a run spends it";
  }
}

// A draw of 90 is over the 80 that would walk, so the boss strikes. The walk's flag must be down
// and the status timer near zero within that same frame, or the strike would carry the walk's
// state along.
TEST_F(HowlerTest, AStrikeChosenAboveItPassesThroughAWalkAndKeepsNoOldTimer) {
  Fighting(R"("_timeWaitNextStatus": [0, 0], "_meleeRange": 2, "_viewDistance": 4)");
  PutHero({0.5f, 1.2f});
  DrawNext(90);
  Frames(1);
  ASSERT_EQ(howler->enemyStatus(), EStatus::Attack);
  EXPECT_FALSE(Param("isMove")) << "the walk was left at once";
  EXPECT_LT(howler->timeWaitStatusCurrent(), 0.05f);
  // Two seconds with a standing time of zero: the timer that ends a stand has no say over a
  // strike.
  Frames(120);
  EXPECT_EQ(howler->enemyStatus(), EStatus::Attack) << "a strike ends only by its clip";
  howler->EndAnimationAttack();
  EXPECT_EQ(howler->enemyStatus(), EStatus::Idle);
  EXPECT_FALSE(Param("isAttack"));
}

// ---- the run -----------------------------------------------------------------------------

TEST_F(HowlerTest, TheRunIsReadyFiveSecondsIntoTheFightAndFiveSecondsAfterEachUse) {
  // The hero stays in sight and level; every other choice is cut short so the boss decides
  // every frame, and a run is ended by hand after a second.
  Fighting(R"("_timeWaitNextStatus": [0, 0], "_meleeRange": 1, "_viewDistance": 6)");
  std::vector<float> runs;
  // Sixteen seconds of play at 60 frames a second, room for runs at 5, 10 and 15 s and no fourth.
  // The boss is put back to the origin each frame so that the hero stays 4 units off, outside
  // melee range 1 and inside sight 6.
  for (int frame = 1; frame <= 60 * 16; ++frame) {
    howler->transform().SetPosition({0, 0});
    PutHero({4, 0});
    const bool wasRun = howler->enemyStatus() == EStatus::Attack && howler->stypeAttack() == Attack::RunFast;
    Frames(1);
    const bool isRun = howler->enemyStatus() == EStatus::Attack && howler->stypeAttack() == Attack::RunFast;
    // Noted on the frame a run begins, so the gaps are from start to start; the second that a run
    // lasts is part of its 5 s wait.
    if (isRun && !wasRun) runs.push_back(frame / 60.0f);
    if (howler->enemyStatus() == EStatus::Move) howler->EnemyChangeStatus(EStatus::Idle);
    // Howls are ended at once and runs after a second. runs.back() is read just for a run in
    // progress, and its start has been noted by then, so the list is not empty.
    if (howler->enemyStatus() == EStatus::Attack &&
        (!isRun || frame / 60.0f - runs.back() > 1)) {
      howler->CharacterEndAnimationAtack();
    }
    // The 120 paused frames are not counted in frame. If the wait went on during the pause, the
    // second run would come at 8 s on this count instead of 10.
    if (frame == 60 * 7) {
      // Paused time does not count.
      GameManager::ChangeStatusGame(Status::Pause);
      Frames(120);
      GameManager::ChangeStatusGame(Status::Playing);
    }
  }
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_NEAR(runs[0], 5.0f, 0.05f);
  EXPECT_NEAR(runs[1] - runs[0], 5.0f, 0.05f);
  EXPECT_NEAR(runs[2] - runs[1], 5.0f, 0.05f);
}

// A run has two ends: it meets the hero and strikes, or it reaches the place the hero had and
// waits there. Collision damage is set to 0 so that the health lost is the run's alone.
TEST_F(HowlerTest, TheRunStrikesTheHeroItMeetsOrStandsAtItsTargetUntilFiveSecondsHavePassed) {
  struct Case {
    bool heroStays;
    float heroDamage;
    int strikes;
    float endsAfter;  // seconds in the run
  };
  // Struck 3 - 0.5 - 0.3 - 0.2 (its reach) = 2 units on, at 6 units/s.
  const Case cases[] = {{true, 20, 1, 2.0f / 6}, {false, 0, 0, 5.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.heroStays ? "the hero stays" : "the hero steps away");
    Fighting(R"("_timeWaitNextStatus": [0, 0], "_meleeRange": 1, "_viewDistance": 6, "_isAttackRunFast": true,
                "_speedMoveChase": 6, "_damageAttackRun": 20, "_damageCollision": 0)");
    // The count carries over from the case before, so each case compares against its own start.
    // The event marks the strike and not the start of a run, which is why a run that meets nobody
    // adds none.
    const int strikesBefore = Fired("_eventAttackRun");
    PutHero({3, 0});
    Frames(1);
    ASSERT_EQ(howler->stypeAttack(), Attack::RunFast);
    const float hp = HeroHp();
    // Moved after the run has taken its target. At 6 units a second the boss covers the 3 units in
    // half a second and stands for the other 4.5.
    if (!c.heroStays) PutHero({30, 3});
    int frames = 0;
    // The cap of 400 frames, about 6.7 s, lies beyond the 5 s limit, so a run that never ended
    // would fail the test and not hang it.
    while (howler->enemyStatus() == EStatus::Attack && frames < 400) {
      Frames(1);
      ++frames;
    }
    EXPECT_NEAR(frames / 60.0f, c.endsAfter, 0.1f);
    EXPECT_EQ(howler->enemyStatus(), EStatus::Idle);
    EXPECT_FLOAT_EQ(hp - HeroHp(), c.heroDamage);
    EXPECT_EQ(Fired("_eventAttackRun") - strikesBefore, c.strikes);
    if (!c.heroStays) {
      EXPECT_NEAR(howler->transform().position().x, 3, 1e-3f) << "it stood where the hero was";
    }
    green->SetHpCurrent(100);
    Run(1.5f);  // past the hero's protection after a hit
  }
}

// ---- walking -----------------------------------------------------------------------------

TEST_F(HowlerTest, AWalkEndsAtItsTargetOrAsSoonAsTheHeroIsInReach) {
  // The long stand keeps the boss from choosing for itself during the half second checked below.
  // The walk is forced by a status change, so no decision has given it a target yet.
  Fighting(R"("_timeWaitNextStatus": [9, 9], "_meleeRange": 1.5, "_viewDistance": 3, "_speedMoveFree": 3)");
  PutHero({10, 0});
  howler->EnemyChangeStatus(EStatus::Idle);
  howler->EnemyChangeStatus(EStatus::Move);
  Frames(30);
  EXPECT_NEAR(howler->transform().position().x, 0, 1e-4f) << "its first target is where it stands";
  EXPECT_EQ(howler->enemyStatus(), EStatus::Idle);

  // Toward a hero off to the right: the walk stops the frame the hero comes in reach.
  Fighting(R"("_timeWaitNextStatus": [0, 0], "_meleeRange": 1.5, "_viewDistance": 3, "_speedMoveFree": 3)");
  PutHero({8, 0});
  // At 8 units the hero is beyond the sight of 3 but level, and a draw above 30 walks straight to
  // it without an offset.
  DrawNext(99);
  Frames(1);
  ASSERT_EQ(howler->enemyStatus(), EStatus::Move);
  int frames = 0;
  while (howler->enemyStatus() == EStatus::Move && frames++ < 300) Frames(1);
  EXPECT_EQ(howler->enemyStatus(), EStatus::Idle);
  // The target is x = 8, but the walk stops once the hero is within 1.5, at 6.5. A frame covers 3
  // / 60 = 0.05 units, hence the tolerance.
  EXPECT_NEAR(howler->transform().position().x, 8 - 1.5f, 0.06f);
  EXPECT_TRUE(howler->IsFacingRight());
}

// ---- death -------------------------------------------------------------------------------

class HowlerDeathTest : public HowlerTest {
 protected:
  // Adds the level manager and brings the gold to exactly 50 whatever it was, since the amount
  // added is the difference. The gold checks can then use plain totals.
  HowlerDeathTest() {
    Object("GameLevelManager", {0, 0}).AddComponent<GameLevelManager>();
    Run(1.2f);
    GameContain::Instance->PlussGold(50 - GameContain::Instance->GetGold());
  }
};

TEST_F(HowlerDeathTest, TheKillingHitFinishesTheLevelPaysTheGoldOnceAndNothingAfterCounts) {
  Fighting(R"("_hp": 30, "_goldReward": 250)");
  // One hit and the state after it. The hurts, deaths and gold are running totals, so a row that
  // repeats the one above says the hit changed nothing. The kill pays 250 on top of 50, which
  // makes 300.
  struct Hit {
    Status status;
    float damage;
    bool isTimer;
    float hpAfter;
    int hurts, deaths, gold;
  };
  const Hit hits[] = {
      {Status::Playing, 10, false, 20, 1, 0, 50},
      {Status::Playing, 5, true, 15, 1, 0, 50},       // over time: no hurt event
      {Status::Playing, 15, false, 0, 1, 1, 300},     // exactly to 0
      {Status::GameFinish, 50, false, 0, 1, 1, 300},  // dead for good
      {Status::Playing, 50, false, 0, 1, 1, 300},     // even should play run again
  };
  for (const Hit& h : hits) {
    SCOPED_TRACE(h.hpAfter);
    if (GameManager::gameStatus != h.status) GameManager::ChangeStatusGame(h.status);
    // Put to a known fill before each hit. A living boss sets it to its share of health, 20 / 30
    // after the first hit; a dead one must leave the 0.5 as it is.
    bar->SetFillAmount(0.5f);
    howler->TakeDamage(Enum::SourceDamage::BulletPlayer, nullptr, {0, 0}, h.damage, h.isTimer);
    EXPECT_FLOAT_EQ(howler->hpCurrent(), h.hpAfter);
    EXPECT_EQ(Fired("_eventTakeDamage"), h.hurts);
    EXPECT_EQ(Fired("_eventDie"), h.deaths);
    EXPECT_EQ(GameContain::Instance->GetGold(), h.gold);
    if (h.deaths == 0) {
      EXPECT_FLOAT_EQ(bar->fillAmount(), h.hpAfter / 30);
    }
  }
  EXPECT_FLOAT_EQ(bar->fillAmount(), 0.5f) << "the bar is left alone after the death";
  // The last row set the game back to Playing, so this would read GameFinish if a hit on the dead
  // boss finished the level again.
  EXPECT_EQ(GameManager::gameStatus, Status::Playing);
  EXPECT_FALSE(Gui().gameObject().activeSelf());
  EXPECT_EQ(howler->gameObject().layer(), LayerManager::layerIgnoreEnemy);
  // The dead boss is a solid, dynamic body on a layer of its own kind, so the fight's collision
  // settings must not outlive it.
  EXPECT_FALSE(howler->GetComponent<engine::CapsuleCollider2D>()->isTrigger());
  EXPECT_EQ(howler->GetComponent<engine::Rigidbody2D>()->bodyType(), engine::RigidbodyType2D::Dynamic);
  EXPECT_TRUE(Param("isDie"));
  howler->EndAnimationDie();
  EXPECT_FALSE(Param("isDie"));
}

TEST_F(HowlerDeathTest, TheDeathFinishesTheLevelAndStopsTheBossAndItsMinions) {
  Fighting(R"("_timeWaitNextStatus": [0, 0], "_viewDistance": 6)");
  // Both minions are made before the kill, so they are there to be stopped by it.
  howler->CharacterInsEnemy();
  howler->CharacterInsEnemyFly();
  howler->TakeDamage(Enum::SourceDamage::BulletPlayer, nullptr, {0, 0}, 1000, false);
  EXPECT_EQ(GameManager::gameStatus, Status::GameFinish);
  Frames(1);
  // In sight of a boss with no standing time, the hero would draw a decision in the next frame if
  // the boss still made any.
  PutHero({3, 0});
  const engine::Vec2 boss = howler->transform().position();
  std::vector<engine::Vec2> at;
  // The walker goes in first and the flyer second; the comparisons below rely on at[0] and at[1]
  // in that order.
  for (auto* m : Active<EnemyBossHowler>()) at.push_back(m->transform().position());
  for (auto* m : Active<EnemyFlyBossHowler>()) at.push_back(m->transform().position());
  ASSERT_EQ(at.size(), 2u);
  Run(3);
  EXPECT_EQ(howler->enemyStatus(), EStatus::Idle) << "nothing decides once the level is finished";
  EXPECT_FLOAT_EQ(howler->transform().position().x, boss.x);
  // Just x for the walker: there is no ground here, so it may still fall after it has stopped
  // walking.
  EXPECT_FLOAT_EQ(Active<EnemyBossHowler>()[0]->transform().position().x, at[0].x);
  EXPECT_EQ(Active<EnemyFlyBossHowler>()[0]->transform().position(), at[1]);
}

// ---- strike ------------------------------------------------------------------------------

TEST_F(HowlerTest, TheClawHitsOnTheFacingSideAsABossWithKnockBack) {
  Fighting();
  BossHowlerAttackNear* near = world->FindObject("/Howler/Near")->GetComponent<BossHowlerAttackNear>();
  EXPECT_FALSE(near->IsOn());
  float hp = HeroHp();
  for (bool right : {true, false}) {
    SCOPED_TRACE(right ? "right" : "left");
    PutHero({right ? 1.0f : -1.0f, 0});
    howler->ChangeDirectionMove(right);
    howler->CharacterStartAttackNear();
    // The hit box is a child placed 0.8 to the right; on the left its offset is mirrored, or the
    // claw would swing behind the boss.
    EXPECT_EQ(near->transform().localPosition(), (engine::Vec2{right ? 0.8f : -0.8f, 0}));
    Frames(5);
    // The expected health runs on through both sides, 12 less for each. Five frames of touch must
    // cost one hit and not five.
    hp -= 12;
    EXPECT_FLOAT_EQ(HeroHp(), hp) << "once while the touch lasts";
    howler->CharacterEndAttackNear();
    EXPECT_FALSE(near->IsOn());
    // Waits out the hero's protection, which would otherwise swallow the strike from the other
    // side.
    Run(1.5f);
  }
  EXPECT_EQ(Fired("_eventAttackNear"), 2);
}

// ---- minions -----------------------------------------------------------------------------

TEST_F(HowlerTest, EachHowlMakesAFreshMinionAboveTheBossTheFlyerKeepingToTheBossesBox) {
  Fighting();
  howler->transform().SetPosition({2, 1});
  howler->CharacterInsEnemy();
  howler->CharacterInsEnemyFly();
  howler->CharacterInsEnemyFly();
  // The walker and the flyers share one event, so one howl for a pup and two for bats make three.
  EXPECT_EQ(Fired("_eventAttackEnemy"), 3);
  Frames(1);
  ASSERT_EQ(Active<EnemyBossHowler>().size(), 1u);
  ASSERT_EQ(Active<EnemyFlyBossHowler>().size(), 2u);
  EXPECT_EQ(Active<EnemyBossHowler>()[0]->transform().position(), (engine::Vec2{2, 2})) << "one unit above";
  EXPECT_NEAR(Active<EnemyFlyBossHowler>()[0]->transform().position().y, 3, 0.1f) << "two units above";
  const LimitFlyEnemyBossHowler* box = world->FindObject("/Box")->GetComponent<LimitFlyEnemyBossHowler>();
  for (auto* fly : Active<EnemyFlyBossHowler>()) {
    EXPECT_EQ(fly->limitFly(), box);
    EXPECT_EQ(fly->enemyStatus(), EStatus::Idle);
  }
  // The box's centre is its object's position plus the offset: x is 0 + 1 with 3 to either side,
  // so -2 to 4; y is 4 + 0.5 with 1 to either side, so 3.5 to 5.5.
  EXPECT_FLOAT_EQ(box->LocaltionLimitLeft(), -2);
  EXPECT_FLOAT_EQ(box->LocaltionLimitRight(), 4);
  EXPECT_FLOAT_EQ(box->LocaltionLimitDown(), 3.5f);
  EXPECT_FLOAT_EQ(box->LocaltionLimitUp(), 5.5f);

  // Flights for a while, the hero far below and to the side: every target lies in the box.
  PutHero({30, -10});
  int flights = 0;
  // Thirty seconds of flight. The hero lies outside the box on both axes, so a flight aimed at it
  // has to be clamped to pass.
  for (int i = 0; i < 60 * 30; ++i) {
    Frames(1);
    for (auto* fly : Active<EnemyFlyBossHowler>()) {
      if (fly->enemyStatus() != EStatus::Fly) continue;
      const engine::Vec2 t = fly->localMoveTarget();
      ++flights;
      ASSERT_GE(t.x, -2 - 1e-4f);
      ASSERT_LE(t.x, 4 + 1e-4f);
      ASSERT_GE(t.y, 3.5f - 1e-4f);
      ASSERT_LE(t.y, 5.5f + 1e-4f);
    }
  }
  // Counts frames in flight, not separate flights. Without it the loop would pass even if no flyer
  // ever took off.
  EXPECT_GT(flights, 0);
}

TEST_F(HowlerTest, AFlyerWithoutABoxChasesTheHeroUnclamped) {
  // Spawned straight from its template, so no boss hands it a box.
  engine::GameObject& made = Spawn(R"({"name": "Bat", "prefab": "prefabs/boss_howler_bat.json"})", {0, 3});
  EnemyFlyBossHowler* fly = made.GetComponent<EnemyFlyBossHowler>();
  PutHero({30, -10});
  // Not every flight goes for the hero, so the wait runs up to a minute for one that does.
  int frames = 0;
  while (!(fly->enemyStatus() == EStatus::Fly && fly->isMovePlayer()) && frames++ < 60 * 60) Frames(1);
  ASSERT_TRUE(fly->isMovePlayer());
  EXPECT_EQ(fly->localMoveTarget(), (engine::Vec2{30, -10}));
}

TEST_F(HowlerTest, BothMinionsDieToBulletsAndToStompsThatPushTheHeroAwayUnhurt) {
  struct Case {
    bool flying;
    bool stomp;
  };
  const Case cases[] = {{false, false}, {false, true}, {true, false}, {true, true}};
  Fighting();
  // Lifted well clear, so that the boss cannot touch the hero or the minion.
  howler->transform().SetPosition({0, 10});
  int deaths = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.flying ? "flyer" : "walker") + (c.stomp ? ", stomped" : ", shot"));
    if (c.flying) {
      howler->CharacterInsEnemyFly();
    } else {
      howler->CharacterInsEnemy();
    }
    Frames(1);
    engine::GameObject* minion = nullptr;
    if (c.flying) {
      minion = &Active<EnemyFlyBossHowler>().back()->gameObject();
    } else {
      minion = &Active<EnemyBossHowler>().back()->gameObject();
    }
    minion->transform().SetPosition({-5, 0});
    PutHero({-5, 0.8f});
    auto* victim = minion->GetComponent<ITakeDamage>();
    auto* stompable = minion->GetComponent<IForceVertical>();
    ASSERT_NE(stompable, nullptr) << "stomps reach it";
    const float hp = HeroHp();
    // Up to 20 hits of 10, stopping as soon as the minion is inactive. No frame passes between
    // them, so contact damage cannot get into the health check.
    for (int hit = 0; hit < 20 && minion->activeSelf(); ++hit) {
      if (c.stomp) {
        stompable->ForceVertical(&HeroObject(), 10);
      } else {
        victim->TakeDamage(Enum::SourceDamage::BulletPlayer, nullptr, {0, 0}, 10, false);
      }
    }
    EXPECT_FALSE(minion->activeSelf()) << "gone";
    EXPECT_FLOAT_EQ(HeroHp(), hp) << "a stomp pushes the hero away without damage";
    // One more death for each minion: the killing hit makes the event once, by bullet or by stomp.
    EXPECT_EQ(Fired("_eventDie"), ++deaths);
    world->Destroy(*minion);
    Frames(1);
  }
}

TEST_F(HowlerTest, AMinionHurtsAHeroItTouchesTheWalkerByItsBodyTheFlyerByItsTrigger) {
  struct Case {
    bool flying;
    float damage;  // the templates' contact damage
  };
  const Case cases[] = {{false, 8}, {true, 6}};
  Fighting();
  howler->transform().SetPosition({0, 20});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flying ? "flyer" : "walker");
    if (c.flying) {
      howler->CharacterInsEnemyFly();
    } else {
      howler->CharacterInsEnemy();
    }
    Frames(1);
    engine::GameObject& minion = c.flying ? Active<EnemyFlyBossHowler>().back()->gameObject()
                                          : Active<EnemyBossHowler>().back()->gameObject();
    // Nothing is under the walker in this test, so its gravity is taken away to keep it level with
    // the hero.
    if (!c.flying) minion.GetComponent<engine::Rigidbody2D>()->SetGravityScale(0);
    minion.transform().SetPosition({-10, 0});
    const float hp = HeroHp();
    PutHero({-10.6f, 0});
    Frames(3);
    // Three frames of touch cost the contact damage once.
    EXPECT_FLOAT_EQ(hp - HeroHp(), c.damage);
    world->Destroy(minion);
    PutHero({40, 0});
    Run(1.5f);  // past the hero's protection after a hit
  }
}

// Follows one walker through wander, chase and bite. The boss is high above and the hero starts 35
// units from the pup, so nothing disturbs the first wander.
TEST_F(HowlerTest, AWalkingMinionWandersFromTheOriginUntilItSeesTheHeroThenChasesAndBites) {
  Fighting();
  howler->transform().SetPosition({0, 20});
  Ground(-30, 30, -0.5f);
  PutHero({-25, 0});
  howler->CharacterInsEnemy();
  Frames(1);
  EnemyBossHowler* pup = Active<EnemyBossHowler>()[0];
  pup->transform().SetPosition({10, 0});
  int frames = 0;
  while (pup->enemyStatus() != EStatus::Move && frames++ < 600) Frames(1);
  ASSERT_EQ(pup->enemyStatus(), EStatus::Move);
  // The pup stands at x = 10, so a wander of this width around itself would aim between 6 and 14;
  // a target within 4 of zero shows it is centred on the origin.
  EXPECT_LE(std::fabs(pup->localTarget().x), 4.0f) << "its first wander is around x = 0";

  PutHero({pup->transform().position().x - 2, pup->transform().position().y});
  // Called by hand, so the test need not wait for the pup to look around by itself. The hero is 2
  // units to its left, which is why it must face left when it bites.
  pup->ScanForPlayer();
  ASSERT_TRUE(pup->isTargetPlayer());
  frames = 0;
  while (pup->enemyStatus() != EStatus::Attack && frames++ < 300) Frames(1);
  EXPECT_EQ(pup->enemyStatus(), EStatus::Attack);
  EXPECT_FALSE(pup->IsFacingRight());
  // The bite clip's events in their order: hit box on, hit box off, end of the attack. The last is
  // what hands the pup back to Idle.
  pup->CharacterStartAttackNear();
  pup->CharacterEndAttackNear();
  pup->EndAnimationAttack();
  EXPECT_EQ(pup->enemyStatus(), EStatus::Idle);
  EXPECT_EQ(Fired("_eventAttackNear"), 1);
}

}  // namespace
}  // namespace boss_test
