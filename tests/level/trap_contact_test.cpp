// Contact and timed traps on a tiny level, built from their shipped templates: what each deals
// to a hero, when, and whom it spares (an untouchable hero, anything that is not a hero but
// for water); fire's per-step burn, the capacitor's cycle, water's once-per-entry splash, the
// bounce pad's throw and a hero that turns touchable on a kill zone.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/game_interfaces.h"
#include "core/game_manager.h"
#include "heroes/character_hero_red.h"
#include "heroes/character_stype_base.h"
#include "level/object_move_path.h"
#include "level/trap_big_circle.h"
#include "level/trap_bouncing.h"
#include "level/trap_capacitor.h"
#include "level/trap_die.h"
#include "level/trap_fire.h"
#include "level/trap_saw.h"
#include "platform/anim/animation_system.h"
#include "platform/anim/animator.h"
#include "platform/core/codec.h"
#include "platform/core/object_template.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "support/hero_world.h"

namespace trap_test {

// One recorded TakeDamage call, its fields in the order of that call's arguments, so a push_back
// from the arguments fills it. The attacker is kept as a bare pointer because the tests only
// compare its identity.
struct Hit {
  Enum::SourceDamage source;
  const engine::GameObject* by;
  engine::Vec2 velocity;
  float damage;
  bool isTimer;
};

// A hero that only records what is done to it.
class RecordingHero final : public CharacterStypeBase {
  HT_COMPONENT(RecordingHero, CharacterStypeBase)

 public:
  std::vector<Hit> hits;
  // Each entry is the velocity asked for and the reset flag that came with it. Nothing is applied
  // to a body, so a test that needs a real throw uses the red hero instead.
  std::vector<std::pair<engine::Vec2, bool>> velocities;

  void TakeDamage(Enum::SourceDamage s, engine::GameObject* o, engine::Vec2 v, float d, bool t) override {
    hits.push_back({s, o, v, d, t});
  }
  void SetVelocity(engine::Vec2 v, bool reset) override { velocities.emplace_back(v, reset); }
  void Appear() override {}
  void Disappear() override {}
  // Position goes straight to and from the transform, so the place a test puts this hero at is the
  // place a trap is told.
  engine::Vec2 GetLocalCharacter() const override { return transform().position(); }
  void SetLocalCharacter(engine::Vec2 p, bool) override { transform().SetPosition(p); }
  void SetStatusCharacter(Enum::PlayerStatus) override {}
};

// Something damageable that is not a hero (an enemy, say).
class Damageable final : public engine::Component, public ITakeDamage {
  HT_COMPONENT(Damageable, engine::Component)

 public:
  // Filled in the same form as the hero's list, so ExpectHit can check either. Tests that reuse
  // the object for several traps have to clear it between them.
  std::vector<Hit> hits;
  void TakeDamage(Enum::SourceDamage s, engine::GameObject* o, engine::Vec2 v, float d, bool t) override {
    hits.push_back({s, o, v, d, t});
  }
};

HT_DEFINE_COMPONENT(RecordingHero)
void RecordingHero::Describe(engine::TypeBuilder<RecordingHero>&) {}
HT_DEFINE_COMPONENT(Damageable)
void Damageable::Describe(engine::TypeBuilder<Damageable>&) {}

namespace {

using Source = Enum::SourceDamage;
// Twenty units left of the origin, where most of the traps stand. Heroes and enemies start here
// and Leave brings them back here, so the next Enter is a fresh contact.
constexpr engine::Vec2 kAway{-20, 0};

// Builds a weightless box body that cannot rotate, 0.6 wide and 1 high, carrying one component.
// Layer and tag are parameters because they are what sets a touchable hero, an untouchable one and
// an enemy apart. The text is pasted into the JSON unescaped, so no argument may contain a quote.
std::string Body(const std::string& name, const std::string& layer, const std::string& tag,
                 const std::string& component) {
  return R"({"name": ")" + name + R"(", "layer": ")" + layer + R"(", "tag": ")" + tag + R"(", "components": [
    {"type": "Rigidbody2D", "gravityScale": 0, "freezeRotation": true},
    {"type": "BoxCollider2D", "size": [0.6, 1]}, {"type": ")" + component + R"("}]})";
}

