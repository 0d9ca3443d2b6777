// The burrowing boss on a tiny level: its band under ground, the choices at the end of a rest
// (from the generator's own next draws), its walks, its burrows and bursts, its charge and the
// stunned rest that follows, and its death paying its gold once and finishing the level.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "bosses/boss_shellgrub.h"
#include "bosses/boss_world.h"
#include "bosses/damge_up_move_under_ground_boss_shellgrub.h"
#include "bosses/gui_map_boss.h"
#include "bosses/limit_down_ground_boss_shellgrub.h"
#include "core/game_contain.h"
#include "core/game_interfaces.h"
#include "core/game_level_manager.h"
#include "core/game_manager.h"
#include "core/layer_manager.h"
#include "core/player_roster.h"
#include "platform/anim/animator.h"
#include "platform/core/codec.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/capsule_collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/ui/image.h"

namespace boss_test {

// Something on the hero layer that records the hits it takes.
class ShellgrubVictim final : public engine::Component, public ITakeDamage, public IPlayerHero {
  HT_COMPONENT(ShellgrubVictim, engine::Component)

 public:
  // Sums the damage instead of keeping the last value, so one look at hits and total shows both
  // that a single hit landed and which attack it came from. The giver and the over-time flag are
  // ignored.
  void TakeDamage(Enum::SourceDamage source, engine::GameObject*, engine::Vec2 velocity, float damage,
                  bool) override {
    ++hits;
    lastSource = source;
    lastVelocity = velocity;
    total += damage;
  }
  int hits = 0;
  float total = 0;
  // Starts as Trap, a source that no test expects to read back, so a hit that was never recorded
  // cannot pass for an Enemy or Boss one.
  Enum::SourceDamage lastSource = Enum::SourceDamage::Trap;
  engine::Vec2 lastVelocity{};
};

// The type must also be added to the world's registry, which the fixture's constructor does before
// any test adds a victim.
HT_DEFINE_COMPONENT(ShellgrubVictim)
void ShellgrubVictim::Describe(engine::TypeBuilder<ShellgrubVictim>&) {}

namespace {

using Status = Enum::GameStatus;
using EStatus = Enum::EnemyStatus;
using Move = BossShellgrub::StypeMove;
using Phase = BossShellgrub::StypeMoveUnderGround;

// The boss as a level places it: a body without gravity standing on the ground (its capsule
// 1.6 x 1, its feet at y = 0), probes that stop at the ground only, a controller holding its
// parameters in one still state, and the burst's hit box above its head.
std::string ShellgrubJson(const std::string& fields) {
  // The caller's fields are spliced in after a trailing comma at the end of the boss's component,
  // so they need at least one entry and no comma of their own at the end. A field already set here
  // may be given again: tests that pass "_speedMove" rely on the later value winning over the 3.
  return R"({"name": "Shellgrub", "layer": "Enemy", "components": [
    {"type": "Rigidbody2D", "freezeRotation": true, "gravityScale": 0},
    {"type": "CapsuleCollider2D", "size": [1.6, 1], "direction": "Horizontal"},
    {"type": "CharacterCollision", "_contactFilterGrounded": {"useLayerMask": true, "layerMask": ["Ground"]}},
    {"type": "SpriteRenderer"},
    {"type": "Animator", "controller": {"parameters": {"isAppear": false, "isMove": false, "isMoveGround": false,
      "moveGround": 0, "isAttack": false, "attack": 0, "isDie": false}, "entry": "Still", "states": {"Still":
      {"clip": {"frames": ["sprites/box_wood.svg"], "length": 1, "loop": true}}}}},
    {"type": "BossShellgrub", "_guiMapBoss": {"ref": "/Gui"}, "_spriteRenderer": {"ref": "."},
     "_damageUpMoveGround": {"ref": "Burst"}, "_limitMoveUnderGround": {"ref": "/Band"}, "_speedMove": 3,
     "_speedRunAttack": 6, "_rangUpMoveUnderGround": 2.5, "_damageAttackRun": 14, )" +
         fields + R"(}],
    "children": [{"name": "Burst", "layer": "Enemy", "position": [0.3, 0.6], "components": [
      {"type": "BoxCollider2D", "size": [1.2, 0.8], "isTrigger": true},
      {"type": "DamgeUpMoveUnderGroundBossShellgrub", "_damage": 12}]}]})";
}

// The ground is solid from y = -2 up to 0; the band runs under it from x = -6 to 6 at y = -1.2.
const engine::Vec2 kHome{0, 0.5f};
// The boss's centre sinks from 0.5 to -1.2, so a full descent is 1.7 units. The burrow tests
// derive their times from that distance.
constexpr float kBandHeight = -1.2f;
constexpr float kBandLeft = -6, kBandRight = 6;

