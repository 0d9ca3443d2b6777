// The roster: switching at the leaving hero's position, refusals, deaths, revival after 1 s
// at the revival point, game over after the last hero, and the player questions.

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <set>

#include "core/game_level_manager.h"
#include "core/game_manager.h"
#include "heroes/carried_power_ups.h"
#include "heroes/player_manager.h"
#include "platform/core/codec.h"
#include "support/hero_world.h"

namespace hero_test {

// A magnet on a hero: running or not, with its remaining time.
class FakeMagnet final : public engine::Component, public ICarriedPowerUp {
  HT_COMPONENT(FakeMagnet, engine::Component)

 public:
  // The whole state travels between heroes as one value inside a std::any, so both fields move
  // together or not at all.
  struct Data {
    bool _isEffect = false;
    float _timeEffect = 0;
  };
  Data data;
  Kind CarriedKind() const override { return Kind::Magnet; }
  std::any GetCarriedData() const override { return data; }
  // An empty value means nothing was carried and sets the defaults. Any other type than Data would
  // make any_cast throw, so a mixed-up power-up fails the test loudly.
  void SetCarriedData(const std::any& d) override { data = d.has_value() ? std::any_cast<Data>(d) : Data{}; }
  void ResetCarried() override { data = {}; }
};

HT_DEFINE_COMPONENT(FakeMagnet)
void FakeMagnet::Describe(engine::TypeBuilder<FakeMagnet>&) {}

namespace {

using Stype = Enum::PlayerStype;
using Status = Enum::GameStatus;

// Builds three fake heroes and a roster without a scene. No level flow runs here, so the tests
// change statuses and end disappear clips themselves.
class PlayerManagerTest : public HeroWorldTest {
 protected:
  // The start point {2, 1} is what later tests compare the first hero's position with.
  PlayerManagerTest() : roster(Roster({2, 1}, red, blue, green)) {
    Frames(1);
    roster.ResetAllHero();
  }
  // Anything that is neither Red nor Blue gives the green hero, Null included, so callers check
  // for Null first, as Show does.
  FakeHero* Of(Stype h) const { return h == Stype::Red ? red : h == Stype::Blue ? blue : green; }
  // Far more damage than a hero's health, so one call is a death whatever was left.
  void Kill(Stype h) { Of(h)->ChangeHp(-1000); }
  // Brings `h` on screen, ending the leaving hero's disappear clip at once.
  void Show(Stype h) {
    // Taken before the request, because the current hero may change inside it.
    FakeHero* leaving = roster.stypeHeroCurrent() == Stype::Null ? nullptr : Of(roster.stypeHeroCurrent());
    roster.ChangeStypePlayer(h);
    // The first hero enters at once, and a hero already on screen stays. In both cases no
    // disappear clip is pending, so there is nothing to finish by hand.
    if (roster.stypeHeroCurrent() == h) return;
    // This is the call the end of a disappear clip makes. The next line puts the old hero away by
    // hand, since the clip is cut short here.
    roster.NextChangeStypeHero();
    if (leaving) leaving->gameObject().SetActive(false);
  }
  // `h` dies on screen and the revival wait runs out.
  void DieAndWait(Stype h) {
    Show(h);
    Kill(h);
    // The wait is one second, and the extra tenth keeps the check clear of frame rounding.
    Run(1.1f);
  }