// A shipped template with its trap's fields set, and its layer when `layer` is not empty.
std::string Placed(const std::string& prefab, const std::string& type, const std::string& fields,
                   const std::string& layer = "") {
  // `fields` is pasted in after a comma, so it must hold at least one JSON member; an empty string
  // would leave a trailing comma and the text would not parse.
  std::string json = R"({"name": "Trap", "prefab": "prefabs/)" + prefab + R"(", )";
  // With no layer given the key is left out altogether, which keeps the layer of the template. An
  // empty layer name would override it.
  if (!layer.empty()) json += R"("layer": ")" + layer + R"(", )";
  return json + R"("components": [{"type": ")" + type + R"(", )" + fields + "}]}";
}

// A kill zone as the levels place it: a solid box on the default layer.
std::string KillZone(const std::string& layer = "Default") {
  // The box is 2 wide and 0.6 high, so with the zone at the origin its top lies at y 0.3. A
  // falling hero can come to rest on it.
  return R"({"name": "Trap", "layer": ")" + layer +
         R"(", "components": [{"type": "BoxCollider2D", "size": [2, 0.6]}, {"type": "TrapDie"}]})";
}

// Fixture with one touchable recording hero, parked away from the traps. A test spawns its trap,
// moves somebody onto it with Enter, then reads the recorded hits. Frames counts steps of a
// sixtieth of a second, while Run takes seconds.
class TrapTest : public hero_test::HeroWorldTest {
 protected:
  TrapTest() {
    // The bounce pad test needs this system: it plays the ping clip, whose end calls EndAnimation.
    world->AddSystem(std::make_unique<engine::AnimationSystem>());
    // Both types are registered before the first Spawn, because the JSON names its components by
    // type string.
    world->types().Add<RecordingHero>();
    world->types().Add<Damageable>();
    heroObject = &Spawn(Body("Hero", "Player", "Hero Red", "RecordingHero"), kAway);
    hero = heroObject->GetComponent<RecordingHero>();
  }

  engine::GameObject& Spawn(const std::string& json, engine::Vec2 at) {
    auto data = std::make_shared<const engine::Json>(engine::Json::parse(json));
    engine::GameObject* made = world->Instantiate(engine::ObjectTemplate::FromFile("test.json", data), at, 0);
    EXPECT_NE(made, nullptr) << json;
    return *made;
  }
  // Puts `who` on the trap and lets the contacts of two physics steps happen.
  void Enter(engine::GameObject& who, engine::Vec2 at = {0, 0}) {
    who.transform().SetPosition(at);
    Frames(2);
  }
  void Leave(engine::GameObject& who) { Enter(who, kAway); }

  engine::GameObject* heroObject = nullptr;
  RecordingHero* hero = nullptr;
};

void ExpectHit(const Hit& hit, Source source, const engine::GameObject& by, engine::Vec2 velocity, float damage,
               bool isTimer) {
  EXPECT_EQ(hit.source, source);
  // Addresses are compared, so a hit reported by a child of the trap or by another trap would fail
  // here.
  EXPECT_EQ(hit.by, &by) << "the attacker is the trap's own object";
  EXPECT_FLOAT_EQ(hit.velocity.x, velocity.x);
  EXPECT_FLOAT_EQ(hit.velocity.y, velocity.y);
  EXPECT_FLOAT_EQ(hit.damage, damage);
  EXPECT_EQ(hit.isTimer, isTimer);
}

// ---- what each trap deals, and to whom -------------------------------------------------------

struct TrapCase {
  // The name only labels a failure, through SCOPED_TRACE. The trap is a function because the same
  // row is built on different layers, an empty one meaning the template's own.
  const char* name;
  std::function<std::string(const std::string& layer)> trap;
  Source source;
  engine::Vec2 velocity;
  float damage;
  bool isTimer;
  float otherDamage;  // dealt to a damageable non-hero; 0: spared
};