// Holds the level that stays for a whole test (health bar, ground, band, hero) while the boss is
// replaced on each call to Fighting. The helpers look its parts up afresh or go through the boss
// pointer, so references taken from an earlier boss must not be kept across such a call.
class ShellgrubTest : public BossWorldTest {
 protected:
  ShellgrubTest() {
    // Registered before anything else, because Victim adds this component by type later on.
    world->types().Add<ShellgrubVictim>();
    bar = MakeHealthBar();
    Ground(-20, 20, 0);
    Ground(-20, 20, -1);
    band = Object("Band", {0, 0}).AddComponent<LimitDownGroundBossShellgrub>();
    band->SetBand({kBandLeft, kBandHeight}, {kBandRight, kBandHeight});
    MakeHeroTouchable();
    Frames(1);
  }

  // On, with its entrance over: the fight runs, the first rest as long as the level data says.
  BossShellgrub& Fighting(const std::string& fields = R"("_timeWaitStatusIdle": [9, 9])") {
    // Tests call this in loops, so the previous boss goes first: the new one has the same name,
    // and Burst finds its hit box by the path /Shellgrub/Burst.
    if (boss) world->Destroy(boss->gameObject());
    boss = Spawn(ShellgrubJson(fields), kHome).GetComponent<BossShellgrub>();
    Frames(1);
    boss->Appear();
    Frames(1);
    // The test controller has one still state and no clip events, so the end of the entrance is
    // called by hand. It puts the boss into its first Idle rest, and only then does the status
    // turn to Playing.
    boss->EndAnimationAppear();
    GameManager::ChangeStatusGame(Status::Playing);
    return *boss;
  }
  // Seeds the generator so that what `draws` takes from a copy of it satisfies it.
  void SeedWhere(const std::function<bool(engine::Random&)>& draws) {
    // The predicate draws from a copy, so the world's own generator is still at the start of the
    // sequence when the boss draws. The predicate has to make the same Range calls in the same
    // order as the boss; one extra draw in between would shift all later values.
    for (uint32_t seed = 1; seed < 400000; ++seed) {
      world->random().Seed(seed);
      engine::Random copy = world->random();
      if (draws(copy)) {
        world->random().Seed(seed);
        return;
      }
    }
    // A fatal failure returns only from this helper, so the calling test still runs on with an
    // unsuitable seed.
    FAIL() << "no seed draws that";
  }
  // The rest that ends in the next frame ends in a burrow (the hero out of sight).
  void BurrowNow() {
    // Passes through Other so that Idle is entered anew. Callers give "_timeWaitStatusIdle" as [0,
    // 0], which lets the new rest run out in the next frame, and they put the hero out of sight
    // first: a draw up to 60 burrows only then, while with the hero in sight the limit is 25.
    boss->EnemyChangeStatus(EStatus::Other);
    boss->RandomWaitNextStatus({0, 0});
    boss->EnemyChangeStatus(EStatus::Idle);
    SeedWhere([](engine::Random& g) { return g.Range(0, 100) <= 60; });
    Frames(1);
    ASSERT_EQ(boss->enemyStatus(), EStatus::Move);
    ASSERT_EQ(boss->stypeMove(), Move::UnderGround);
  }
  bool Param(const char* name) const { return boss->GetComponent<engine::Animator>()->GetBool(name); }
  float FloatParam(const char* name) const { return boss->GetComponent<engine::Animator>()->GetFloat(name); }
  DamgeUpMoveUnderGroundBossShellgrub& Burst() const {
    return *world->FindObject("/Shellgrub/Burst")->GetComponent<DamgeUpMoveUnderGroundBossShellgrub>();
  }
  // Looked up by path, which also has to work while the object is inactive: the entrance test
  // reads its hidden state through this.
  GUIMapBoss& Gui() const { return *world->FindObject("/Gui")->GetComponent<GUIMapBoss>(); }
  float HeroHp() const { return green->GetDataHp().hpCurrent; }
  engine::RigidbodyType2D Body() const { return boss->GetComponent<engine::Rigidbody2D>()->bodyType(); }
  engine::Vec2 At() const { return boss->transform().position(); }
  // Tagged and layered like a hero so that the boss's attacks find it. It has a collider but no
  // body, so it stays where it is put; the caller destroys it before placing the next one.
  ShellgrubVictim& Victim(engine::Vec2 at, engine::Vec2 size) {
    engine::GameObject& o = Object("Victim", at);
    o.SetTag("Hero Blue");
    o.SetLayer(Layer("Player"));
    o.AddComponent<engine::BoxCollider2D>()->SetSize(size);
    return *o.AddComponent<ShellgrubVictim>();
  }
  // The rest just begun is a stunned one.
  void ExpectStunned() const {
    // Call this in the frame the rest begins, since the remaining time counts down. The tests
    // using it set normal rests of 0 or 9 seconds, so a value from 3 to 4 can only be the stunned
    // rest.
    EXPECT_EQ(boss->enemyStatus(), EStatus::Idle);
    EXPECT_GE(boss->timeWaitNextStatusCurrent(), 3);
    EXPECT_LE(boss->timeWaitNextStatusCurrent(), 4);
  }

  engine::Image* bar = nullptr;
  LimitDownGroundBossShellgrub* band = nullptr;
  // Null until a test spawns one; Fighting relies on that to know whether there is an old boss to
  // destroy.
  BossShellgrub* boss = nullptr;
};

// ---- the band ---------------------------------------------------------------------------

