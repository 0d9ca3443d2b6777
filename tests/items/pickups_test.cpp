// Pickups on a tiny level: each kind's effect on the hero who touches it, collection only in
// play and only by a hero, the life pickup reviving the first lost hero, stars counted by the
// level flow, the healing pillar and the item container.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/game_contain.h"
#include "core/game_interfaces.h"
#include "core/game_level_manager.h"
#include "core/game_manager.h"
#include "heroes/player_manager.h"
#include "items/bullet_hero.h"
#include "items/items_pickups.h"
#include "items/items_pillar_healing.h"
#include "items/items_star_game.h"
#include "items/trap_contain_items.h"
#include "platform/anim/animator.h"
#include "platform/core/object_template.h"
#include "platform/core/read_context.h"
#include "platform/core/scene_builder.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/collider_2d.h"
#include "support/hero_world.h"

namespace hero_test {
namespace {

using Status = Enum::GameStatus;
using Stype = Enum::PlayerStype;

// A hero as the pickups see it: a body on the player layer carrying the six power-up
// components, its health channel wired to its hit points and its bullet channel to the roster.
const char* kHero = R"({
  "name": "Hero", "layer": "Player", "tag": "Hero Blue",
  "components": [
    {"type": "Rigidbody2D", "bodyType": "Kinematic", "gravityScale": 0},
    {"type": "BoxCollider2D", "size": [0.6, 1]},
    {"type": "FakeHero", "_hp": 100},
    {"type": "EffectiveItemsPlussHp", "_eventPlussHp": [{"method": "ChangeHp"}]},
    {"type": "EffectiveItemsEnergy"}, {"type": "EffectiveItemsMagnet"},
    {"type": "EffectiveItemsShield"}, {"type": "EffectiveItemsPower"},
    {"type": "EffectiveItemsBullet", "_eventItemsBullet": [{"target": "/PlayerManager", "method": "PlussBullet"}]}
  ]})";

// Something that is not a hero: a moving collider on the given layer.
std::string Mover(const std::string& layer) {
  // Kinematic without gravity, so the body stays where the test puts it. It carries a collider but
  // no hero component, which makes it the counterpart of kHero in tests about who may collect.
  return R"({"name": "Mover", "layer": ")" + layer + R"(", "components": [
    {"type": "Rigidbody2D", "bodyType": "Kinematic", "gravityScale": 0},
    {"type": "BoxCollider2D", "size": [0.6, 1]}]})";
}

// A shipped template with one field of its main component set.
std::string Placed(const std::string& prefab, const std::string& type, const std::string& fields) {
  // `type` serves as both the object's name and the component to override, and `fields` is pasted
  // in as raw JSON members without braces. "_goldPluss": 5 for ItemsGold ends as {"type":
  // "ItemsGold", "_goldPluss": 5}. `fields` must not be empty, since the comma before it would
  // then be followed by a closing brace.
  return R"({"name": ")" + type + R"(", "prefab": "prefabs/)" + prefab + R"(", "components": [{"type": ")" + type +
         R"(", )" + fields + "}]}";
}

// Fixture with a roster of three fake heroes and a fourth, separate hero that the tests move by
// hand. That hero waits at (-20, 0), far from the pickups placed from x = 2 on, and is set onto
// them to start a contact.
class PickupTest : public HeroWorldTest {
 protected:
  // FakeHero has to be registered before kHero is spawned, because the JSON names it as a
  // component type. The roster also comes first, as the hero's bullet channel targets
  // /PlayerManager.
  PickupTest() {
    world->types().Add<FakeHero>();
    roster = &Roster({0, 0}, red, blue, green);
    roster->ResetAllHero();
    hero = &Spawn(kHero, {-20, 0});
    fakeHero = hero->GetComponent<FakeHero>();
    Frames(1);
  }