// The numbers are chosen so that one hit is easy to tell. Fire at 60 a second over steps of 1/60 s
// deals 1 a step. The capacitor waits 0 s and discharges for 100 s, so it stays on for the whole
// case. Water deals its `_damage` of 10 to a hero but 1000 to anything else, whatever that field
// says.
const TrapCase kTraps[] = {
    {"kill zone", [](const std::string& l) { return KillZone(l.empty() ? "Default" : l); }, Source::SuperTrap,
     {0, 0}, 100000, false, 0},
    {"water", [](const std::string& l) { return Placed("trap_water.json", "TrapWater", R"("_damage": 10)", l); },
     Source::SuperTrap, {0, 4}, 10, false, 1000},
    {"fire",
     [](const std::string& l) { return Placed("trap_fire.json", "TrapFire", R"("_damagePerSecond": 60)", l); },
     Source::Trap, {0, 0}, 1, true, 0},
    {"capacitor discharging",
     [](const std::string& l) {
       return Placed("trap_capacitor.json", "TrapCapacitor",
                     R"("_damage": 15, "_timeWaitAttack": 0, "_timeAttack": 100, "_isActi": true)", l);
     },
     Source::Trap, {0, 0}, 15, false, 0},
    {"saw, dormant or not",
     [](const std::string& l) { return Placed("trap_saw.json", "TrapSaw", R"("_damage": 25)", l); }, Source::Trap,
     {0, 0}, 25, false, 0},
    {"big circle",
     [](const std::string& l) {
       return Placed("trap_big_circle.json", "TrapBigCircle", R"("_damageCollision": 40)", l);
     },
     Source::Trap, {0, 0}, 40, false, 0},
};

TEST_F(TrapTest, EachTrapHitsAHeroWithItsSourceKnockAndDamage) {
  SetGravity({0, 0});
  for (const TrapCase& c : kTraps) {
    SCOPED_TRACE(c.name);
    // One hero serves all the rows, so hits from the trap before must go, or front() would return
    // an old one.
    hero->hits.clear();
    engine::GameObject& trap = Spawn(c.trap(""), {0, 0});
    Frames(2);  // the capacitor discharges on its first steps
    Enter(*heroObject);
    ASSERT_FALSE(hero->hits.empty());
    // Only the first hit is checked, since fire may already have burned more than once during the
    // two steps of Enter.
    ExpectHit(hero->hits.front(), c.source, trap, c.velocity, c.damage, c.isTimer);
    Leave(*heroObject);
    // Every trap is placed at the origin, so the used one is switched off before the next is
    // spawned; otherwise both would hit.
    trap.SetActive(false);
  }
}

TEST_F(TrapTest, AnUntouchableHeroIsNotHitAndOnlyWaterHurtsOtherThings) {
  // The ghost has the same tag and component as the real hero and differs only in its layer, so
  // the layer alone must be what spares it.
  engine::GameObject& ghost = Spawn(Body("Ghost", "Ignore Player", "Hero Red", "RecordingHero"), kAway);
  engine::GameObject& enemy = Spawn(Body("Enemy", "Enemy", "Untagged", "Damageable"), kAway);
  // On their template's layer, and on one that touches everything, so that the trap itself
  // has to tell.
  for (const char* layer : {"", "Default"}) {
    for (const TrapCase& c : kTraps) {
      SCOPED_TRACE(std::string(c.name) + " on layer '" + layer + "'");
      engine::GameObject& trap = Spawn(c.trap(layer), {0, 0});
      Frames(2);
      Enter(ghost);
      // Set slightly to the side but still over the trap, so both bodies are on it together during
      // the steps that follow.
      Enter(enemy, {0.2f, 0});
      Frames(3);
      EXPECT_TRUE(ghost.GetComponent<RecordingHero>()->hits.empty());
      auto& hits = enemy.GetComponent<Damageable>()->hits;
      if (c.otherDamage > 0) {
        // Exactly one, although the enemy has been inside for several steps: water must not hit
        // again while somebody stays in.
        ASSERT_EQ(hits.size(), 1u);
        ExpectHit(hits.front(), c.source, trap, c.velocity, c.otherDamage, false);
      } else {
        EXPECT_TRUE(hits.empty());
      }
      // The reference is to the enemy's own list, so clearing it here gives the next trap an empty
      // one.
      hits.clear();
      Leave(ghost);
      Leave(enemy);
      trap.SetActive(false);
    }
  }
}

// ---- water --------------------------------------------------------------------------------