TEST_F(ShellgrubTest, TheBandFollowsItsObjectAndTakesItsHeightFromTheRightPoint) {
  struct Case {
    engine::Vec2 at, left, right;
    float height, limitLeft, limitRight;
  };
  // In the second case the object at (10, 2) moves the points -3 and 4 to the limits 7 and 14, and
  // the height is 2 + -2 = 0. In the third the left point's 9 would give a very different height,
  // but only the right point's -1.5 counts.
  const Case cases[] = {
      {{0, 0}, {-6, -1}, {6, -1}, -1, -6, 6},
      {{10, 2}, {-3, -1}, {4, -2}, 0, 7, 14},
      {{-5, 0}, {-2, 9}, {2, -1.5f}, -1.5f, -7, -3},
  };
  for (const Case& c : cases) {
    band->transform().SetPosition(c.at);
    band->SetBand(c.left, c.right);
    EXPECT_FLOAT_EQ(band->GetHeight(), c.height);
    EXPECT_FLOAT_EQ(band->GetLimitLeft(), c.limitLeft);
    EXPECT_FLOAT_EQ(band->GetLimitRight(), c.limitRight);
  }
}

TEST_F(ShellgrubTest, WalksAndBurrowsAimInsideTheBand) {
  struct Case {
    const char* what;
    float bossX, heroX;
    int r, r2;  // the rest's draw; the walk's own draw (-1 for a burrow)
    float targetX;  // NAN: drawn inside the band
    float targetY;  // NAN: the hero's y
  };
  // A burrow aims straight below the boss, pulled into the band: from x = 8 it heads for 6. A walk
  // makes a second draw: from 51 up it goes for the hero's x, again kept in the band, and up to 50
  // it picks a place in the band. The draws 50 and 51 pin that border.
  const Case cases[] = {
      {"burrow below", -2, 40, 0, -1, -2, kBandHeight},
      {"burrow from outside the band", 8, 40, 60, -1, kBandRight, kBandHeight},
      {"burrow from outside, left", -9, 40, 30, -1, kBandLeft, kBandHeight},
      {"walk at the hero", 0, -3.5f, 61, 51, -3.5f, NAN},
      {"walk at the hero, kept in the band", 0, 12, 90, 99, kBandRight, NAN},
      {"walk anywhere in the band", 0, 12, 61, 50, NAN, kBandHeight},
      {"walk anywhere in the band", 0, -30, 75, 0, NAN, kBandHeight},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (int i = 0; i < 8; ++i) {
      Fighting();
      boss->transform().SetPosition({c.bossX, kHome.y});
      PutHero({c.heroX, 0.5f});
      // Replaces the 9-second rest given by Fighting, so that the choice falls in the very next
      // frame, right after the generator is seeded.
      boss->RandomWaitNextStatus({0, 0});
      // The conditions follow the boss's order of draws: the choice, then the walk's own draw if
      // there is one, then the place. The last bound rises from 0 to 84 over the eight rounds, so
      // wandering targets are checked from across the band and not just one spot.
      SeedWhere([&c, i](engine::Random& g) {
        if (g.Range(0, 100) != c.r) return false;
        if (c.r2 >= 0 && g.Range(0, 100) != c.r2) return false;
        return g.Range(0, 100) >= 12 * i;  // a different drawn place each round
      });
      Frames(1);
      ASSERT_EQ(boss->enemyStatus(), EStatus::Move);
      const engine::Vec2 t = boss->localTarget();
      if (std::isnan(c.targetX)) {
        EXPECT_GE(t.x, kBandLeft);
        EXPECT_LE(t.x, kBandRight);
      } else {
        EXPECT_FLOAT_EQ(t.x, c.targetX);
      }
      EXPECT_FLOAT_EQ(t.y, std::isnan(c.targetY) ? 0.5f : c.targetY);
    }
  }
}