  // Turns the JSON text into a template and instantiates it at `at`. The position is an argument
  // rather than part of the text, so the same text can be spawned in several places, as the stars
  // are.
  engine::GameObject& Spawn(const std::string& json, engine::Vec2 at) {
    auto data = std::make_shared<const engine::Json>(engine::Json::parse(json));
    engine::GameObject* made = world->Instantiate(engine::ObjectTemplate::FromFile("test.json", data), at, 0);
    EXPECT_NE(made, nullptr) << json;
    return *made;
  }
  // Puts `who` at `at` and lets the contacts of two physics steps happen.
  void Touch(engine::GameObject& who, engine::Vec2 at) {
    // The object jumps to the new place instead of travelling there, so whatever lies between is
    // not met. Pickups react to the start of a contact, which is why the tests move the hero away
    // before touching the same spot again.
    who.transform().SetPosition(at);
    Frames(2);
  }
  // Goes through Touch, so the frames that deliver the ending contacts run too. The pillar's count
  // depends on them, and so does a later touch at the same place.
  void Leave(engine::GameObject& who) { Touch(who, {-20, 0}); }
  // Writes the component out as a dump and returns it as JSON, so tests can read fields by their
  // level-data names without needing an accessor.
  static engine::Json Fields(const engine::Component& c) {
    engine::WriteContext ctx(engine::WriteContext::Mode::Dump);
    return engine::WriteComponent(c, ctx);
  }
  template <class T>
  engine::Json FieldsOf(const engine::GameObject& o) const {
    const T* c = o.GetComponent<T>();
    EXPECT_NE(c, nullptr);
    return c ? Fields(*c) : engine::Json::object();
  }
  // The stock lives in the GameContain singleton, so the tests compare with an amount read
  // beforehand instead of assuming a starting value.
  static int Gold() { return GameContain::Instance->GetGold(); }
  static int Bullets() { return GameContain::Instance->GetBullet(); }

  PlayerManager* roster = nullptr;
  // The roster's own heroes, handed to Roster() in the constructor. They are the ones that die and
  // come back in the life tests, not the one that touches pickups.
  FakeHero *red = nullptr, *blue = nullptr, *green = nullptr;
  // The hero the tests move onto things. Its hit points are reached through fakeHero, the
  // component on the same object.
  engine::GameObject* hero = nullptr;
  FakeHero* fakeHero = nullptr;
};

// ---- the kinds and their effects ------------------------------------------------------------