TEST_F(TrapTest, WaterSplashesOncePerEntry) {
  Spawn(Placed("trap_water.json", "TrapWater", R"("_damage": 10)"), {0, 0});
  Enter(*heroObject);
  // Half a second without moving, long enough for a repeated splash to show as a second hit or a
  // second event.
  Frames(30);
  EXPECT_EQ(hero->hits.size(), 1u) << "a hero who survives and stays in is not hit again";
  EXPECT_EQ(Fired("_eventCollisiom"), 1);
  Leave(*heroObject);
  Enter(*heroObject);
  EXPECT_EQ(hero->hits.size(), 2u);
  EXPECT_EQ(Fired("_eventCollisiom"), 2);
}

// ---- fire ---------------------------------------------------------------------------------

TEST_F(TrapTest, FireBurnsEveryStepWhileInsideAndOnlyDuringPlay) {
  auto& fire = *Spawn(Placed("trap_fire.json", "TrapFire", R"("_damagePerSecond": 60)"), {0, 0})
                    .GetComponent<TrapFire>();
  Enter(*heroObject);
  ASSERT_TRUE(fire.isEffect());
  // Counted after Enter, because its two steps may already have burned the hero. The later checks
  // are therefore relative to this number.
  const size_t before = hero->hits.size();
  Frames(10);
  ASSERT_EQ(hero->hits.size(), before + 10) << "one burn per physics step";
  for (const Hit& h : hero->hits) {
    EXPECT_FLOAT_EQ(h.damage, 1);
    EXPECT_TRUE(h.isTimer);
  }

  // The hero stays in the fire during the pause, so an unchanged count can only come from the game
  // status and not from a lost contact.
  GameManager::ChangeStatusGame(Enum::GameStatus::Pause);
  Frames(10);
  EXPECT_EQ(hero->hits.size(), before + 10) << "no burn outside play";
  GameManager::ChangeStatusGame(Enum::GameStatus::Playing);

  Leave(*heroObject);
  EXPECT_FALSE(fire.isEffect());
  EXPECT_EQ(fire.listed(), 0u);
  // Taken after Leave, whose own steps could still add a burn; from here on the count must not
  // move.
  const size_t left = hero->hits.size();
  Frames(10);
  EXPECT_EQ(hero->hits.size(), left);
}

TEST_F(TrapTest, FireBurnsAHeroListedTwiceTwicePerStep) {
  engine::GameObject& wide = Spawn(Body("Wide", "Player", "Hero Red", "RecordingHero"), kAway);
  // A second, smaller box inside the 0.6 by 1 one. Both touch the fire, so the one hero enters its
  // list twice.
  wide.AddComponent<engine::BoxCollider2D>()->SetSize({0.4f, 0.4f});
  auto& fire = *Spawn(Placed("trap_fire.json", "TrapFire", R"("_damagePerSecond": 60)"), {0, 0})
                    .GetComponent<TrapFire>();
  Enter(wide);
  EXPECT_EQ(fire.listed(), 2u) << "two colliders, two contacts";
  auto& hits = wide.GetComponent<RecordingHero>()->hits;
  const size_t before = hits.size();
  Frames(5);
  // Five steps with two listed contacts make ten burns: entries are not merged by hero.
  EXPECT_EQ(hits.size(), before + 10);
}

TEST_F(TrapTest, AHeroSwitchedOutOfTheFireIsDroppedUnhurt) {
  auto& fire = *Spawn(Placed("trap_fire.json", "TrapFire", R"("_damagePerSecond": 60)"), {0, 0})
                    .GetComponent<TrapFire>();
  Enter(*heroObject);
  const size_t before = hero->hits.size();
  // The hero is switched off while inside and never moves out, so the fire has to drop it from its
  // list without the usual walk away.
  heroObject->SetActive(false);
  Frames(5);
  EXPECT_EQ(hero->hits.size(), before);
  EXPECT_EQ(fire.listed(), 0u);
  EXPECT_FALSE(fire.isEffect());
}

// ---- capacitor ----------------------------------------------------------------------------