TEST_F(ShellgrubTest, UnderGroundItTravelsAtTheBurrowHeightInsideTheBandAndNeverLeavesIt) {
  Fighting(R"("_timeWaitStatusIdle": [0, 0], "_speedMove": 6)");
  PutHero({40, 0.5f});
  BurrowNow();
  EXPECT_TRUE(Param("isMoveGround"));
  EXPECT_FALSE(Param("isMove"));
  EXPECT_FLOAT_EQ(FloatParam("moveGround"), 0) << "sinking";
  EXPECT_EQ(Body(), engine::RigidbodyType2D::Kinematic) << "no gravity under ground";
  // 1.7 units straight down at 6 units a second.
  const float startY = At().y;
  // At 6 units a second and 60 frames a second it moves 0.1 a frame, so ten frames cover 1 of the
  // 1.7 units and it is still sinking.
  Frames(10);
  EXPECT_EQ(boss->stypeMoveUnderGround(), Phase::Down);
  EXPECT_NEAR(At().x, 0, 1e-3f);
  EXPECT_NEAR(At().y, startY - 1.0f, 1e-4f);
  Until([&] { return boss->stypeMoveUnderGround() == Phase::Vertical; }, 0.2f);
  EXPECT_FLOAT_EQ(At().y, kBandHeight);
  EXPECT_EQ(boss->stypeMoveUnderGround(), Phase::Vertical);
  EXPECT_FLOAT_EQ(FloatParam("moveGround"), 1) << "travelling";
  EXPECT_EQ(boss->localTarget(), (engine::Vec2{kBandRight, kBandHeight})) << "the hero's x, kept in the band";
  // Under ground it follows the hero, kept in the band; high above it, it wanders the band
  // (all within the 7 s it stays down).
  float left = 10, right = -10;
  const engine::Vec2 heroes[] = {{40, 0.5f}, {-40, 0.5f}, {0, 5}};
  // Each hero position lasts 130 frames, enough for the 12 units from one end of the band to the
  // other, which take 120 frames at this speed. The 390 frames make 6.5 seconds, short of the
  // timed burst, and no hero here comes within the 2.5 that would set one off.
  for (int i = 0; i < 3 * 130; ++i) {
    PutHero(heroes[i / 130]);
    Frames(1);
    ASSERT_EQ(boss->stypeMoveUnderGround(), Phase::Vertical) << i;
    EXPECT_FLOAT_EQ(At().y, kBandHeight);
    left = std::min(left, At().x), right = std::max(right, At().x);
  }
  EXPECT_FLOAT_EQ(right, kBandRight);
  EXPECT_FLOAT_EQ(left, kBandLeft);
}

// ---- bursts -----------------------------------------------------------------------------

TEST_F(ShellgrubTest, ABurrowBurstsUnderAHeroInRangeAndRestsStunnedOnceOutOfTheGround) {
  Fighting(R"("_timeWaitStatusIdle": [0, 0])");
  PutHero({40, 0.5f});
  BurrowNow();
  // The 1.7 units down at 3 a second take about 34 frames, so after 40 it is travelling along the
  // band.
  Frames(40);
  ASSERT_EQ(boss->stypeMoveUnderGround(), Phase::Vertical);
  PutHero({-1.5f, 0.5f});  // 2.27 away: in range
  Frames(1);
  EXPECT_EQ(boss->stypeMoveUnderGround(), Phase::Up);
  EXPECT_FLOAT_EQ(FloatParam("moveGround"), 2) << "bursting";
  EXPECT_EQ(boss->localTarget(), (engine::Vec2{-1.5f, 0.5f}));
  EXPECT_TRUE(Burst().IsOn());
  // The template places the hit box at x = 0.3; it is mirrored because the boss faces left here.
  EXPECT_FLOAT_EQ(Burst().transform().localPosition().x, -0.3f) << "on the side it faces";
  PutHero({-1.5f, 40});
  Frames(1);
  EXPECT_FALSE(boss->IsFacingRight()) << "on its way to the hero";
  // It rises out of the ground toward where the hero stood: once nothing is below, it is a
  // body again.
  const float took = Until([&] { return boss->enemyStatus() == EStatus::Idle; }, 2);
  EXPECT_GT(took, 0.3f);
  EXPECT_GT(At().y - 0.5f, -0.05f) << "its feet out of the ground";
  EXPECT_EQ(Body(), engine::RigidbodyType2D::Dynamic);
  EXPECT_FALSE(Burst().IsOn());
  EXPECT_FALSE(Param("isMoveGround"));
  ExpectStunned();
}

TEST_F(ShellgrubTest, ABurrowThatNeverMeetsTheHeroRisesTwoUnitsAfterSevenSecondsAndABurstLastsAtMostTwo) {
  Fighting(R"("_timeWaitStatusIdle": [0, 0], "_speedMove": 0.5)");
  PutHero({40, 0.5f});
  BurrowNow();
  const float down = Until([&] { return boss->stypeMoveUnderGround() == Phase::Vertical; }, 5);
  // Sinking 1.7 units at 0.5 a second takes 3.4 seconds. The slow speed is chosen so that this
  // stretch can be told apart from the travel measured next.
  EXPECT_NEAR(down, 1.7f / 0.5f, 0.1f);
  // Measured from the moment the band is reached, so the 3.4 seconds of sinking are not taken out
  // of the 7.
  const float under = Until([&] { return boss->stypeMoveUnderGround() == Phase::Up; }, 8);
  EXPECT_NEAR(under, 7, 0.05f) << "the timer counts from the start of the burrow, not the sinking";
  const engine::Vec2 from = At();
  EXPECT_NEAR(boss->localTarget().x, from.x, 0.01f);
  // With no hero to aim at, the target lies right above the boss: -1.2 + 2 = 0.8.
  EXPECT_NEAR(boss->localTarget().y, kBandHeight + 2, 0.01f);
  // Rising 2 units at 0.5 a second it is still in the ground when the burst's 2 s are up.
  const float up = Until([&] { return boss->enemyStatus() == EStatus::Idle; }, 3);
  // The rise would need 4 seconds, so the time limit ends it halfway, with the centre near -0.2.
  // The boss becomes a dynamic body again even though it has not cleared the ground.
  EXPECT_NEAR(up, 2, 0.05f);
  EXPECT_LT(At().y - 0.5f, 0) << "still under the surface";
  EXPECT_EQ(Body(), engine::RigidbodyType2D::Dynamic);
  ExpectStunned();
}