  FakeHero* red = nullptr;
  FakeHero* blue = nullptr;
  FakeHero* green = nullptr;
  // Must stay below the three hero pointers. Members are set up in order of declaration, so the
  // pointers are nulled first and then filled by the Roster call; declared above them, the
  // roster's heroes would be overwritten with null.
  PlayerManager& roster;
};

TEST_F(PlayerManagerTest, FirstHeroEntersAtOnceAtTheStartPoint) {
  roster.ChangeStypePlayer(Stype::Blue);
  EXPECT_EQ(roster.stypeHeroCurrent(), Stype::Blue);
  EXPECT_TRUE(blue->gameObject().activeSelf());
  EXPECT_FALSE(red->gameObject().activeSelf());
  EXPECT_EQ(blue->transform().position(), (engine::Vec2{2, 1}));
  EXPECT_EQ(PlayerManager::StypeHeroCurrent(), Stype::Blue);
}

TEST_F(PlayerManagerTest, SwitchWaitsForTheDisappearClipAndEntersAtTheLeavingHerosPlace) {
  roster.ChangeStypePlayer(Stype::Red);
  // Moved off the start point {2, 1}, so that green arriving at {7, 3} can only have taken red's
  // place.
  red->transform().SetPosition({7, 3});
  roster.ChangeStypePlayer(Stype::Green);
  EXPECT_EQ(red->disappears, 1);
  // Until the clip ends the request is only held as the next hero: red is still current and green
  // is still inactive.
  EXPECT_EQ(roster.stypeHeroCurrent(), Stype::Red);
  EXPECT_EQ(roster.stypeHeroNext(), Stype::Green);
  EXPECT_FALSE(green->gameObject().activeSelf());

  roster.NextChangeStypeHero();  // the end of red's disappear clip
  EXPECT_EQ(roster.stypeHeroCurrent(), Stype::Green);
  EXPECT_TRUE(green->gameObject().activeSelf());
  EXPECT_EQ(green->transform().position(), (engine::Vec2{7, 3}));
}

TEST_F(PlayerManagerTest, ThirdPressDuringTheDisappearClipChoosesTheHeroThatEnters) {
  roster.ChangeStypePlayer(Stype::Red);
  roster.ChangeStypePlayer(Stype::Blue);
  // The later request replaces the waiting one, so blue, chosen first, never becomes active.
  roster.ChangeStypePlayer(Stype::Green);
  roster.NextChangeStypeHero();
  EXPECT_EQ(roster.stypeHeroCurrent(), Stype::Green);
  EXPECT_FALSE(blue->gameObject().activeSelf());
}

TEST_F(PlayerManagerTest, RefusedPressesOnlyRefreshThePortrait) {
  // Red has to be dead for the first refusal. The revival may bring in blue or green, so the rest
  // of the test works with whichever came.
  DieAndWait(Stype::Red);  // the revived hero is now on screen
  Stype current = roster.stypeHeroCurrent();
  ASSERT_NE(current, Stype::Red);
  int disappears = Of(current)->disappears;
  // The switches made so far have left portraits too; only the three refused presses should be
  // counted.
  pad->portraits.clear();

  roster.ChangeStypePlayer(Stype::Red);   // dead
  roster.ChangeStypePlayer(current);      // already on screen
  roster.ChangeStypePlayer(Stype::Null);  // nobody
  EXPECT_EQ(pad->portraits, (std::vector<Stype>{Stype::Red, current, Stype::Null}));
  EXPECT_EQ(Of(current)->disappears, disappears);
  EXPECT_EQ(roster.stypeHeroCurrent(), current);
  // The next hero equals the current one, so no refused press is left waiting to take effect
  // later.
  EXPECT_EQ(roster.stypeHeroNext(), current);
}

// One way to lose heroes, and who may come in afterwards. For {Green, Red}, green dies first and
// its revival runs out, then red dies and only blue is left.
struct RevivalCase {
  std::vector<Stype> dead;  // the last one dies on screen
  std::vector<Stype> possible;
};

// Joins the roster fixture to the parameter interface, so the helpers above work in each case.
class RevivalTest : public PlayerManagerTest, public ::testing::WithParamInterface<RevivalCase> {};

TEST_P(RevivalTest, NextLivingHeroEntersAtTheRevivalPointAfterOneSecond) {
  const RevivalCase& c = GetParam();
  for (Stype h : c.dead) {
    // Compared by value, so the last hero must not appear twice in the list.
    if (h != c.dead.back()) DieAndWait(h);
  }
  // The previous revival may have brought in this hero or the other living one. Show does nothing
  // in the first case and switches in the second.
  Show(c.dead.back());
  // Set before the death and away from the start point {2, 1}, so the position at the end shows
  // that the newest revival point was used.
  roster.UpdateLocaltionRevival({-3, 5});
  Kill(c.dead.back());
  EXPECT_EQ(GameManager::gameStatus, Status::Result);
  EXPECT_EQ(Of(c.dead.back())->gameObject().layer(), Layer("Ignore Player"));
  // 0.9 s and then 0.9 + 0.2 = 1.1 s lie on both sides of the one second wait, so a revival that
  // is too early or too late fails.
  Run(0.9f);
  EXPECT_EQ(roster.stypeHeroCurrent(), c.dead.back()) << "revived before 1 s";
  Run(0.2f);
  EXPECT_EQ(GameManager::gameStatus, Status::Playing);
  Stype revived = roster.stypeHeroCurrent();
  // With two heroes alive either may be chosen, so the test asks for membership and not for one
  // fixed hero.
  EXPECT_NE(std::find(c.possible.begin(), c.possible.end(), revived), c.possible.end());
  EXPECT_TRUE(Of(revived)->gameObject().activeSelf());
  EXPECT_FALSE(Of(c.dead.back())->gameObject().activeSelf());
  EXPECT_EQ(Of(revived)->transform().position(), (engine::Vec2{-3, 5}));
  EXPECT_FALSE(roster.CheckLifeHero(c.dead.back()));
}

// The first case leaves two heroes to choose from. The other three leave one, and between them
// red, blue and green each get a turn as the last one alive.
INSTANTIATE_TEST_SUITE_P(Roster, RevivalTest,
                         ::testing::Values(RevivalCase{{Stype::Red}, {Stype::Blue, Stype::Green}},
                                           RevivalCase{{Stype::Green, Stype::Red}, {Stype::Blue}},
                                           RevivalCase{{Stype::Red, Stype::Blue}, {Stype::Green}},
                                           RevivalCase{{Stype::Blue, Stype::Green}, {Stype::Red}}));

// Covers the choice that the cases above leave open. If it were even, 24 rounds giving the same
// hero would happen about once in 8 million runs, and the loop stops as soon as both have been
// seen.
TEST_F(PlayerManagerTest, RevivalChoosesBothLivingHeroesOverManyDeaths) {
  std::set<Stype> seen;
  for (int i = 0; i < 24 && seen.size() < 2; ++i) {
    roster.ResetAllHero();
    // Red is the hero killed in each round, so it needs its life back before it can be shown
    // again.
    red->RevivalLifeHero();
    DieAndWait(Stype::Red);
    seen.insert(roster.stypeHeroCurrent());
  }
  EXPECT_EQ(seen, (std::set<Stype>{Stype::Blue, Stype::Green}));
}

TEST_F(PlayerManagerTest, LastDeathEndsTheGameWithoutRevival) {
  // Its presence is enough, even disabled, for the last death to lead on to GameOver. The next
  // test has no such object and sets that status itself.
  auto* flow = Object("GameLevelManager", {0, 0}).AddComponent<GameLevelManager>();
  flow->SetEnabled(false);  // no level start: this test drives the statuses itself
  DieAndWait(Stype::Red);
  DieAndWait(Stype::Blue);
  Show(Stype::Green);
  Kill(Stype::Green);
  // The old status shows that the death went through Result first and moved on to GameOver within
  // the same call, as no frame has run.
  EXPECT_EQ(GameManager::gameStatusOld, Status::Result);
  EXPECT_EQ(GameManager::gameStatus, Status::GameOver);
  // Longer than the one second wait, so a revival still pending would have shown up. The dead
  // green hero stays the current one.
  Run(1.5f);
  EXPECT_EQ(GameManager::gameStatus, Status::GameOver);
  EXPECT_EQ(roster.stypeHeroCurrent(), Stype::Green);
}

TEST_F(PlayerManagerTest, LifeBoughtInGameOverBringsAHeroInAtOnce) {
  DieAndWait(Stype::Blue);
  DieAndWait(Stype::Green);
  Show(Stype::Red);
  // Red is the last one alive, so no revival follows and its place on screen is free for a bought
  // hero.
  Kill(Stype::Red);  // no level flow here: the test plays its part
  GameManager::ChangeStatusGame(Status::GameOver);
  GameManager::ChangeStatusGame(Status::Pause);  // the shop opened from game over
  roster.UpdateLocaltionRevival({1, 1});
  roster.RevivalLifeHero(Stype::Blue);
  // No frame has run since the purchase, so the hero comes in without the one second wait, at the
  // point set just before.
  EXPECT_EQ(roster.stypeHeroCurrent(), Stype::Blue);
  EXPECT_EQ(blue->transform().position(), (engine::Vec2{1, 1}));
  // The status before the purchase was Pause, reached from GameOver. Finding Result as the old one
  // shows that the purchase goes back through Result on its way out.
  EXPECT_EQ(GameManager::gameStatusOld, Status::Result);
}

TEST_F(PlayerManagerTest, LifeBoughtDuringPlayOnlyReopensTheButton) {
  roster.ChangeStypePlayer(Stype::Red);
  // Reported straight to the roster, so blue counts as dead while red stays on screen.
  roster.HeroDie(Stype::Blue);
  // Set again after the death, so that the life is bought during play and not in whatever status
  // the death left.
  GameManager::ChangeStatusGame(Status::Playing);
  std::vector<bool> heard;
  roster.AddEventLife(Stype::Blue, *pad, [&](bool life) { heard.push_back(life); });
  roster.RevivalLifeHero(Stype::Blue);
  EXPECT_EQ(roster.stypeHeroCurrent(), Stype::Red);
  EXPECT_TRUE(roster.CheckLifeHero(Stype::Blue));
  // The false comes from subscribing, which reports the present state at once; the true comes from
  // the purchase.
  EXPECT_EQ(heard, (std::vector<bool>{false, true}));
  EXPECT_EQ(blue->hpCurrent(), blue->hp());
}

TEST_F(PlayerManagerTest, HpListenersFollowTheHeroOnScreen) {
  std::vector<std::pair<float, float>> heard;
  roster.AddEventHpHero(*pad, [&](float c, float m) { heard.emplace_back(c, m); });
  // Subscribing calls the listener at once, before any hero has come in, so it starts from a known
  // value.
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0], (std::pair<float, float>{0, 0}));  // nobody on screen yet
  roster.ChangeStypePlayer(Stype::Red);
  EXPECT_EQ(roster.GetDataHpHero(Stype::Red).hpCurrent, red->hp());
  EXPECT_EQ(roster.GetDataHpHero(Stype::Null).hpMax, 0);
}