TEST_F(TrapTest, TheCapacitorRestsThreeSecondsAndDischargesOneOnceSwitchedOn) {
  // Only the damage is set, so the rest and discharge times tested here are those of the template.
  engine::GameObject& obj = Spawn(Placed("trap_capacitor.json", "TrapCapacitor", R"("_damage": 15)"), {0, 0});
  auto& capacitor = *obj.GetComponent<TrapCapacitor>();
  engine::GameObject& discharge = *obj.children().front();
  Enter(*heroObject);
  // Four seconds, longer than a whole rest, so a clock that ran while dormant would have shown a
  // discharge by now.
  Frames(240);
  EXPECT_FALSE(capacitor.isAttack()) << "dormant until a checkpoint switches it on";
  EXPECT_TRUE(hero->hits.empty());

  capacitor.ActiObject();
  // Frames since the switch: just before and just after each change of phase.
  struct Case {
    int frame;
    bool on;
    size_t hits;
  };
  // At 60 frames a second the rest is 180 frames and the discharge 60, so the changes fall near
  // frames 180, 240, 420 and 480. Each pair of rows straddles one of them with a few frames to
  // spare. The hero never moves, so the second hit comes from the second discharge alone.
  const Case cases[] = {{178, false, 0}, {183, true, 1}, {238, true, 1}, {244, false, 1},
                        {418, false, 1}, {424, true, 2}, {478, true, 2}, {486, false, 2}};
  int at = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frame);
    // The table counts frames from the switch, so only the difference is run: from 178 to 183 that
    // is 5.
    Frames(c.frame - at);
    at = c.frame;
    EXPECT_EQ(capacitor.isAttack(), c.on);
    EXPECT_EQ(obj.GetComponent<engine::BoxCollider2D>()->enabled(), c.on) << "the damage area";
    EXPECT_EQ(discharge.activeSelf(), c.on) << "the visible discharge";
    EXPECT_EQ(hero->hits.size(), c.hits) << "a hero standing in is hit once per discharge";
  }
  EXPECT_EQ(Fired("_eventStartCapacitor"), 2);
  // Once at its first frame, once when switched on, once after each discharge.
  EXPECT_EQ(Fired("_eventEndCapacitor"), 4);
  ExpectHit(hero->hits.front(), Source::Trap, obj, {0, 0}, 15, false);
}

TEST_F(TrapTest, ASecondSwitchOnRestartsTheRestingPhase) {
  auto& capacitor =
      *Spawn(Placed("trap_capacitor.json", "TrapCapacitor", R"("_damage": 15)"), {0, 0}).GetComponent<TrapCapacitor>();
  Frames(1);
  capacitor.ActiObject();
  // 180 frames of rest put this about 20 frames into a discharge of 60, so the second switch has
  // to cut it short.
  Frames(200);
  ASSERT_TRUE(capacitor.isAttack());
  capacitor.ActiObject();
  // Checked before any frame runs: the switch itself ends the discharge. The full 180 frames of
  // rest then start over, hence off after 178 more and on after 183.
  EXPECT_FALSE(capacitor.isAttack());
  Frames(178);
  EXPECT_FALSE(capacitor.isAttack());
  Frames(5);
  EXPECT_TRUE(capacitor.isAttack());
}

TEST_F(TrapTest, TheCapacitorsClockStandsStillOutsidePlay) {
  auto& capacitor =
      *Spawn(Placed("trap_capacitor.json", "TrapCapacitor", R"("_damage": 15)"), {0, 0}).GetComponent<TrapCapacitor>();
  Frames(1);
  capacitor.ActiObject();
  Frames(120);
  GameManager::ChangeStatusGame(Enum::GameStatus::Result);
  // Five seconds, more than the whole rest, so a clock that kept running would have started a
  // discharge.
  Frames(300);
  EXPECT_FALSE(capacitor.isAttack());
  GameManager::ChangeStatusGame(Enum::GameStatus::Playing);
  // 120 frames before the result screen and 58 after it make 178 frames of play, just short of
  // 180; five more pass it.
  Frames(58);
  EXPECT_FALSE(capacitor.isAttack());
  Frames(5);
  EXPECT_TRUE(capacitor.isAttack());
}

// ---- saw and big circle -------------------------------------------------------------------

// Two waypoints two units apart, flown at 2 units a second without pauses.
constexpr const char* kTwoPoints = R"("_listPointMoveEditor": [
    {"localTarget": [0, 0], "actionMove": "Fly", "speedMove": 2, "timeWait": 0},
    {"localTarget": [2, 0], "actionMove": "Fly", "speedMove": 2, "timeWait": 0}])";