TEST_F(ShellgrubTest, TheBurstThrowsAHeroStraightUpOnTheSideTheBossFaces) {
  Fighting();
  struct Case {
    bool right;
    float victimX;
    bool hit;
  };
  // Facing right, the 1.2 wide box centred at 0.3 spans -0.3 to 0.9 from the boss, which takes in
  // the victim at 0.8 and leaves out the one at -0.8; facing left it is the mirror image. At 0.6
  // up, the victims clear the rounded end of the capsule, so touching the body adds no hit.
  const Case cases[] = {{true, 0.8f, true}, {true, -0.8f, false}, {false, -0.8f, true}, {false, 0.8f, false}};
  int hits = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.right) + " " + std::to_string(c.victimX));
    ShellgrubVictim& victim = Victim(kHome + engine::Vec2{c.victimX, 0.6f}, {0.2f, 0.2f});
    Burst().StartDamage(c.right);
    // A second frame in contact shows that the hit is not repeated while the touch lasts.
    Frames(2);
    // Fired counts over the whole test, so the expected number adds up across the rounds.
    hits += c.hit ? 1 : 0;
    EXPECT_EQ(victim.hits, c.hit ? 1 : 0) << "once per touch";
    EXPECT_EQ(Fired("_eventCollision"), hits);
    if (c.hit) {
      EXPECT_FLOAT_EQ(victim.total, 12);
      EXPECT_EQ(victim.lastSource, Enum::SourceDamage::Enemy);
      EXPECT_EQ(victim.lastVelocity, (engine::Vec2{0, 4})) << "straight up, no sideways push";
    }
    // Ends the burst and removes the victim before the next round, so that each round starts
    // without an overlap left from the last.
    Burst().EndDamage();
    world->Destroy(victim.gameObject());
    Frames(1);
  }
}

// ---- choices ----------------------------------------------------------------------------

TEST_F(ShellgrubTest, ARestEndsInABurrowAWalkOrTheChargeCheckFromWhereTheHeroIs) {
  struct Case {
    const char* what;
    engine::Vec2 hero;  // relative to the boss
    bool ready;
    int r;  // -1: no draw
    EStatus status;
    Move move;
  };
  // Sight is a ray of 4 from the capsule's side (0.8 from the centre).
  const Case cases[] = {
      {"unseen: burrow", {7, 0}, false, 0, EStatus::Move, Move::UnderGround},
      {"unseen: burrow", {-7, 0}, false, 60, EStatus::Move, Move::UnderGround},
      {"unseen: walk", {7, 0}, true, 61, EStatus::Move, Move::Ground},
      {"unseen: walk", {7, 0}, true, 90, EStatus::Move, Move::Ground},
      {"unseen: charge", {7, 0}, true, 91, EStatus::Attack, Move::Ground},
      {"unseen, not ready: walk", {7, 0}, false, 99, EStatus::Move, Move::Ground},
      {"straight above: unseen", {0, 3}, true, 60, EStatus::Move, Move::UnderGround},
      {"seen: burrow", {4, 0}, true, 25, EStatus::Move, Move::UnderGround},
      {"seen: walk", {-4, 0}, true, 26, EStatus::Move, Move::Ground},
      {"seen: walk", {4, 0}, true, 50, EStatus::Move, Move::Ground},
      {"seen: charge", {4, 0}, true, 51, EStatus::Attack, Move::Ground},
      {"seen, not ready: walk", {-4, 0}, false, 99, EStatus::Move, Move::Ground},
      {"seen close: charge", {1.9f, 0}, true, -1, EStatus::Attack, Move::Ground},
      {"seen close, not ready: walk", {-1.5f, 0}, false, -1, EStatus::Move, Move::Ground},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what + std::string(" ") + std::to_string(c.r));
    Fighting(std::string(R"("_timeWaitStatusIdle": [0, 0], "_isCheckAttackRun": )") + (c.ready ? "true" : "false"));
    // Turns the boss away from the hero first, so that facing it afterwards proves the choice made
    // it turn.
    boss->ChangeDirectionMove(c.hero.x <= 0);
    PutHero(kHome + c.hero);
    if (c.r >= 0) {
      SeedWhere([&c](engine::Random& g) { return g.Range(0, 100) == c.r; });
    } else {
      // A close hero is answered without a draw. The seed is set to one that would burrow, so a
      // draw made by mistake would show up as the wrong status.
      SeedWhere([](engine::Random& g) { return g.Range(0, 100) <= 25; });  // a burrow, were it drawn
    }
    Frames(1);
    EXPECT_EQ(boss->enemyStatus(), c.status);
    if (c.status == EStatus::Move) {
      EXPECT_EQ(boss->stypeMove(), c.move);
    }
    EXPECT_EQ(Param("isAttack"), c.status == EStatus::Attack);
    EXPECT_EQ(Param("isMove"), c.status == EStatus::Move && c.move == Move::Ground);
    EXPECT_EQ(Param("isMoveGround"), c.status == EStatus::Move && c.move == Move::UnderGround);
    if (c.hero.x != 0) {
      EXPECT_EQ(boss->IsFacingRight(), c.hero.x > 0) << "turned to the hero";
    }
  }
}