TEST_F(PickupTest, EveryClassDescribesItsFieldsByTheirLevelDataNames) {
  struct Case {
    const char* type;
    std::vector<const char*> fields;
  };
  // ItemsGold lists _localEntry again although ItemsBase has it, which checks that an inherited
  // field is also found through the derived type.
  const Case cases[] = {
      {"ItemsBase", {"_localEntry"}},
      {"ItemsGold", {"_localEntry", "_goldPluss", "_eventCollision"}},
      {"ItemsBullet", {"_bulletPluss", "_eventCollision"}},
      {"ItemsHp", {"hpPluss", "_eventCollision"}},
      {"ItemsEnergy", {"_timeEffect", "_eventCollision"}},
      {"ItemsMagnet", {"_timeEffect", "_eventCollision"}},
      {"ItemsShield", {"_timeEffect", "_eventCollision"}},
      {"ItemsPower", {"_timeEffect", "_eventCollision"}},
      {"ItemsLife", {"_life", "_eventCollision"}},
      {"ItemsStarGame", {"_eventCollision", "_collider"}},
      {"ItemsPillarHealing", {"_healingPerSecond", "_listObjEffective", "_isEffect"}},
      {"TrapContainItems",
       {"_itemsContain", "tfPointItemsAppear", "_eventBreak", "_objItems", "collider", "_animator",
        "_paramestorBreak"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    const engine::TypeInfo* type = world->types().Find(c.type);
    // A missing type ends the test here, because the field lookups below go through this pointer.
    ASSERT_NE(type, nullptr);
    for (const char* field : c.fields) EXPECT_NE(type->FindField(field), nullptr) << field;
  }
  // Methods are looked up by text as well, the way an event channel in kHero names "ChangeHp" as
  // its target method.
  for (const char* method : {"ResetObject", "ShowObject", "HideObject"}) {
    EXPECT_NE(world->types().Find("ItemsGold")->FindMethod(method), nullptr) << method;
  }
  for (const char* method :
       {"ResetObject", "HideObject", "ShowCollider", "HideCollider", "AnimationBreak", "ObjectBreak"}) {
    EXPECT_NE(world->types().Find("TrapContainItems")->FindMethod(method), nullptr) << method;
  }
}

TEST_F(PickupTest, GoldAddsItsValueToTheWalletAndTellsTheListeners) {
  engine::GameObject& gold = Spawn(Placed("items_gold.json", "ItemsGold", R"("_goldPluss": 5)"), {2, 0});
  std::vector<int> heard;
  auto* listener = Object("Listener", {0, 0}).AddComponent<FakePad>();
  // Registering calls the listener at once with the current amount, which is why `heard` starts
  // with `before`. From a wallet of 100 the list would be 100, 105.
  GameContain::Instance->AddEventGold(*listener, [&heard](int32_t g) { heard.push_back(g); });
  const int before = Gold();
  Touch(*hero, {2, 0});
  EXPECT_EQ(Gold(), before + 5);
  EXPECT_EQ(heard, (std::vector<int>{before, before + 5}));
  EXPECT_FALSE(gold.activeSelf());
  EXPECT_EQ(Fired("_eventCollision"), 1);
}

TEST_F(PickupTest, BulletsGoThroughTheHerosBulletChannelIntoTheSharedStock) {
  engine::GameObject& crate = Spawn(Placed("items_bullet.json", "ItemsBullet", R"("_bulletPluss": 7)"), {2, 0});
  const int before = Bullets();
  // The crate does not reach the stock directly: the hero's EffectiveItemsBullet fires
  // _eventItemsBullet, which kHero wires to PlussBullet on /PlayerManager. Without that wiring the
  // count would not rise.
  Touch(*hero, {2, 0});
  EXPECT_EQ(Bullets(), before + 7);
  EXPECT_EQ(Fired("_eventItemsBullet"), 1);
  EXPECT_FALSE(crate.activeSelf());
}

TEST_F(PickupTest, HealthHealsAtOnceUpToTheMaximum) {
  struct Case {
    float hpBefore;
    int hpPluss;
    float hpAfter;
  };
  // 40 + 25 stays below the maximum and gives 65. 90 + 25 would be 115 and is cut to the maximum
  // of 100.
  const Case cases[] = {{40, 25, 65}, {90, 25, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hpBefore);
    fakeHero->SetHpCurrent(c.hpBefore);
    engine::GameObject& heart =
        Spawn(Placed("items_hp.json", "ItemsHp", "\"hpPluss\": " + std::to_string(c.hpPluss)), {2, 0});
    Touch(*hero, {2, 0});
    EXPECT_FLOAT_EQ(fakeHero->GetDataHp().hpCurrent, c.hpAfter);
    EXPECT_FALSE(heart.activeSelf());
    // The next heart appears at the same spot, so the hero has to be gone by then for its contact
    // to start after the new hit points are set.
    Leave(*hero);
  }
}

// One row of the parameterized test: the pickup's prefab and component, and the power-up component
// on the hero that it starts.
struct TimedCase {
  const char* prefab;
  const char* item;
  const char* effective;
  const char* word;  // the kind's word in the power-up's field names
};

// Joins the pickup fixture with a test parameter, so one test body runs for each of the four timed
// power-ups listed below.
class TimedPickupTest : public PickupTest, public ::testing::WithParamInterface<TimedCase> {
 protected:
  // The power-up's class is known here only as a string, so the hero's components are searched by
  // runtime type. IsA also accepts a class derived from the named one.
  const engine::Component* Effective() const {
    const engine::TypeInfo* type = world->types().Find(GetParam().effective);
    for (const auto& c : hero->components()) {
      if (type && c->Type().IsA(*type)) return c.get();
    }
    ADD_FAILURE() << "no " << GetParam().effective << " on the hero";
    return nullptr;
  }
  // Makes a new dump at each call, so a value read after a touch is the current one and not a copy
  // from before.
  engine::Json Power() const { return Fields(*Effective()); }
  // Builds the power-up's own field or event name: "_isEffect" with the word "Energy" becomes
  // "_isEffectEnergy".
  std::string Field(const char* what) const { return std::string(what) + GetParam().word; }
};

TEST_P(TimedPickupTest, StartsThePowerUpWithItsTimeAndASecondOneLengthensIt) {
  const TimedCase& c = GetParam();
  engine::GameObject& first = Spawn(Placed(c.prefab, c.item, R"("_timeEffect": 7.5)"), {2, 0});
  engine::GameObject& second = Spawn(Placed(c.prefab, c.item, R"("_timeEffect": 4)"), {4, 0});
  ASSERT_FALSE(Power()[Field("_isEffect")].get<bool>());
  Touch(*hero, {2, 0});
  EXPECT_FALSE(first.activeSelf());
  EXPECT_TRUE(Power()[Field("_isEffect")].get<bool>());
  // Still the full 7.5 after the frames of the touch, so this field holds the time granted and not
  // the time left. That makes the exact sum 7.5 + 4 = 11.5 below possible.
  EXPECT_FLOAT_EQ(Power()[Field("_timeEffect")].get<float>(), 7.5f);
  EXPECT_EQ(Fired(Field("_eventStart")), 1);
  Touch(*hero, {4, 0});
  EXPECT_FALSE(second.activeSelf());
  EXPECT_FLOAT_EQ(Power()[Field("_timeEffect")].get<float>(), 11.5f) << "the running time grows";
  EXPECT_EQ(Fired(Field("_eventStart")), 1) << "lengthening starts nothing";
  EXPECT_EQ(Fired("_eventCollision"), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TimedPickupTest,
    ::testing::Values(TimedCase{"items_energy.json", "ItemsEnergy", "EffectiveItemsEnergy", "Energy"},
                      TimedCase{"items_magnet.json", "ItemsMagnet", "EffectiveItemsMagnet", "Magnet"},
                      TimedCase{"items_shield.json", "ItemsShield", "EffectiveItemsShield", "Shield"},
                      TimedCase{"items_power.json", "ItemsPower", "EffectiveItemsPower", "Power"}),
    [](const auto& info) { return std::string(info.param.word); });

// ---- the life pickup ---------------------------------------------------------------------

TEST_F(PickupTest, LifeBringsBackTheFirstLostHeroWithFullHealth) {
  struct Case {
    std::vector<Stype> lost;
    Stype revived;
  };
  // Two rows list Green first, yet Blue or Red returns. The choice follows the roster's order of
  // heroes and not the order in which they were lost.
  const Case cases[] = {{{Stype::Red}, Stype::Red},
                        {{Stype::Green, Stype::Blue}, Stype::Blue},
                        {{Stype::Green, Stype::Red}, Stype::Red},
                        {{Stype::Green}, Stype::Green}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.revived));
    // Undoes the previous case, which may have left a hero dead: after the second one Green is
    // still lost.
    roster->ResetAllHero();
    for (Stype h : c.lost) {
      // Emptying the hit points first gives the later check its meaning, since full health can
      // then come only from the revival.
      roster->Hero(h)->GetComponent<FakeHero>()->SetHpCurrent(0);
      roster->HeroDie(h);
    }
    Run(1.1f);  // the roster's wait after a death
    // A pickup touched outside play is ignored, so a wrong status is reported here instead of
    // showing up as a life that was not taken.
    ASSERT_EQ(GameManager::gameStatus, Status::Playing);
    engine::GameObject& life = Spawn(Placed("items_life.json", "ItemsLife", R"("_life": 1)"), {2, 0});
    Touch(*hero, {2, 0});
    EXPECT_FALSE(life.activeSelf());
    EXPECT_TRUE(roster->CheckLifeHero(c.revived));
    EXPECT_FLOAT_EQ(roster->GetDataHpHero(c.revived).hpCurrent, roster->GetDataHpHero(c.revived).hpMax);
    for (Stype h : c.lost) {
      if (h != c.revived) {
        EXPECT_FALSE(roster->CheckLifeHero(h)) << "only one hero comes back";
      }
    }
    Leave(*hero);
  }
  // One event per case, counted over the whole test.
  EXPECT_EQ(Fired("_eventCollision"), 4);
}

TEST_F(PickupTest, LifeStaysInTheLevelWhileNoHeroIsLost) {
  engine::GameObject& life = Spawn(Placed("items_life.json", "ItemsLife", R"("_life": 1)"), {2, 0});
  // With no hero to bring back the pickup refuses the contact entirely: it stays visible and fires
  // no event.
  Touch(*hero, {2, 0});
  EXPECT_TRUE(life.activeSelf());
  EXPECT_EQ(Fired("_eventCollision"), 0);
  // The hero steps off before the loss so that the next touch is a new contact. Standing on the
  // pickup would start none.
  Leave(*hero);
  roster->HeroDie(Stype::Blue);
  Run(1.1f);
  Touch(*hero, {2, 0});
  EXPECT_FALSE(life.activeSelf()) << "taken once a hero is lost";
  EXPECT_TRUE(roster->CheckLifeHero(Stype::Blue));
}

TEST_F(PickupTest, TakingAPickupOrAStarLeavesASparkleWhereItWas) {
  // The sparkles come from this pool, so it has to be in the world before the first pickup is
  // taken.
  Spawn(R"({"name": "PoolEffectGameSystem", "prefab": "prefabs/pool_effect_game_system.json"})", {0, 0});
  Spawn(Placed("items_gold.json", "ItemsGold", R"("_goldPluss": 5)"), {2, 0});
  Spawn(R"({"name": "Star", "prefab": "prefabs/items_star.json"})", {5, 0});
  Frames(1);
  // Collects the positions of active objects whose name begins with "EffectSparkle"; rfind with
  // position 0 is a prefix test. Inactive objects are left out, so an unused effect does not
  // count.
  auto sparkles = [this] {
    std::vector<engine::Vec2> at;
    world->ForEachObject([&at](engine::GameObject& o) {
      if (o.activeInHierarchy() && o.name().rfind("EffectSparkle", 0) == 0) at.push_back(o.transform().position());
    });
    return at;
  };
  ASSERT_TRUE(sparkles().empty());
  Touch(*hero, {2, 0});
  EXPECT_EQ(sparkles(), (std::vector<engine::Vec2>{{2, 0}}));
  Touch(*hero, {5, 0});
  // The first sparkle is still active when the second appears, hence two.
  EXPECT_EQ(sparkles().size(), 2u);
}

// ---- who collects, and when ------------------------------------------------------------

TEST_F(PickupTest, OnlyAHeroCollects) {
  engine::GameObject& gold = Spawn(Placed("items_gold.json", "ItemsGold", R"("_goldPluss": 5)"), {2, 0});
  const int before = Gold();
  // "Player" is in the list on purpose: a collider on the hero layer without the hero's components
  // must not collect a coin either.
  for (const char* layer : {"Enemy", "Bullet Player", "Default", "Player"}) {
    SCOPED_TRACE(layer);
    engine::GameObject& other = Spawn(Mover(layer), {-10, 0});
    Touch(other, {2, 0});
    EXPECT_TRUE(gold.activeSelf());
    // Takes the mover off the coin before the next one arrives.
    other.SetActive(false);
  }
  EXPECT_EQ(Gold(), before);
  // The same coin is then taken by a real hero, which shows that it was collectable all along and
  // that the refusals above came from who touched it.
  Touch(*hero, {2, 0});
  EXPECT_EQ(Gold(), before + 5);
}

TEST_F(PickupTest, TwoHeroesTouchingAtOnceCollectOnce) {
  engine::GameObject& gold = Spawn(Placed("items_gold.json", "ItemsGold", R"("_goldPluss": 5)"), {2, 0});
  engine::GameObject& second = Spawn(kHero, {-20, 3});
  const int before = Gold();
  // Both heroes are placed before a frame runs, so their contacts begin in the same step. Calling
  // Touch for each would let the first collect the coin before the second arrived.
  hero->transform().SetPosition({2, 0});
  second.transform().SetPosition({2, 0.2f});
  Frames(2);
  EXPECT_EQ(Gold(), before + 5);
  EXPECT_FALSE(gold.activeSelf());
  EXPECT_EQ(Fired("_eventCollision"), 1);
}

TEST_F(PickupTest, OutsidePlayAContactIsIgnoredUntilTheHeroTouchesAgain) {
  for (Status status : {Status::Pause, Status::Result, Status::MenuLevel}) {
    SCOPED_TRACE(static_cast<int>(status));
    engine::GameObject& gold = Spawn(Placed("items_gold.json", "ItemsGold", R"("_goldPluss": 5)"), {2, 0});
    const int before = Gold();
    // The status changes before the touch so that the contact begins outside play. After the
    // return to Playing it merely continues, and a continuing contact collects nothing.
    GameManager::ChangeStatusGame(status);
    Touch(*hero, {2, 0});
    GameManager::ChangeStatusGame(Status::Playing);
    Frames(3);
    EXPECT_TRUE(gold.activeSelf()) << "standing on it does not collect it later";
    EXPECT_EQ(Gold(), before);
    Leave(*hero);
    Touch(*hero, {2, 0});
    EXPECT_FALSE(gold.activeSelf());
    EXPECT_EQ(Gold(), before + 5);
    Leave(*hero);
  }
}

TEST_F(PickupTest, ResetShowsACollectedPickupAgainWhereItWasPlaced) {
  engine::GameObject& gold = Spawn(Placed("items_gold.json", "ItemsGold", R"("_goldPluss": 5)"), {2, 0});
  // Lets the coin live through a frame at (2, 0) before it is moved, so that its entry place is
  // the spawn point and not (3, 0).
  Frames(1);
  gold.transform().SetPosition({3, 0});  // pulled by a magnet
  Touch(*hero, {3, 0});
  ASSERT_FALSE(gold.activeSelf());
  // The hero leaves before the reset, so the coin does not reappear under it and the last touch is
  // a fresh contact.
  Leave(*hero);
  gold.GetComponent<ItemsGold>()->ResetObject();
  EXPECT_TRUE(gold.activeSelf());
  EXPECT_EQ(gold.transform().position(), (engine::Vec2{2, 0}));
  const int before = Gold();
  Touch(*hero, {2, 0});
  EXPECT_EQ(Gold(), before + 5) << "collected again";
}

// ---- stars ----------------------------------------------------------------------------

TEST_F(PickupTest, StarsCountTowardsTheLevelsResultOnEitherHeroLayer) {
  auto* flow = Object("GameLevelManager", {0, 0}).AddComponent<GameLevelManager>();
  Run(1.2f);  // the level's start wait, after which play begins and the count is 0
  ASSERT_EQ(GameManager::gameStatus, Status::Playing);
  struct Case {
    const char* layer;
    bool counted;
  };
  // The movers have no hero components, yet two of them count: a star goes by layer alone, unlike
  // the coin in OnlyAHeroCollects.
  const Case cases[] = {{"Player", true}, {"Ignore Player", true}, {"Enemy", false}, {"Default", false}};
  int expected = 0;
  float x = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layer);
    engine::GameObject& star = Spawn(R"({"name": "Star", "prefab": "prefabs/items_star.json"})", {x, 0});
    engine::GameObject& other = Spawn(Mover(c.layer), {-10, 0});
    Touch(other, {x, 0});
    // The expected count runs 1, 2, 2, 2 over the four rows.
    expected += c.counted ? 1 : 0;
    EXPECT_EQ(star.activeSelf(), !c.counted);
    EXPECT_EQ(flow->numberStarCurrent(), expected);
    other.SetActive(false);
    // Each star gets its own place, because the ones refused by "Enemy" and "Default" stay in the
    // level.
    x += 2;
  }
  EXPECT_EQ(Fired("_eventCollision"), 2);
}