TEST_F(TrapTest, TheSawRunsItsPathOnlyOnceSwitchedOnAndDuringPlay) {
  engine::GameObject& obj =
      Spawn(R"({"name": "Saw", "prefab": "prefabs/trap_saw.json", "components": [{"type": "ObjectMovePath", )" +
                std::string(kTwoPoints) + "}]}",
            {5, 0});
  auto& saw = *obj.GetComponent<TrapSaw>();
  Run(1);
  EXPECT_FLOAT_EQ(obj.transform().position().x, 5) << "dormant";
  saw.ActiObject();
  Run(0.5f);
  const float moving = obj.transform().position().x;
  // Half a second at 2 units a second is about one unit, so x should be near 6. The looser bound
  // leaves room for the start of the move.
  EXPECT_GT(moving, 5.5f);
  GameManager::ChangeStatusGame(Enum::GameStatus::Pause);
  Run(0.5f);
  EXPECT_FLOAT_EQ(obj.transform().position().x, moving) << "no step outside play";
  GameManager::ChangeStatusGame(Enum::GameStatus::Playing);
  // With the half second before the pause this makes 2.5 s of play, or 5 units: two out to 7, two
  // back to 5 and one out again. A saw that stopped at the far end would stand at 7.
  Run(2);
  EXPECT_LT(obj.transform().position().x, 7) << "back and forth";
}

TEST_F(TrapTest, TheBigCircleSpinsAlwaysRollsWhenOnAndIsGoneAtTheEndOfAOneWayPath) {
  engine::GameObject& obj = Spawn(
      R"({"name": "Circle", "prefab": "prefabs/trap_big_circle.json", "components": [
          {"type": "TrapBigCircle", "_speedRotation": -90}, {"type": "ObjectMovePath", "_stypeMove": "Once", )" +
          std::string(kTwoPoints) + "}]}",
      {5, 0});
  auto& circle = *obj.GetComponent<TrapBigCircle>();
  // The visible wheel is the first child of the template; the path moves the parent, the spin
  // turns only this child.
  engine::GameObject& wheel = *obj.children().front();
  Run(1);
  EXPECT_FLOAT_EQ(obj.transform().position().x, 5) << "dormant";
  EXPECT_NEAR(wheel.transform().localRotation(), -90, 0.01) << "its wheel turns all the same";
  EXPECT_FLOAT_EQ(obj.transform().localRotation(), 0) << "only the wheel";
  GameManager::ChangeStatusGame(Enum::GameStatus::Pause);
  Run(1);
  // A second of play at -90 degrees a second gave -90; had the wheel gone on turning through the
  // pause it would be at -180.
  EXPECT_NEAR(wheel.transform().localRotation(), -90, 0.01) << "not outside play";
  GameManager::ChangeStatusGame(Enum::GameStatus::Playing);

  circle.ActiObject();
  Run(0.5f);
  EXPECT_GT(obj.transform().position().x, 5.5f);
  EXPECT_TRUE(obj.activeSelf());
  // The path is 2 units long at 2 units a second, so it ends after one second. By now 1.5 s have
  // passed since the switch.
  Run(1);
  EXPECT_FALSE(obj.activeSelf()) << "the path's end event took it away";
  EXPECT_NEAR(obj.transform().position().x, 7, 1e-4);
}

TEST_F(TrapTest, TheBigCircleHitsOncePerCollision) {
  engine::GameObject& circle =
      Spawn(Placed("trap_big_circle.json", "TrapBigCircle", R"("_damageCollision": 40)"), {0, 0});
  // The hero is put beside the centre and left there for half a second, so damage dealt per step
  // instead of per collision would raise the count.
  Enter(*heroObject, {1.2f, 0});
  Frames(30);
  EXPECT_EQ(hero->hits.size(), 1u);
  Leave(*heroObject);
  Enter(*heroObject, {1.2f, 0});
  EXPECT_EQ(hero->hits.size(), 2u);
  EXPECT_TRUE(circle.activeSelf());
}

// ---- bounce pad ---------------------------------------------------------------------------