TEST_F(PlayerManagerTest, PlussHpHealsInAnyStatusUpToTheMaximum) {
  blue->SetHpCurrent(30);
  GameManager::ChangeStatusGame(Status::Pause);
  roster.PlussHpHero(Stype::Blue, 50);
  EXPECT_EQ(blue->hpCurrent(), 80);
  // 80 + 50 would be 130, which is cut to the hero's maximum. The first call, 30 + 50 = 80, stays
  // below it.
  roster.PlussHpHero(Stype::Blue, 50);
  EXPECT_EQ(blue->hpCurrent(), blue->hp());
  // Nothing to compare afterwards: the call only has to return without touching a hero.
  roster.PlussHpHero(Stype::Null, 50);  // nothing to heal
}

TEST_F(PlayerManagerTest, RunningPowerUpMovesToTheArrivingHeroButNotThroughADeath) {
  FakeMagnet* magnet[3];
  // The same order as the magnets, so index 0 is red, 1 is blue and 2 is green. The lookup after
  // the revival relies on it.
  FakeHero* heroes[3] = {red, blue, green};
  for (int i = 0; i < 3; ++i) magnet[i] = heroes[i]->gameObject().AddComponent<FakeMagnet>();
  Show(Stype::Red);
  // The fake has no clock of its own, so the 3 can be compared exactly after the move.
  magnet[0]->data = {true, 3};
  Show(Stype::Blue);
  EXPECT_TRUE(magnet[1]->data._isEffect);
  EXPECT_EQ(magnet[1]->data._timeEffect, 3);
  EXPECT_FALSE(magnet[0]->data._isEffect) << "the leaving hero is reset once read";
  // Changed on blue, so that the value green receives must have been read from blue and not kept
  // from red.
  magnet[1]->data._timeEffect = 2;
  Show(Stype::Green);
  EXPECT_EQ(magnet[2]->data._timeEffect, 2) << "the remaining time goes on";
  // Still running with 1 left at the moment of death, so an idle magnet on the next hero is not
  // just one that had run out.
  magnet[2]->data._timeEffect = 1;
  Kill(Stype::Green);
  Run(1.1f);
  Stype revived = roster.stypeHeroCurrent();
  ASSERT_NE(revived, Stype::Green);
  // Green is ruled out by the assertion above, so a hero other than red is blue, at index 1.
  const FakeMagnet::Data& kept = magnet[revived == Stype::Red ? 0 : 1]->data;
  EXPECT_FALSE(kept._isEffect) << "a revived hero resumes no stale clock, and nothing comes through a death";
  EXPECT_EQ(kept._timeEffect, 0);
}