TEST_F(PickupTest, AStarTouchedOutsidePlayStays) {
  auto* flow = Object("GameLevelManager", {0, 0}).AddComponent<GameLevelManager>();
  Run(1.2f);
  engine::GameObject& star = Spawn(R"({"name": "Star", "prefab": "prefabs/items_star.json"})", {2, 0});
  // Paused only after the level flow has begun play, so the count of 0 below means the star was
  // refused and not that the level had yet to start.
  GameManager::ChangeStatusGame(Status::Pause);
  Touch(*hero, {2, 0});
  EXPECT_TRUE(star.activeSelf());
  EXPECT_EQ(flow->numberStarCurrent(), 0);
}

// ---- the healing pillar ----------------------------------------------------------------

class PillarTest : public PickupTest {
 protected:
  // Without fields the prefab's own rate applies. That case needs its own JSON because Placed
  // cannot take an empty field list.
  ItemsPillarHealing& Pillar(const std::string& fields = "") {
    engine::GameObject& o = Spawn(fields.empty() ? R"({"name": "Pillar", "prefab": "prefabs/pillar_healing.json"})"
                                                 : Placed("pillar_healing.json", "ItemsPillarHealing", fields),
                                  {2, 0});
    Frames(1);
    return *o.GetComponent<ItemsPillarHealing>();
  }
  float Hp() const { return fakeHero->GetDataHp().hpCurrent; }
};