TEST_F(TrapTest, TheBouncePadThrowsOnlyAHeroStraightUpAtItsOwnForce) {
  engine::GameObject& pad = Spawn(Placed("trap_bouncing.json", "TrapBouncing", R"("_force": 9)"), {0, 0});
  auto* bouncing = pad.GetComponent<TrapBouncing>();
  auto* animator = pad.GetComponent<engine::Animator>();
  engine::GameObject& ghost = Spawn(Body("Ghost", "Ignore Player", "Hero Red", "RecordingHero"), kAway);
  engine::GameObject& enemy = Spawn(Body("Enemy", "Enemy", "Untagged", "Damageable"), kAway);
  Frames(1);

  for (engine::GameObject* spared : {&ghost, &enemy}) {
    // ForceVertical is called directly, with no contact involved. The enemy records no velocities,
    // so for it the animator's flag is the only sign that the pad stayed still.
    bouncing->ForceVertical(spared, 50);
    EXPECT_FALSE(animator->GetBool("ping")) << spared->name();
  }
  EXPECT_TRUE(ghost.GetComponent<RecordingHero>()->velocities.empty());

  // The 50 passed in differs from the pad's `_force` of 9 on purpose, so the recorded speed shows
  // which of the two was used.
  bouncing->ForceVertical(heroObject, 50);
  ASSERT_EQ(hero->velocities.size(), 1u);
  EXPECT_FLOAT_EQ(hero->velocities[0].first.x, 0);
  EXPECT_FLOAT_EQ(hero->velocities[0].first.y, 9) << "the hero's own stomp force is not used";
  EXPECT_TRUE(hero->velocities[0].second) << "the velocity is replaced";
  EXPECT_TRUE(animator->GetBool("ping"));
  // The flag is set within the call, but the animator needs frames to change its state, both into
  // the ping and back to idle.
  Frames(2);
  EXPECT_EQ(animator->currentState(), "Ping");
  Frames(30);
  EXPECT_FALSE(animator->GetBool("ping")) << "the ping clip ends by calling EndAnimation";
  Frames(2);
  EXPECT_EQ(animator->currentState(), "Idle");
  EXPECT_TRUE(hero->hits.empty()) << "the pad hurts nobody";
}

TEST_F(TrapTest, AHeroReallyThrownByThePadLeavesWithExactlyItsForce) {
  SetGravity({0, -9.8f});
  CharacterHeroRed& red = RedHero({3, 3});
  Frames(1);
  // The pad stands far from the hero, so no contact can throw it as well; the direct call is the
  // only source of the velocity.
  auto* pad = Spawn(Placed("trap_bouncing.json", "TrapBouncing", R"("_force": 9)"), {30, 0}).GetComponent<TrapBouncing>();
  Frames(1);
  pad->ForceVertical(&red.gameObject(), 1);
  auto* body = red.gameObject().GetComponent<engine::Rigidbody2D>();
  EXPECT_FLOAT_EQ(body->velocity().x, 0);
  // Read before another frame runs. A single step of gravity would already take 9.8/60, about
  // 0.16, off the 9.
  EXPECT_FLOAT_EQ(body->velocity().y, 9);
}

// ---- kill zone ----------------------------------------------------------------------------

TEST_F(TrapTest, AHeroThatLandsOnAKillZoneUntouchableDiesWhenItTurnsTouchable) {
  SetGravity({0, -9.8f});
  CharacterHeroRed& red = RedHero({0, 1.5f});
  // Set before the zone exists and before the fall, so the hero is already untouchable at first
  // contact.
  red.CharacterUndying(Enum::StatusUndying::Items, true);
  Spawn(KillZone(), {0, 0});
  Run(2);
  // The top of the zone is at 0.3, so a height near 0.8 means the hero was stopped by it and did
  // not fall through.
  EXPECT_NEAR(red.transform().position().y, 0.8f, 0.1f) << "it rests on the zone";
  EXPECT_GT(red.hpCurrent(), 0) << "untouchable";

  red.CharacterUndying(Enum::StatusUndying::Items, false);
  // The hero has been touching the zone all along and makes no new contact here, so the kill has
  // to come from one that is already there.
  Frames(1);
  EXPECT_EQ(red.hpCurrent(), 0) << "a hero does not live on inside a pit";
  // The dead hero may still lie on the zone; half a second more shows that the kill is not
  // repeated.
  Frames(30);
  EXPECT_EQ(Fired("_eventTakeDamage"), 1) << "one kill";
}

}  // namespace
}  // namespace trap_test