TEST_F(ShellgrubTest, AWalkStopsAtItsTargetAfterFiveSecondsOrTurnsIntoAChargeWhenTheHeroComesClose) {
  struct Case {
    const char* what;
    float targetX;
    bool heroComes, ready;
    EStatus status;
    float after;  // seconds into the walk
  };
  // At 3 units a second the target at x = 3 is reached after 1 second. A hero at 4.5 comes within
  // 2.5 when the boss passes x = 2, after 2/3 of a second and before it arrives. That turn into a
  // charge does not ask whether the charge is ready, unlike the choice at the end of a rest.
  const Case cases[] = {
      {"arrives", 3, false, false, EStatus::Idle, 1.0f},
      {"five seconds", 3, false, false, EStatus::Idle, 5.0f},  // a wall in the way
      {"hero close, ready", 3, true, true, EStatus::Attack, 2.0f / 3},
      {"hero close, not ready", 3, true, false, EStatus::Attack, 2.0f / 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::GameObject* wall = nullptr;
    // The wall's left face is at x = 1.5 and the boss reaches 0.8 from its centre, so it is held
    // near 0.7 and only the time limit can end the walk.
    if (c.after == 5.0f) {
      wall = &Object("Wall", {2, 1.5f});
      wall->SetLayer(Layer("Ground"));
      wall->AddComponent<engine::BoxCollider2D>()->SetSize({1, 3});
    }
    Fighting(std::string(R"("_timeWaitStatusIdle": [0, 0], "_isCheckAttackRun": )") + (c.ready ? "true" : "false"));
    PutHero({c.targetX, 3});  // out of the probe's line
    boss->ChangeDirectionMove(true);
    // A walk at the hero, who then stands back out of reach unless it comes close.
    SeedWhere([](engine::Random& g) {
      const int r = g.Range(0, 100);
      // The first draw lies in the range that means a walk for an unseen hero whether or not the
      // charge is ready; the second makes it aim at the hero's x.
      return r >= 61 && r <= 90 && g.Range(0, 100) >= 51;
    });
    Frames(1);
    ASSERT_EQ(boss->enemyStatus(), EStatus::Move);
    ASSERT_EQ(boss->localTarget().x, c.targetX);
    // Within 2.5 once the boss is past x = 2.
    PutHero(c.heroComes ? engine::Vec2{4.5f, 0.5f} : engine::Vec2{40, 0.5f});
    const float took = Until([&] { return boss->enemyStatus() != EStatus::Move; }, 6);
    EXPECT_EQ(boss->enemyStatus(), c.status);
    EXPECT_NEAR(took, c.after, 0.05f);
    EXPECT_FALSE(Param("isMove"));
    if (c.status == EStatus::Idle) {
      // Together the two bounds demand exactly 0, the rest set in the fields, which rules out the
      // stunned rest of 3 to 4 seconds.
      EXPECT_GE(boss->timeWaitNextStatusCurrent(), 0) << "a normal rest";
      EXPECT_LE(boss->timeWaitNextStatusCurrent(), 0);
      EXPECT_FLOAT_EQ(At().x, c.after == 5.0f ? At().x : c.targetX);
    }
    if (wall) {
      EXPECT_LT(At().x, 1.5f - 0.8f + 0.01f) << "stopped at the wall";
      world->Destroy(*wall);
    }
  }
}

// ---- the charge -------------------------------------------------------------------------

TEST_F(ShellgrubTest, TheChargeIsReadyFiveSecondsIntoTheFightAndFiveSecondsAfterEachCharge) {
  Fighting();
  // In this state the boss makes no choices, so the charge cannot be used up while the test waits.
  // The waits of 4.95 and 0.1 seconds then close in on the 5-second mark from both sides.
  boss->EnemyChangeStatus(EStatus::Other);  // stands still: nothing else decides
  Run(4.95f);
  EXPECT_FALSE(boss->isCheckAttackRun());
  GameManager::ChangeStatusGame(Status::Pause);
  Run(1);
  EXPECT_FALSE(boss->isCheckAttackRun()) << "paused: the wait waits";
  GameManager::ChangeStatusGame(Status::Playing);
  Run(0.1f);
  EXPECT_TRUE(boss->isCheckAttackRun());
  Run(3);
  EXPECT_TRUE(boss->isCheckAttackRun()) << "kept until used";
  boss->EnemyChangeStatus(EStatus::Attack);
  // Leaving the Attack status is what spends the charge and restarts the wait; no frame has to run
  // in between.
  boss->EnemyChangeStatus(EStatus::Other);
  EXPECT_FALSE(boss->isCheckAttackRun()) << "spent on leaving the charge";
  Run(4.95f);
  EXPECT_FALSE(boss->isCheckAttackRun());
  Run(0.1f);
  EXPECT_TRUE(boss->isCheckAttackRun());
}

TEST_F(ShellgrubTest, AChargeStrikesWhatItMeetsOrStopsAtItsTargetOrAfterFourSecondsThenRestsStunned) {
  struct Case {
    const char* what;
    float targetX;
    bool victim, wall;
    float after;
    int strikes;
  };
  // At 6 units a second the target at 3 takes 0.5 seconds. The victim's near side is at 2.7 and
  // the boss's front starts at 0.8, so they meet after 1.9 units, about 0.32 seconds, long before
  // the target at 8.
  const Case cases[] = {
      {"meets the hero", 8, true, false, 0.3f, 1},
      {"reaches its target", 3, false, false, 0.5f, 0},
      {"held by a wall: four seconds", 8, false, true, 4.0f, 0},
  };
  int strikes = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::GameObject* wall = nullptr;
    if (c.wall) {
      wall = &Object("Wall", {2, 1.5f});
      wall->SetLayer(Layer("Ground"));
      wall->AddComponent<engine::BoxCollider2D>()->SetSize({1, 3});
    }
    ShellgrubVictim* victim = c.victim ? &Victim({3, 0.5f}, {0.6f, 1}) : nullptr;
    // Setting the Attack status directly skips the walk or burrow that would have left a target
    // behind, so the target comes from the level data.
    Fighting(R"("_timeWaitStatusIdle": [9, 9], "_localTarget": [)" + std::to_string(c.targetX) + R"(, 0.5])");
    PutHero({-1, 0.5f});  // behind: the boss turns to it, then runs the other way, at its target
    boss->EnemyChangeStatus(EStatus::Attack);
    EXPECT_FALSE(boss->IsFacingRight());
    EXPECT_TRUE(Param("isAttack"));
    EXPECT_FLOAT_EQ(FloatParam("attack"), 0);
    // Moved before any frame runs, so the hero only decides the turn at the start and plays no
    // part in the run.
    PutHero({40, 0.5f});
    const float took = Until([&] { return boss->enemyStatus() != EStatus::Attack; }, 5);
    EXPECT_NEAR(took, c.after, 0.1f);
    strikes += c.strikes;
    EXPECT_EQ(Fired("_eventAttackRun"), strikes);
    if (victim) {
      EXPECT_EQ(victim->hits, 1);
      // Just the charge's 14: the 10 for touching the boss is not added on top.
      EXPECT_FLOAT_EQ(victim->total, 14);
      // The push has length 4 and points from the boss to the victim, worked out from where the
      // two are once the charge has stopped.
      const engine::Vec2 away = (victim->transform().position() - At()).Normalized() * 4;
      EXPECT_NEAR(victim->lastVelocity.x, away.x, 0.01f);
      EXPECT_NEAR(victim->lastVelocity.y, away.y, 0.01f);
      world->Destroy(victim->gameObject());
    }
    if (c.targetX == 3) {
      EXPECT_FLOAT_EQ(At().x, 3);
    }
    if (wall) world->Destroy(*wall);
    ExpectStunned();
    EXPECT_FALSE(Param("isAttack"));
    EXPECT_FALSE(boss->isCheckAttackRun());
  }
}