TEST_F(PillarTest, HealsEachHeroInsideASixtiethOfItsRateEveryStep) {
  struct Case {
    std::string fields;
    float perSecond;
  };
  // The empty row uses the prefab's rate of 3 per second and the other overrides it with 12.
  // Starting from 50, neither comes near the maximum of 100 within the second measured.
  const Case cases[] = {{"", 3}, {R"("_healingPerSecond": 12)", 12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.perSecond);
    ItemsPillarHealing& pillar = Pillar(c.fields);
    fakeHero->SetHpCurrent(50);
    Touch(*hero, {2, 0});
    // Read after the touch, as its frames may already have healed a little.
    const float entered = Hp();
    Run(1);
    // The tolerance is one step's healing plus rounding: 3 / 60 = 0.05 for the first case and 12 /
    // 60 = 0.2 for the second. One step more or less therefore passes.
    EXPECT_NEAR(Hp() - entered, c.perSecond, c.perSecond / 60.0f + 1e-3f);
    EXPECT_TRUE(pillar.isEffect());
    Leave(*hero);
    EXPECT_FALSE(pillar.isEffect());
    EXPECT_EQ(pillar.countInside(), 0u);
    const float left = Hp();
    Run(0.5f);
    EXPECT_FLOAT_EQ(Hp(), left) << "no healing outside";
    // The next pillar stands in the same place. Left active, this one would add its 3 per second
    // to the other's 12.
    pillar.gameObject().SetActive(false);
  }
}

