// The power-ups on the real hero templates in a tiny level: a shield carried across a switch
// with its remaining time, energy on each hero (and the blue hero's air jump), the magnet's
// pull, the power aura's damage per second, the health and life flashes, and the bullet
// channel reaching the shared stock.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/game_contain.h"
#include "core/game_interfaces.h"
#include "core/game_manager.h"
#include "heroes/character_hero_base.h"
#include "heroes/player_manager.h"
#include "items/effective_items_bullet.h"
#include "items/effective_items_energy.h"
#include "items/effective_items_magnet.h"
#include "items/effective_items_pluss_hp.h"
#include "items/effective_items_power.h"
#include "items/effective_items_shield.h"
#include "items/hero_effect_items_magnet.h"
#include "items/hero_effect_items_power.h"
#include "platform/anim/animation_system.h"
#include "platform/anim/animator.h"
#include "platform/core/codec.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/circle_collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "fake_target.h"
#include "support/hero_world.h"

namespace hero_test {

// A stand-in pickup, known to level data by the pickups' base class name; used when the
// game's own pickups are not registered.
class StandInPickup final : public engine::Component {
  HT_COMPONENT(StandInPickup, engine::Component)
};

// Written by hand because the registered name must differ from the class name: scenes and lookups
// ask for "ItemsBase". The information is built once, on the first call.
const engine::TypeInfo& StandInPickup::StaticType() {
  static const engine::TypeInfo info = engine::BuildTypeInfo<StandInPickup, engine::Component, true>("ItemsBase");
  return info;
}
void StandInPickup::Describe(engine::TypeBuilder<StandInPickup>&) {}

namespace {

using Stype = Enum::PlayerStype;
using Status = Enum::GameStatus;

// Runs the real hero templates with gravity, clips and a level start, so a power-up passes through
// the same switch and death steps as in play. Red is on screen when a test body begins.
class HeroPowerUpTest : public HeroWorldTest {
 protected:
  HeroPowerUpTest() {
    SetGravity({0, -9.8f});
    world->AddSystem(std::make_unique<engine::AnimationSystem>());
    world->types().Add<FakePad>();
    world->types().Add<FakeTarget>();
    // Added only when nothing holds the name yet, so that the game's own pickup base is used where
    // it is registered. It has to come before the load, like the other types.
    if (!world->types().Find("ItemsBase")) world->types().Add<StandInPickup>();
    world->LoadScenePathNow(std::string(HEROTRIO_TEST_DATA) + "/power_level.json");
    pad = world->FindObjectOfType<FakePad>(true);
    roster = PlayerManager::Instance;
    Run(1.6f);  // the level starts and red has appeared
  }
  // The cast and the pointer are unchecked, so a level start must have filled the roster first.
  CharacterHeroBase& Hero(Stype h) const { return *static_cast<CharacterHeroBase*>(roster->Hero(h)); }
  CharacterHeroBase& Current() const { return Hero(roster->stypeHeroCurrent()); }
  template <class T>
  T& Of(Stype h) const {
    // The hero's template must carry the component; a missing one would be a null dereference
    // here.
    return *Hero(h).gameObject().GetComponent<T>();
  }
  bool Shown(Stype h, const char* child) const {
    // Reads the child's own flag, not the hierarchy's, so the answer also holds for a hero that is
    // off screen and inactive.
    return Hero(h).gameObject().Find(child)->activeSelf();
  }
  // Presses the hero's button and waits for the switch to finish.
  void SwitchTo(Stype h) {
    if (h == Stype::Red) pad->heroRed();
    if (h == Stype::Blue) pad->heroBlue();
    if (h == Stype::Green) pad->heroGreen();
    // The limit of 120 frames, about two seconds, makes a switch that never finishes fail at the
    // next line instead of hanging the run.
    for (int i = 0; i < 120 && roster->stypeHeroCurrent() != h; ++i) Frames(1);
    // A fatal failure returns only from this helper, so the calling test still goes on with its
    // next line.
    ASSERT_EQ(roster->stypeHeroCurrent(), h);
    Run(0.6f);  // its appear clip
  }
  // Layer, trigger and a type derived from the pickup base are set here in code, so the magnet has
  // something to find that is not in the scene file.
  engine::GameObject& Pickup(engine::Vec2 at) {
    engine::GameObject& o = Object("Pickup", at);
    o.SetLayer(Layer("Items"));
    auto* c = o.AddComponent<engine::CircleCollider2D>();
    c->SetRadius(0.2f);
    c->SetIsTrigger(true);
    o.AddComponent(PickupType());
    return o;
  }
  // The stand-in, or any pickup kind of the game's own.
  const engine::TypeInfo& PickupType() const {
    const engine::TypeInfo* base = world->types().Find("ItemsBase");
    for (const engine::TypeInfo* t : world->types().All()) {
      // Types without a factory are passed over, since they could not be added to an object. The
      // first usable one is taken, whichever kind it is.
      if (t->factory && t->IsA(*base)) return *t;
    }
    return *base;
  }
  // A half-unit trigger box, so it reaches 0.25 to either side of the given point; tests leave
  // wider gaps than that to the aura's edge.
  FakeTarget& Target(engine::Vec2 at, const char* layer = "Enemy") {
    engine::GameObject& o = Object("Target", at);
    o.SetLayer(Layer(layer));
    auto* c = o.AddComponent<engine::BoxCollider2D>();
    c->SetSize({0.5f, 0.5f});
    c->SetIsTrigger(true);
    return *o.AddComponent<FakeTarget>();
  }