TEST_F(ShellgrubTest, TheChargesClipEndReturnsToANormalRest) {
  Fighting(R"("_timeWaitStatusIdle": [1, 2], "_localTarget": [8, 0.5])");
  boss->EnemyChangeStatus(EStatus::Attack);
  // Called by hand, as the still controller has no clip to raise it. The rest that follows comes
  // from the level's 1 to 2 seconds, below the stunned minimum of 3.
  boss->EndAnimationAttack();
  EXPECT_EQ(boss->enemyStatus(), EStatus::Idle);
  EXPECT_FALSE(Param("isAttack"));
  EXPECT_GE(boss->timeWaitNextStatusCurrent(), 1);
  EXPECT_LE(boss->timeWaitNextStatusCurrent(), 2);
}

// ---- coming on, damage, death -------------------------------------------------------------

TEST_F(ShellgrubTest, WaitsHiddenAndIsHurtEvenWhileItComesOn) {
  GameManager::ChangeStatusGame(Status::Storyline);
  boss = Spawn(ShellgrubJson(R"("_hp": 60, "_timeWaitStatusIdle": [1, 2])"), kHome).GetComponent<BossShellgrub>();
  Frames(1);
  EXPECT_FALSE(boss->gameObject().activeSelf());
  EXPECT_FALSE(Gui().gameObject().activeSelf());
  // If this early hit counted, the health after the next one would be 60 - 10 - 15 = 35 and not
  // the 45 checked below.
  boss->TakeDamage(Enum::SourceDamage::BulletPlayer, nullptr, {0, 0}, 10, false);
  EXPECT_EQ(Fired("_eventTakeDamage"), 0) << "not on yet: nothing to hurt";
  boss->Appear();
  EXPECT_TRUE(boss->gameObject().activeSelf());
  EXPECT_EQ(boss->stypeMove(), Move::Ground);
  EXPECT_EQ(Body(), engine::RigidbodyType2D::Kinematic);
  EXPECT_TRUE(Param("isAppear"));
  boss->TakeDamage(Enum::SourceDamage::BulletPlayer, nullptr, {0, 0}, 15, false);
  EXPECT_FLOAT_EQ(boss->hpCurrent(), 45) << "its damage rule does not look at the game status";
  EXPECT_EQ(Fired("_eventTakeDamage"), 1);
  boss->EndAnimationAppear();
  EXPECT_FALSE(Param("isAppear"));
  EXPECT_TRUE(Gui().gameObject().activeSelf());
  EXPECT_EQ(boss->enemyStatus(), EStatus::Idle);
  EXPECT_EQ(Body(), engine::RigidbodyType2D::Dynamic);
  EXPECT_GE(boss->timeWaitNextStatusCurrent(), 1) << "the first rest, a normal one";
  EXPECT_LE(boss->timeWaitNextStatusCurrent(), 2);
}