TEST_F(PillarTest, AHeroWithTwoCollidersInsideIsListedTwiceAndHealsTwice) {
  // A smaller box at the same hero, so both colliders are inside the pillar and each makes its own
  // contact.
  hero->AddComponent<engine::BoxCollider2D>()->SetSize({0.4f, 0.4f});
  ItemsPillarHealing& pillar = Pillar();
  fakeHero->SetHpCurrent(50);
  Touch(*hero, {2, 0});
  EXPECT_EQ(pillar.countInside(), 2u);
  const float entered = Hp();
  Run(1);
  // Two entries at 3 per second give 6. One step is worth 2 * 0.05 = 0.1, which the tolerance just
  // covers.
  EXPECT_NEAR(Hp() - entered, 6, 0.11f);
  Leave(*hero);
  EXPECT_EQ(pillar.countInside(), 0u) << "one entry leaves per ending contact";
}

TEST_F(PillarTest, HeroesThatLeaveTheLevelDropOffTheListAndPauseStopsTheHealing) {
  ItemsPillarHealing& pillar = Pillar();
  fakeHero->SetHpCurrent(50);
  GameManager::ChangeStatusGame(Status::Pause);
  Touch(*hero, {2, 0});
  EXPECT_EQ(pillar.countInside(), 1u) << "entering counts in any status";
  Run(0.5f);
  EXPECT_FLOAT_EQ(Hp(), 50) << "no healing outside play";
  GameManager::ChangeStatusGame(Status::Playing);
  Run(0.5f);
  // Half a second at 3 per second gives about 51.5; the lower bound leaves room for a few steps.
  EXPECT_GT(Hp(), 51.3f);
  // The hero vanishes on the spot instead of walking out, and the list must still lose its entry
  // within a frame.
  hero->SetActive(false);  // switched out
  Frames(1);
  EXPECT_EQ(pillar.countInside(), 0u);
  EXPECT_FALSE(pillar.isEffect());
}