  PlayerManager* roster = nullptr;
};

TEST_F(HeroPowerUpTest, ShieldOfTenSecondsSwitchedAtThreeRunsSevenMoreOnTheNextHero) {
  ASSERT_EQ(roster->stypeHeroCurrent(), Stype::Red);
  Of<EffectiveItemsShield>(Stype::Red).ItemsShield(10);
  EXPECT_TRUE(Shown(Stype::Red, "EffectShield"));
  EXPECT_EQ(Hero(Stype::Red).gameObject().layer(), Layer("Ignore Player")) << "the shielded hero is untouchable";
  Run(3);
  pad->heroBlue();
  // Checked with no frame in between: the press itself reads the shield and resets it on red,
  // before blue is in.
  EXPECT_FALSE(Of<EffectiveItemsShield>(Stype::Red).isEffect()) << "read, then reset on the leaving hero";
  EXPECT_FALSE(Shown(Stype::Red, "EffectShield"));
  // SwitchTo is not used here, because it also runs 0.6 s of the appear clip, and the shield would
  // then show about 6.4 s instead of 7.
  for (int i = 0; i < 120 && roster->stypeHeroCurrent() != Stype::Blue; ++i) Frames(1);
  ASSERT_EQ(roster->stypeHeroCurrent(), Stype::Blue);

  auto& shield = Of<EffectiveItemsShield>(Stype::Blue);
  EXPECT_TRUE(shield.isEffect());
  // 10 - 3 = 7. The tolerance is about three frames, so the time spent in the disappear clip is
  // not taken from the shield.
  EXPECT_NEAR(shield.timeEffect(), 7, 0.05f);
  EXPECT_EQ(Fired("_eventStartShield"), 2) << "the new hero starts it with its own start event";
  EXPECT_EQ(Fired("_eventEndShield"), 1) << "the leaving hero's end, before the new hero came in";
  EXPECT_TRUE(Shown(Stype::Blue, "EffectShield"));
  EXPECT_EQ(Hero(Stype::Blue).gameObject().layer(), Layer("Ignore Player"));

  // 6.8 s is just short of the 7 s left, and 6.8 + 0.4 = 7.2 s is just past it.
  Run(6.8f);
  EXPECT_TRUE(shield.isEffect());
  Run(0.4f);
  EXPECT_FALSE(shield.isEffect());
  EXPECT_FALSE(Shown(Stype::Blue, "EffectShield"));
  // Ending the shield must also give the layer back, or the hero would stay untouchable.
  EXPECT_EQ(Hero(Stype::Blue).gameObject().layer(), Layer("Player"));

  SwitchTo(Stype::Red);
  EXPECT_FALSE(Of<EffectiveItemsShield>(Stype::Red).isEffect()) << "no stale clock on the hero switched back";
  EXPECT_EQ(Hero(Stype::Red).gameObject().layer(), Layer("Player"));
}

TEST_F(HeroPowerUpTest, EveryRunningPowerUpMovesAcrossASwitchButNotThroughADeath) {
  // 20 s outlasts the switch and the revival wait together, so whatever stops in this test was
  // stopped and did not simply run out.
  Of<EffectiveItemsEnergy>(Stype::Red).ItemsEnergy(20);
  Of<EffectiveItemsMagnet>(Stype::Red).ItemsMagnet(20);
  Of<EffectiveItemsPower>(Stype::Red).ItemsPower(20);
  Of<EffectiveItemsPlussHp>(Stype::Red).ItemsPlussHp(0.01f, 20);
  SwitchTo(Stype::Green);
  EXPECT_TRUE(Of<EffectiveItemsEnergy>(Stype::Green).isEffect());
  EXPECT_TRUE(Of<EffectiveItemsMagnet>(Stype::Green).isEffect());
  EXPECT_TRUE(Of<EffectiveItemsPower>(Stype::Green).isEffect());
  // One timed heal was started on red, and it arrives in green's first slot.
  EXPECT_TRUE(Of<EffectiveItemsPlussHp>(Stype::Green).slot(0)._isEffect);
  for (const char* child : {"EffectEnergy", "EffectMagnet", "EffectPower"}) {
    EXPECT_TRUE(Shown(Stype::Green, child)) << child;
    EXPECT_FALSE(Shown(Stype::Red, child)) << child;
  }
  EXPECT_FALSE(Of<EffectiveItemsPlussHp>(Stype::Red).slot(0)._isEffect);

  Current().ChangeHp(-1000);
  Run(1.1f);
  // Red or blue may come in, so the check below asks the current hero and not a fixed one.
  ASSERT_NE(roster->stypeHeroCurrent(), Stype::Green);
  EXPECT_FALSE(Of<EffectiveItemsEnergy>(roster->stypeHeroCurrent()).isEffect()) << "nothing through a death";
  EXPECT_FALSE(Of<EffectiveItemsEnergy>(Stype::Green).isEffect()) << "nor left running on the dead hero";
  EXPECT_FALSE(Of<EffectiveItemsMagnet>(Stype::Green).isEffect());
  EXPECT_FALSE(Of<EffectiveItemsPlussHp>(Stype::Green).slot(0)._isEffect);

  // A life bought back: the hero comes in with nothing stale, and a new shield works on it.
  roster->RevivalLifeHero(Stype::Green);
  SwitchTo(Stype::Green);
  Of<EffectiveItemsShield>(Stype::Green).ItemsShield(2);
  EXPECT_EQ(Hero(Stype::Green).gameObject().layer(), Layer("Ignore Player"));
  EXPECT_TRUE(Shown(Stype::Green, "EffectShield"));
}

struct EnergyCase {
  Stype hero;
  // The share added while energised: 0.25 turns a speed of 4 into 5. The same share applies to the
  // jump force.
  float rate;
};

class EnergyTest : public HeroPowerUpTest, public ::testing::WithParamInterface<EnergyCase> {};

TEST_P(EnergyTest, EnergisedHeroMovesFasterShowsItAndStopsAtTheEnd) {
  const EnergyCase& c = GetParam();
  // Red is already on screen after the fixture, so no switch is needed for it.
  if (c.hero != Stype::Red) SwitchTo(c.hero);
  CharacterHeroBase& hero = Current();
  // Both plain values are read before the energy starts, as they are the base for the raised
  // values and for the return at the end.
  float speed = hero.speedMoveCurrent();
  float jump = hero.forceJumpCurrent();
  Of<EffectiveItemsEnergy>(c.hero).ItemsEnergy(2);
  EXPECT_TRUE(hero.isEnergy());
  EXPECT_FLOAT_EQ(hero.ratePowerCharacter(), c.rate);
  EXPECT_FLOAT_EQ(hero.speedMoveCurrent(), speed * (1 + c.rate));
  EXPECT_FLOAT_EQ(hero.forceJumpCurrent(), jump * (1 + c.rate));
  // The animator holds the state as a number, so the clips must be switched back to 0 when the
  // energy ends.
  EXPECT_EQ(hero.GetComponent<engine::Animator>()->GetFloat("energy"), 1);
  EXPECT_TRUE(Shown(c.hero, "EffectEnergy"));
  // A tenth more than the 2 s given, to be past the end whatever the frame rounding.
  Run(2.1f);
  EXPECT_FALSE(hero.isEnergy());
  EXPECT_FLOAT_EQ(hero.speedMoveCurrent(), speed);
  EXPECT_EQ(hero.GetComponent<engine::Animator>()->GetFloat("energy"), 0);
  EXPECT_FALSE(Shown(c.hero, "EffectEnergy"));
}

INSTANTIATE_TEST_SUITE_P(Heroes, EnergyTest,
                         ::testing::Values(EnergyCase{Stype::Red, 0.25f}, EnergyCase{Stype::Blue, 0.25f},
                                           EnergyCase{Stype::Green, 0.5f}),
                         [](const ::testing::TestParamInfo<EnergyCase>& i) {
                           // Test names take the hero's name instead of an index, so a failure
                           // says which hero it was.
                           return std::string(engine::EnumName(i.param.hero));
                         });

// The parameter says whether blue is energised. The steps are the same in both runs, so only the
// energy can explain a different result.
class BlueAirJumpTest : public HeroPowerUpTest, public ::testing::WithParamInterface<bool> {};

TEST_P(BlueAirJumpTest, SecondJumpInTheAirOnlyWhileEnergised) {
  const bool energised = GetParam();
  SwitchTo(Stype::Blue);
  CharacterHeroBase& blue = Current();
  if (energised) Of<EffectiveItemsEnergy>(Stype::Blue).ItemsEnergy(10);
  pad->jump();
  auto* body = blue.GetComponent<engine::Rigidbody2D>();
  // Past the top of the first jump, falling.
  for (int i = 0; i < 120 && !(blue.playerStatus() == Enum::PlayerStatus::Fly && body->velocity().y < 0); ++i) {
    Frames(1);
  }
  ASSERT_EQ(blue.playerStatus(), Enum::PlayerStatus::Fly);
  ASSERT_LT(body->velocity().y, 0);
  pad->jump();
  // Sampled right after the press as well as in the 30 frames that follow, so an impulse is caught
  // whether it acts at once or in the next step.
  float highest = body->velocity().y;
  for (int i = 0; i < 30; ++i) {
    Frames(1);
    highest = std::max(highest, body->velocity().y);
  }
  if (energised) {
    EXPECT_GT(highest, 3) << "a second impulse in the air";
  } else {
    // Zero is allowed because landing ends the fall; anything above it would be a jump that plain
    // blue must not have.
    EXPECT_LE(highest, 0) << "falling until it lands";
  }
}

INSTANTIATE_TEST_SUITE_P(Energy, BlueAirJumpTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "Energised" : "Plain"; });

TEST_F(HeroPowerUpTest, MagnetPullsPickupsInsideItsAreaAtItsSpeed) {
  engine::Vec2 at = Current().transform().position();
  // One pickup 2 units to the right and one 4 units to the left, so that only the first lies
  // inside the area.
  engine::GameObject& near = Pickup(at + engine::Vec2{2, 0});
  engine::GameObject& far = Pickup(at + engine::Vec2{-4, 0});
  Of<EffectiveItemsMagnet>(Stype::Red).ItemsMagnet(10);
  auto& area = *Current().gameObject().Find("EffectMagnet")->GetComponent<HeroEffectItemsMagnet>();
  // Lets the physics report the contact, so that the area's list is filled before it is read.
  Frames(2);
  ASSERT_EQ(area.listItemsEffect().size(), 1u) << "only the pickup inside the area";
  // Read after those frames, because the pull may already have moved the pickup.
  float x0 = near.transform().position().x;
  Run(0.25f);
  // In 0.25 s at 4 units a second the pickup moves 1 unit. It lies to the right of the hero, so
  // moving closer makes its x smaller.
  EXPECT_NEAR(x0 - near.transform().position().x, 4 * 0.25f, 0.05f) << "4 units a second, towards the hero";
  EXPECT_NEAR(far.transform().position().x, at.x - 4, 1e-4f) << "outside the area: left alone";

  GameManager::ChangeStatusGame(Status::Pause);
  float x1 = near.transform().position().x;
  Run(0.25f);
  EXPECT_EQ(near.transform().position().x, x1) << "no pull outside play";
  GameManager::ChangeStatusGame(Status::Playing);

  // Taken out of the area by hand. If it stayed in the list it would go on being pulled, which the
  // last check would show.
  near.transform().SetPosition(at + engine::Vec2{6, 0});  // carried away
  Frames(2);
  EXPECT_TRUE(area.listItemsEffect().empty()) << "a pickup that left the area is no longer pulled";
  Run(0.25f);
  EXPECT_NEAR(near.transform().position().x, at.x + 6, 1e-4f);
}

TEST_F(HeroPowerUpTest, PowerAuraHurtsWhatIsInsideThirtyASecondButNeverAHero) {
  engine::Vec2 at = Current().transform().position();
  FakeTarget& inside = Target(at + engine::Vec2{1, 0});
  FakeTarget& outside = Target(at + engine::Vec2{3, 0});
  Of<EffectiveItemsPower>(Stype::Red).ItemsPower(10);
  // Read after the aura has started, so any damage to its own hero in the next second would show.
  float hp = Current().hpCurrent();
  Run(1);
  // 60 frames of 0.5 make 30. The tolerance of 1.01 allows two hits more or fewer at the edges of
  // the second.
  EXPECT_NEAR(inside.Total(), 30, 1.01f);
  ASSERT_FALSE(inside.hits.empty());
  // A reference into the list, good only until another hit is recorded, so it is not used after
  // the next Run.
  const FakeTarget::Hit& hit = inside.hits.back();
  EXPECT_EQ(hit.source, Enum::SourceDamage::Player);
  // The damage is reported as coming from the aura's own child object, not from the hero that
  // carries it.
  EXPECT_EQ(hit.by, Current().gameObject().Find("EffectPower"));
  EXPECT_FLOAT_EQ(hit.damage, 0.5f);
  EXPECT_FALSE(hit.isTimer);
  EXPECT_TRUE(outside.hits.empty());
  EXPECT_EQ(Current().hpCurrent(), hp) << "the hero's own aura spares it";

  GameManager::ChangeStatusGame(Status::Pause);
  size_t hits = inside.hits.size();
  Run(0.5f);
  EXPECT_EQ(inside.hits.size(), hits) << "no damage outside play";
  GameManager::ChangeStatusGame(Status::Playing);

  // Switching a target off may bring no ordinary exit from the area, and the aura must still
  // forget it by the next frame.
  inside.gameObject().SetActive(false);
  Frames(1);
  auto& aura = *Current().gameObject().Find("EffectPower")->GetComponent<HeroEffectItemsPower>();
  EXPECT_TRUE(aura.listObjEffective().empty()) << "a put-away target leaves the list";
}

TEST_F(HeroPowerUpTest, HealthPickupHealsAndFlashesForHalfASecond) {
  Current().ChangeHp(-50);
  Of<EffectiveItemsPlussHp>(Stype::Red).ItemsPlussHp(10, 0);
  // The hero had 50 left after the loss, and 50 + 10 = 60. A duration of 0 gives the whole heal at
  // once, without a frame.
  EXPECT_EQ(Current().hpCurrent(), 60);
  EXPECT_TRUE(Shown(Stype::Red, "EffectHp"));
  // 0.3 s lies inside the half second of the flash, and 0.6 s beyond it, while the heal state is
  // already over at the first check.
  Run(0.3f);
  EXPECT_FALSE(Of<EffectiveItemsPlussHp>(Stype::Red).isEffectPlussHp()) << "the heal state ended long ago";
  EXPECT_TRUE(Shown(Stype::Red, "EffectHp")) << "the flash stays its half second";
  Run(0.3f);
  EXPECT_FALSE(Shown(Stype::Red, "EffectHp"));
}

TEST_F(HeroPowerUpTest, TimedHealKeepsTheFlashWhileItRuns) {
  Current().ChangeHp(-50);
  Of<EffectiveItemsPlussHp>(Stype::Red).ItemsPlussHp(0.1f, 1.5f);
  // Well past the plain half second flash but before the 1.5 s are up, so the running heal is what
  // keeps it shown.
  Run(1.4f);
  EXPECT_TRUE(Shown(Stype::Red, "EffectHp"));
  Run(0.3f);
  EXPECT_FALSE(Shown(Stype::Red, "EffectHp"));
  // The 0.1 is added per frame: about 92 frames give 9.2, so roughly 59.2. The tolerance of 0.3 is
  // worth three frames.
  EXPECT_NEAR(Current().hpCurrent(), 50 + 0.1f * 92, 0.3f);
}

TEST_F(HeroPowerUpTest, LifeGivenBackFlashesTheHeroOnScreen) {
  Hero(Stype::Blue).ChangeHp(0);  // blue is off screen
  roster->HeroDie(Stype::Blue);
  // Longer than the revival wait, so it also shows that a death off screen brings in no other
  // hero.
  Run(1.1f);
  ASSERT_EQ(roster->stypeHeroCurrent(), Stype::Red) << "red still on screen";
  EXPECT_FALSE(Shown(Stype::Red, "EffectLife"));
  roster->RevivalLifeHero(Stype::Blue);
  // Blue gets the life, but the flash belongs to red, the hero the player can see.
  EXPECT_TRUE(Shown(Stype::Red, "EffectLife"));
  Run(0.6f);
  EXPECT_FALSE(Shown(Stype::Red, "EffectLife"));
}

TEST_F(HeroPowerUpTest, BulletChannelAddsToTheSharedStock) {
  // Compared with the stock before the call, so the test does not depend on what the level starts
  // with.
  int before = GameContain::Instance->GetBullet();
  Of<EffectiveItemsBullet>(Stype::Red).ItemsBullet(12);
  EXPECT_EQ(GameContain::Instance->GetBullet(), before + 12);
}

TEST_F(HeroPowerUpTest, DisplaysWaitHiddenUntilAPowerUpStarts) {
  for (Stype h : {Stype::Red, Stype::Blue, Stype::Green}) {
    // Covers the two heroes off screen as well, because Shown reads the child's own flag. A
    // display left on there would appear as soon as its hero came in.
    for (const char* child : {"EffectEnergy", "EffectShield", "EffectHp", "EffectLife", "EffectMagnet", "EffectPower"}) {
      EXPECT_FALSE(Shown(h, child)) << engine::EnumName(h) << " " << child;
    }
  }
}

}  // namespace
}  // namespace hero_test