class ShellgrubDeathTest : public ShellgrubTest {
 protected:
  ShellgrubDeathTest() {
    Object("GameLevelManager", {0, 0}).AddComponent<GameLevelManager>();
    Run(1.2f);
    // Brings the gold to exactly 50 whatever was there before, so that the reward of 250 must end
    // at 300.
    GameContain::Instance->PlussGold(50 - GameContain::Instance->GetGold());
  }
};

TEST_F(ShellgrubDeathTest, TheKillingHitFinishesTheLevelAndPaysTheGoldOnceAndADeadBossTakesNoMoreHits) {
  Fighting(R"("_hp": 30, "_goldReward": 250)");
  struct Hit {
    float damage;
    bool isTimer;
    float hpAfter;
    int hitEvents;
  };
  // A hit of 0 raises no event, a timed one does, and the killing hit raises only the death event,
  // so the count stays at 2. The bar follows the health over 30, for example 20 / 30 after the
  // first hit.
  const Hit hits[] = {{10, false, 20, 1}, {0, false, 20, 1}, {5, true, 15, 2}, {15, false, 0, 2}};
  for (const Hit& h : hits) {
    boss->TakeDamage(Enum::SourceDamage::BulletPlayer, nullptr, {1, 1}, h.damage, h.isTimer);
    EXPECT_FLOAT_EQ(boss->hpCurrent(), h.hpAfter);
    EXPECT_FLOAT_EQ(bar->fillAmount(), h.hpAfter / 30);
    EXPECT_EQ(Fired("_eventTakeDamage"), h.hitEvents) << "damage over time raises it too";
  }
  EXPECT_EQ(GameManager::gameStatus, Status::GameFinish);
  EXPECT_EQ(GameContain::Instance->GetGold(), 300);
  EXPECT_EQ(Fired("_eventDie"), 1);
  EXPECT_FALSE(Gui().gameObject().activeSelf());
  EXPECT_EQ(boss->gameObject().layer(), LayerManager::layerIgnoreEnemy);
  EXPECT_EQ(Body(), engine::RigidbodyType2D::Dynamic);
  EXPECT_FALSE(boss->GetComponent<engine::CapsuleCollider2D>()->isTrigger()) << "its collider left as it was";
  EXPECT_TRUE(Param("isDie"));
  boss->EndAnimationDie();
  EXPECT_FALSE(Param("isDie"));

  // Its damage rule does not look at the status, yet it dies once: no second event, bar
  // change or reward, whatever the status.
  for (Status s : {Status::GameFinish, Status::Playing, Status::Storyline}) {
    GameManager::ChangeStatusGame(s);
    // Set to a value the dead boss would not give, so any write to the bar would be seen.
    bar->SetFillAmount(0.5f);
    boss->TakeDamage(Enum::SourceDamage::BulletPlayer, nullptr, {0, 0}, 50, false);
    boss->TakeDamage(Enum::SourceDamage::Trap, nullptr, {0, 0}, 1, true);
    EXPECT_EQ(Fired("_eventDie"), 1);
    EXPECT_EQ(Fired("_eventTakeDamage"), 2);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(boss->hpCurrent(), 0);
    EXPECT_EQ(GameContain::Instance->GetGold(), 300);
  }
}

TEST_F(ShellgrubTest, TouchingTheBossHurtsAndThrowsTheHeroBack) {
  Fighting();
  boss->EnemyChangeStatus(EStatus::Other);
  // The victim's near side is at 0.75 and the capsule reaches 0.8, so the two overlap from the
  // start although the boss stands still.
  ShellgrubVictim& victim = Victim(kHome + engine::Vec2{1.05f, 0}, {0.6f, 0.6f});
  // The body has no gravity, so the victim does not fall away before the touch is noticed.
  victim.gameObject().AddComponent<engine::Rigidbody2D>()->SetGravityScale(0);
  Frames(2);
  EXPECT_EQ(victim.hits, 1);
  EXPECT_EQ(victim.lastSource, Enum::SourceDamage::Boss);
  // Neither the burst's 12 nor the charge's 14, so this is the damage of touching the body itself.
  EXPECT_FLOAT_EQ(victim.total, 10);
  EXPECT_NEAR(victim.lastVelocity.Magnitude(), 4, 1e-4f) << "away from the boss";
  EXPECT_GT(victim.lastVelocity.x, 3.99f);
}

}  // namespace
}  // namespace boss_test
