// The power-up components on their own: the four clocks (lengthening, gating, the carried
// record, reset), the health channel's five slots and its heal state, and the bullet channel.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/game_contain.h"
#include "core/game_manager.h"
#include "items/effective_items_bullet.h"
#include "items/effective_items_energy.h"
#include "items/effective_items_magnet.h"
#include "items/effective_items_pluss_hp.h"
#include "items/effective_items_power.h"
#include "items/effective_items_shield.h"
#include "support/hero_world.h"

namespace hero_test {
namespace {

using Status = Enum::GameStatus;

// Puts each power-up component on one hero loaded from a small scene. The tests call the
// components directly, advance the world with Run or Frames, and judge the result by component
// state and by how often an event name fired.
class PowerUpTest : public HeroWorldTest {
 protected:
  PowerUpTest() {
    // FakeHero is registered before the scene loads, because the lookup two lines below expects
    // the loader to have created one.
    world->types().Add<FakeHero>();
    world->LoadScenePathNow(std::string(HEROTRIO_TEST_DATA) + "/power_ups.json");
    hero = world->FindObject("/Hero")->GetComponent<FakeHero>();
    Frames(1);
    // Drops whatever was raised by loading and by the first frame, so that every Fired count in a
    // test starts from zero.
    firedEvents.clear();
  }
  // Dereferences without a check: the scene's hero must carry T.
  template <class T>
  T& Get() const {
    return *hero->gameObject().GetComponent<T>();
  }