// ---- the item container ------------------------------------------------------------------

class ContainerTest : public PickupTest {
 protected:
  // The frame after spawning gives the container time to make its hidden pickup, which the tests
  // then reach through Released().
  ContainerTest() {
    box = &Spawn(Placed("trap_contain_items.json", "TrapContainItems",
                        R"("_itemsContain": {"template": "prefabs/items_gold.json"})"),
                 {2, 0});
    Frames(1);
    container = box->GetComponent<TrapContainItems>();
  }
  engine::GameObject* Released() const { return container->objItems(); }
  // A broken container stays in the level as an object and just has its collider disabled, so that
  // is what tells the two states apart.
  bool Broken() const { return !box->GetComponent<engine::Collider2D>()->enabled(); }
  bool BreakShown() const { return box->GetComponent<engine::Animator>()->GetBool("isBreak"); }

  engine::GameObject* box = nullptr;
  TrapContainItems* container = nullptr;
};

TEST_F(ContainerTest, HoldsAHiddenCopyOfItsPickupFromTheFirstFrame) {
  ASSERT_NE(Released(), nullptr);
  EXPECT_FALSE(Released()->activeSelf());
  EXPECT_NE(Released()->GetComponent<ItemsGold>(), nullptr);
  // The pickup is a sibling of the container and not a child, so switching the container off does
  // not hide what it released.
  EXPECT_EQ(Released()->parent(), box->parent());
}