TEST_F(PlayerManagerTest, PlayerQuestions) {
  EXPECT_EQ(roster.GetLocalPlayer(), green->transform().position()) << "before any hero: the green hero";
  roster.ChangeStypePlayer(Stype::Red);
  EXPECT_EQ(roster.GetLocalPlayer(), (engine::Vec2{2, 1}));
  EXPECT_EQ(roster.GetHeroCurrent(), &red->gameObject());

  EXPECT_TRUE(PlayerManager::CheckObjectPlayer(&red->gameObject()));
  EXPECT_FALSE(PlayerManager::CheckObjectPlayer(nullptr));
  EXPECT_FALSE(PlayerManager::CheckObjectPlayer(&pad->gameObject())) << "no hero component";
  // The two questions part here. A shielded or dying hero on this layer no longer counts as a
  // touchable player, but its kind can still be asked.
  red->gameObject().SetLayer(Layer("Ignore Player"));
  EXPECT_FALSE(PlayerManager::CheckObjectPlayer(&red->gameObject())) << "untouchable";
  EXPECT_EQ(PlayerManager::StypeHero(&red->gameObject()), Stype::Red) << "still a hero by tag";
  // The tag is unchanged, so a hero's kind depends on its layer as well.
  red->gameObject().SetLayer(Layer("Enemy"));
  EXPECT_EQ(PlayerManager::StypeHero(&red->gameObject()), Stype::Null);
  // Green was never brought in during this test, so being on screen is not needed for the answer.
  EXPECT_EQ(PlayerManager::StypeHero(&green->gameObject()), Stype::Green);
}

}  // namespace
}  // namespace hero_test