  FakeHero* hero = nullptr;
};

// ---- the four clocks ---------------------------------------------------------------------

struct TimedCase {
  // Also builds the event names, so "Shield" gives _eventStartShield, and it becomes the test's
  // name suffix.
  const char* kind;  // the word in every name
  bool clockAlways;  // runs down outside play too
  std::function<EffectiveItemsTimed&(const engine::GameObject&)> component;
  std::function<void(EffectiveItemsTimed&, float)> grant;
  std::string Start() const { return std::string("_eventStart") + kind; }
  std::string Stay() const { return std::string("_eventStay") + kind; }
  std::string End() const { return std::string("_eventEnd") + kind; }
};

// Ties one concrete component to the shared tests. The lookup returns it as the base clock and the
// grant casts it back to T, which holds only because both come from the same T; a case must never
// be given another kind's component.
template <class T>
TimedCase Kind(const char* kind, bool always, void (T::*grant)(float)) {
  return {kind, always, [](const engine::GameObject& o) -> EffectiveItemsTimed& { return *o.GetComponent<T>(); },
          [grant](EffectiveItemsTimed& c, float t) { (static_cast<T&>(c).*grant)(t); }};
}

class TimedPowerUpTest : public PowerUpTest, public ::testing::WithParamInterface<TimedCase> {
 protected:
  EffectiveItemsTimed& Clock() const { return GetParam().component(hero->gameObject()); }
  void Grant(float t) { GetParam().grant(Clock(), t); }
};

// A second grant adds to the length and leaves the elapsed time alone: 10 s, 4 s run, then 5 more
// gives a length of 15 with the clock at 4. Running 10.9 s reaches 14.9 and 0.2 s more reaches
// 15.1, so the two checks bracket the end.
TEST_P(TimedPowerUpTest, GrantWhileRunningLengthensWithoutASecondStart) {
  const TimedCase& c = GetParam();
  Grant(10);
  EXPECT_TRUE(Clock().isEffect());
  EXPECT_EQ(Fired(c.Start()), 1);
  Run(4);
  Grant(5);
  EXPECT_EQ(Fired(c.Start()), 1) << "lengthened, not restarted";
  EXPECT_EQ(Clock().timeEffect(), 15);
  EXPECT_NEAR(Clock().timeEffectCurrent(), 4, 1e-3f) << "the clock goes on from where it was";
  Run(10.9f);
  EXPECT_TRUE(Clock().isEffect()) << "still running 14.9 s after the first grant";
  EXPECT_EQ(Fired(c.End()), 0);
  Run(0.2f);
  EXPECT_FALSE(Clock().isEffect()) << "over 15 s after the first grant";
  EXPECT_EQ(Fired(c.End()), 1);
  EXPECT_EQ(Fired(c.Start()), 1);
  // At 60 physics steps a second, 15 s make about 901 stays; the margin of 2 absorbs rounding at
  // either end.
  EXPECT_NEAR(Fired(c.Stay()), 15 * 60 + 1, 2) << "one stay a physics step while running";
  EXPECT_EQ(Clock().timeEffectCurrent(), 0);
  Run(1);
  EXPECT_EQ(Fired(c.End()), 1) << "ends once";
}

// Three statuses of 1 s each outlast the 2 s grant, so a clock that ignores the status must have
// ended by then, while a gated one has not moved from 0 and has sent no stay event.
TEST_P(TimedPowerUpTest, OnlyTheMagnetRunsDownOutsidePlay) {
  const TimedCase& c = GetParam();
  Grant(2);
  for (Status s : {Status::Pause, Status::Result, Status::Storyline}) {
    GameManager::ChangeStatusGame(s);
    Run(1);
  }
  EXPECT_EQ(Clock().isEffect(), !c.clockAlways);
  EXPECT_EQ(Fired(c.End()), c.clockAlways ? 1 : 0);
  if (!c.clockAlways) {
    EXPECT_EQ(Clock().timeEffectCurrent(), 0) << "waits for play";
    EXPECT_EQ(Fired(c.Stay()), 0);
  }
}

// The record stores what is left, not length and elapsed time: 10 s less 3 s run gives 7. Resuming
// makes that 7 the new full length with the clock back at 0. The 0.02 margin covers one step of
// 1/60 s.
TEST_P(TimedPowerUpTest, RecordCarriesTheRemainingTimeAndResumesWithItsOwnStart) {
  const TimedCase& c = GetParam();
  Grant(10);
  Run(3);
  // Taken before the reset, which ends the run the record describes.
  EffectiveItemsTimed::Data d = Clock().data();
  EXPECT_TRUE(d._isEffect);
  EXPECT_NEAR(d._timeEffect, 7, 0.02f);

  Clock().ResetEffectItems();
  EXPECT_FALSE(Clock().isEffect());
  EXPECT_EQ(Fired(c.End()), 1) << "a reset while running announces the end";
  Clock().ResetEffectItems();
  EXPECT_EQ(Fired(c.End()), 1) << "an idle reset announces nothing";

  Clock().SetData({false, 5});
  EXPECT_FALSE(Clock().isEffect()) << "a record of nothing running starts nothing";
  Clock().SetData(d);
  EXPECT_TRUE(Clock().isEffect());
  EXPECT_EQ(Fired(c.Start()), 2);
  EXPECT_NEAR(Clock().timeEffect(), 7, 0.02f);
  EXPECT_EQ(Clock().timeEffectCurrent(), 0);
}

// Same hand-over through the type-erased std::any: 4 s less 1 s run resumes as 3 s. An any without
// a value must be accepted and ignored.
TEST_P(TimedPowerUpTest, CarriedCopyOutlivesTheResetOfItsComponent) {
  Grant(4);
  Run(1);
  std::any carried = Clock().GetCarriedData();
  Clock().ResetCarried();
  EXPECT_FALSE(Clock().isEffect());
  Clock().SetCarriedData(std::any{});
  EXPECT_FALSE(Clock().isEffect()) << "an empty record resumes nothing";
  Clock().SetCarriedData(carried);
  EXPECT_TRUE(Clock().isEffect());
  EXPECT_NEAR(Clock().timeEffect(), 3, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(Kinds, TimedPowerUpTest,
                         ::testing::Values(Kind("Energy", false, &EffectiveItemsEnergy::ItemsEnergy),
                                           Kind("Magnet", true, &EffectiveItemsMagnet::ItemsMagnet),
                                           Kind("Shield", false, &EffectiveItemsShield::ItemsShield),
                                           Kind("Power", false, &EffectiveItemsPower::ItemsPower)),
                         [](const ::testing::TestParamInfo<TimedCase>& i) { return std::string(i.param.kind); });

// ---- the health channel ------------------------------------------------------------------

struct Heal {
  float hp;
  // Zero means a single heal that occupies no slot.
  float time;
};

struct HealCase {
  const char* name;
  std::vector<Heal> heals;
  int running;       // slots running after the heals
  float hpAtOnce;    // hit points right after the heals, from 10
  float hpNextStep;  // and after one physics step
};

int Running(const EffectiveItemsPlussHp& h) {
  int n = 0;
  for (int i = 0; i < EffectiveItemsPlussHp::kCountSlot; ++i) n += h.slot(i)._isEffect ? 1 : 0;
  return n;
}

class HealSlotsTest : public PowerUpTest, public ::testing::WithParamInterface<HealCase> {};

// A timed heal pays its amount when granted and again on each physics step, so {2, 1} takes 10 to
// 12 at once and to 14 one step later.
TEST_P(HealSlotsTest, HealsAtOnceAndOnEveryStepOfEachRunningSlot) {
  const HealCase& c = GetParam();
  hero->SetHpCurrent(10);
  auto& heal = Get<EffectiveItemsPlussHp>();
  for (const Heal& h : c.heals) heal.ItemsPlussHp(h.hp, h.time);
  EXPECT_EQ(Running(heal), c.running);
  EXPECT_FLOAT_EQ(hero->hpCurrent(), c.hpAtOnce);
  EXPECT_EQ(Fired("_eventStartPlussHp"), 1) << "one heal state however many heals";
  Frames(1);
  EXPECT_FLOAT_EQ(hero->hpCurrent(), c.hpNextStep);
}

// Five heals of 1 fill the slots: 10 becomes 15, then 20. With all five taken, a further heal is
// dropped even if it is immediate, so the 30 never shows. Six immediate heals of 5 all count, 10 +
// 30 = 40, since none holds a slot.
INSTANTIATE_TEST_SUITE_P(
    Cases, HealSlotsTest,
    ::testing::Values(HealCase{"ImmediateHealOnly", {{10, 0}}, 0, 20, 20},
                      HealCase{"OneTimedHeal", {{2, 1}}, 1, 12, 14},
                      HealCase{"FiveSideBySide", {{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}}, 5, 15, 20},
                      HealCase{"SixthHealsNothing", {{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}}, 5, 15, 20},
                      HealCase{"ImmediateHealIgnoredWhileFiveRun",
                               {{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {30, 0}},
                               5,
                               15,
                               20},
                      HealCase{"ImmediateHealsDoNotHoldSlots", {{5, 0}, {5, 0}, {5, 0}, {5, 0}, {5, 0}, {5, 0}}, 0, 40, 40}),
    [](const ::testing::TestParamInfo<HealCase>& i) { return std::string(i.param.name); });

// The total is one heal at the grant, 60 during the second and one on the step that frees the
// slot: 62 heals of 0.5 on top of 10 make 41. The heal state outlives its last slot, and the
// freeing step is not among the four that end it.
TEST_F(PowerUpTest, TimedHealRunsItsTimeThenTheHealStateEndsFourStepsLater) {
  hero->SetHpCurrent(10);
  auto& heal = Get<EffectiveItemsPlussHp>();
  heal.ItemsPlussHp(0.5f, 1);
  Run(1);
  EXPECT_EQ(Running(heal), 1);
  Frames(1);  // the step past its time heals once more and frees the slot
  EXPECT_EQ(Running(heal), 0);
  EXPECT_NEAR(hero->hpCurrent(), 10 + 0.5f * 62, 0.6f);
  EXPECT_TRUE(heal.isEffectPlussHp());
  Frames(3);
  EXPECT_TRUE(heal.isEffectPlussHp()) << "three steps without a slot";
  EXPECT_EQ(Fired("_eventEndPlussHp"), 0);
  Frames(1);
  EXPECT_FALSE(heal.isEffectPlussHp()) << "the fourth ends it";
  EXPECT_EQ(Fired("_eventEndPlussHp"), 1);
  heal.ItemsPlussHp(1, 0);
  EXPECT_EQ(Fired("_eventStartPlussHp"), 2) << "a new heal state";
}

// The grant itself still heals, 10 to 11; it is the per-step healing and the slot's clock that
// stop outside play.
TEST_F(PowerUpTest, HealWaitsOutsidePlayAndResetEndsEverything) {
  hero->SetHpCurrent(10);
  auto& heal = Get<EffectiveItemsPlussHp>();
  heal.ItemsPlussHp(1, 2);
  GameManager::ChangeStatusGame(Status::Pause);
  Run(1);
  EXPECT_FLOAT_EQ(hero->hpCurrent(), 11) << "no heal steps while paused";
  EXPECT_EQ(heal.slot(0)._timeExistCurrent, 0);
  GameManager::ChangeStatusGame(Status::Playing);
  heal.ResetEffectItems();
  EXPECT_EQ(Running(heal), 0);
  EXPECT_FALSE(heal.isEffectPlussHp());
  EXPECT_EQ(Fired("_eventEndPlussHp"), 1);
  heal.ResetEffectItems();
  EXPECT_EQ(Fired("_eventEndPlussHp"), 1);
}

// The plain record points at the live slots, so a reset changes it too. The carried copy has its
// own values and survives: after 0.5 s, slots of 2 s and 1 s resume with 1.5 s and 0.5 s left.
TEST_F(PowerUpTest, HealRecordSharesTheSlotsButTheCarriedCopyDoesNot) {
  hero->SetHpCurrent(10);
  auto& heal = Get<EffectiveItemsPlussHp>();
  heal.ItemsPlussHp(0.1f, 2);
  heal.ItemsPlussHp(0.2f, 1);
  Run(0.5f);
  EffectiveItemsPlussHp::Data shared = heal.data();
  EXPECT_TRUE(shared._isEffect);
  EXPECT_EQ(shared._listEffect[0].get(), &heal.slot(0)) << "the record holds the slots themselves";

  std::any carried = heal.GetCarriedData();
  heal.ResetCarried();
  EXPECT_FALSE(shared._listEffect[0]->_isEffect) << "the shared slot is ended by the reset";

  float hp = hero->hpCurrent();
  heal.SetCarriedData(carried);
  EXPECT_EQ(Running(heal), 2);
  EXPECT_NEAR(hero->hpCurrent(), hp + 0.1f + 0.2f, 1e-4f) << "each resumed slot heals once at once";
  EXPECT_NEAR(heal.slot(0)._timeExist, 1.5f, 0.02f);
  EXPECT_NEAR(heal.slot(1)._timeExist, 0.5f, 0.02f);
  // One start for the first grants and one for the resume, although two slots came back.
  EXPECT_EQ(Fired("_eventStartPlussHp"), 2);
}

// ---- the bullet channel ------------------------------------------------------------------

TEST_F(PowerUpTest, BulletChannelPassesItsCountOn) {
  // Comparing with the earlier count keeps the test independent of how many bullets the game
  // starts with.
  int before = GameContain::Instance->GetBullet();
  Get<EffectiveItemsBullet>().ItemsBullet(7);
  EXPECT_EQ(GameContain::Instance->GetBullet(), before + 7);
  EXPECT_EQ(Fired("_eventItemsBullet"), 1);
}

}  // namespace
}  // namespace hero_test