TEST_F(ContainerTest, AHeroBulletBreaksItAndASecondBulletFliesThrough) {
  PropertyBulletHero p;
  p.speedMoveBullet = 6;
  p.timeExistBullet = 2;
  p.damageBullet = 10;
  auto& first =
      *Spawn(R"({"name": "Shot", "prefab": "prefabs/bullet_red.json"})", {-20, 5}).GetComponent<BulletHeroRed>();
  // The shot starts at (-1, 0) and not at its spawn point. At speed 6 it needs about half a second
  // to the container at x = 2, well within the second that follows.
  first.PlayBullet({-1, 0}, {1, 0}, p, false);
  Run(1);
  EXPECT_TRUE(Broken());
  EXPECT_TRUE(BreakShown());
  EXPECT_FALSE(first.gameObject().activeSelf()) << "it stopped at the container";
  ASSERT_NE(Released(), nullptr);
  EXPECT_TRUE(Released()->activeSelf());
  EXPECT_EQ(Released()->transform().position(), (engine::Vec2{2, 1})) << "at the appear point";
  EXPECT_EQ(Fired("_eventBreak"), 1);

  auto& second =
      *Spawn(R"({"name": "Shot", "prefab": "prefabs/bullet_red.json"})", {-20, 5}).GetComponent<BulletHeroRed>();
  second.PlayBullet({-1, 0}, {1, 0}, p, false);
  Run(1);
  // Unhindered, the bullet gets from -1 to about 5 in one second; stopped at the container it
  // would have stayed near 2.
  EXPECT_GT(second.transform().position().x, 3.5f) << "the broken container no longer stops bullets";
  EXPECT_EQ(Fired("_eventBreak"), 1);
}

TEST_F(ContainerTest, BreaksForAHeroPushOrAHeroBulletDuringPlayOnly) {
  engine::GameObject& notHero = Spawn(Mover("Player"), {-10, 0});
  struct Case {
    const char* what;
    std::function<void()> act;
    bool breaks;
  };
  // The source decides and not the strength: a push of 0 breaks the container, while trap damage
  // of 100 does not. Pausing holds back a bullet but not a hero's push.
  const std::vector<Case> cases = {
      {"bullet in play", [&] { container->TakeDamage(Enum::SourceDamage::BulletPlayer, nullptr, {}, 1, false); }, true},
      {"hero push", [&] { container->ForceHorizontal(hero, 0); }, true},
      {"hero push while paused",
       [&] {
         GameManager::ChangeStatusGame(Status::Pause);
         container->ForceHorizontal(hero, 5);
       },
       true},
      {"bullet while paused",
       [&] {
         GameManager::ChangeStatusGame(Status::Pause);
         container->TakeDamage(Enum::SourceDamage::BulletPlayer, nullptr, {}, 1, false);
       },
       false},
      {"power aura", [&] { container->TakeDamage(Enum::SourceDamage::Player, hero, {}, 1, false); }, false},
      {"trap", [&] { container->TakeDamage(Enum::SourceDamage::Trap, nullptr, {}, 100, true); }, false},
      {"push by a non-hero", [&] { container->ForceHorizontal(&notHero, 5); }, false},
      {"push by nothing", [&] { container->ForceHorizontal(nullptr, 5); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.act();
    // Comes after the action, so that the paused cases act while paused and the next case starts
    // in play.
    GameManager::ChangeStatusGame(Status::Playing);
    EXPECT_EQ(Broken(), c.breaks);
    EXPECT_EQ(Released()->activeSelf(), c.breaks);
    container->ResetObject();
    // ResetObject mends the container but leaves the released pickup alone. Hidden by hand here,
    // it cannot make a following case that should not break look broken.
    Released()->SetActive(false);
  }
}

TEST_F(ContainerTest, TheReleasedPickupIsCollectedAndResetMakesTheContainerWholeAgain) {
  container->ObjectBreak();
  Frames(1);
  const int before = Gold();
  Touch(*hero, {2, 1});
  // The fixture overrides no gold value, so the 5 is the one in the coin's prefab.
  EXPECT_EQ(Gold(), before + 5);
  EXPECT_FALSE(Released()->activeSelf());
  Leave(*hero);
  container->ForceHorizontal(hero, 0);
  EXPECT_FALSE(Released()->activeSelf()) << "a broken container releases nothing more";
  // Switched off as well as broken, so the reset has to bring back the object, its collider and
  // its animation together.
  box->SetActive(false);
  container->ResetObject();
  EXPECT_TRUE(box->activeSelf());
  EXPECT_FALSE(Broken());
  EXPECT_FALSE(BreakShown());
  EXPECT_FALSE(Released()->activeSelf()) << "the taken pickup is not brought back by the container";
}

}  // namespace
}  // namespace hero_test
