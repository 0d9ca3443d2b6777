// The touch pad: the hold ramp and which held button owns the direction, locked controls,
// the attack button and bullets, a dead hero's button, and the subscription contract.

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/game_contain.h"
#include "core/game_manager.h"
#include "heroes/hero_screens.h"
#include "heroes/player_manager.h"
#include "level_ui_fixture.h"
#include "platform/input/button.h"
#include "platform/ui/image.h"
#include "ui/gui_game_control.h"

namespace ui_level_test {
namespace {

using Status = Enum::GameStatus;

// Records what the subscribed hero hears, one entry per frame.
class PadListener {
 public:
  // The callbacks hold `this`, so the listener must stay where it is for as long as the pad can
  // send. Passing true replaces listeners that were there before.
  explicit PadListener(GUIGameControl& pad) {
    pad.AddEventUIControlRight([this](float v) { Heard("R", v); }, true);
    pad.AddEventUIControlLeft([this](float v) { Heard("L", v); }, true);
  }
  // Reading also clears, so it has to be called after each frame; two frames left together would
  // read "R0.033 R0.067".
  std::string TakeFrame() {
    std::string s = frame_;
    frame_.clear();
    return s;
  }

 private:
  // Entries within one frame are joined by a space. If the pad sent both directions in a frame,
  // the text would be "R0.033 L-0.033" and match no expected step, so a plain string comparison
  // also proves that one direction is sent at most.
  void Heard(const char* side, float v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%s%s%.3f", frame_.empty() ? "" : " ", side, static_cast<double>(v));
    frame_ += buffer;
  }
  std::string frame_;
};

// One frame of a case: what the player does at its start, what the hero hears in it.
struct Step {
  // Several words may be given, separated by spaces; they are applied in order within the same
  // frame. An empty text means that the player changes nothing.
  const char* input;  // "R+" hold right, "R-" release right, "L+", "L-", "pause", "play"
  const char* heard;
};

struct RampCase {
  // Also used as the name of the generated test, so it must be unique and made of letters, digits
  // or underscores.
  const char* name;
  std::vector<Step> steps;
};

// Words other than "pause" and "play" are read by their letters alone: a first letter other than R
// means left, and a second other than + means release, so a typing mistake is not reported as one.
// A failed ASSERT leaves this function but not the test that called it.
void Apply(LevelUi& ui, const std::string& input) {
  std::istringstream words(input);
  for (std::string w; words >> w;) {
    if (w == "pause") {
      GameManager::ChangeStatusGame(Status::Pause);
    } else if (w == "play") {
      GameManager::ChangeStatusGame(Status::Playing);
    } else {
      const std::string control = w[0] == 'R' ? "right" : "left";
      ASSERT_TRUE(w[1] == '+' ? ui.input->ScriptHold(control) : ui.input->ScriptRelease(control)) << w;
    }
  }
}

class HoldRamp : public testing::TestWithParam<RampCase> {};

// Input goes in before the frame and is heard in that same frame. The speed grows by 2 per second,
// or 1/30 per frame, which gives 0.033, 0.067 and 0.100 for the first three frames of a hold.
TEST_P(HoldRamp, SendsOneDirectionPerFrame) {
  LevelUi ui("pad.json");
  GameManager::ChangeStatusGame(Status::Playing);
  PadListener hero(ui.Pad());
  int frame = 0;
  for (const Step& step : GetParam().steps) {
    Apply(ui, step.input);
    ui.Frame();
    EXPECT_EQ(hero.TakeFrame(), step.heard) << "frame " << frame;
    ++frame;
  }
}

// The button held first keeps the direction until it is released. The one waiting then starts its
// own ramp: left begins at -0.033 even after being down for several frames. The handover is not
// symmetrical: left takes over in the frame in which right is released, while right starts one
// frame after left is released, with a silent frame between. A pause silences a held button and
// resets its ramp.
INSTANTIATE_TEST_SUITE_P(
    Ownership, HoldRamp,
    testing::Values(
        RampCase{"LaterHoldWaitsForTheOwnersRelease",
                 {{"R+", "R0.033"}, {"L+", "R0.067"}, {"", "R0.100"}, {"R-", "L-0.033"}, {"", "L-0.067"}}},
        RampCase{"BothInOneFrameRightWins", {{"R+ L+", "R0.033"}, {"", "R0.067"}, {"R-", "L-0.033"}}},
        RampCase{"RightTakesOverTheFrameAfterLeftIsReleased",
                 {{"L+", "L-0.033"}, {"R+", "L-0.067"}, {"L-", ""}, {"", "R0.033"}}},
        RampCase{"ReleaseSendsNothing", {{"L+", "L-0.033"}, {"L-", ""}, {"", ""}}},
        RampCase{"EachHoldStartsFromZero", {{"R+", "R0.033"}, {"", "R0.067"}, {"R-", ""}, {"R+", "R0.033"}}},
        RampCase{"AFingerHeldThroughAPauseMovesAgainFromZero",
                 {{"R+", "R0.033"}, {"", "R0.067"}, {"pause", ""}, {"play", "R0.033"}, {"R-", ""}, {"", ""}}},
        RampCase{"AFingerLiftedDuringAPauseStaysLifted",
                 {{"R+", "R0.033"}, {"pause", ""}, {"R-", ""}, {"play", ""}, {"", ""}}}),
    [](const testing::TestParamInfo<RampCase>& info) { return std::string(info.param.name); });

// The pad hidden under a dialog and shown again: a finger kept on right holds it again; one
// lifted meanwhile, which the hidden button never heard leave, holds nothing.
TEST(HoldThroughHiddenPad, OnlyAFingerStillThereMovesAgain) {
  for (bool lifted : {false, true}) {
    SCOPED_TRACE(lifted ? "lifted while hidden" : "kept");
    LevelUi ui("pad.json");
    GameManager::ChangeStatusGame(Status::Playing);
    PadListener hero(ui.Pad());
    ASSERT_TRUE(ui.input->ScriptHold("right"));
    ui.Frame();
    EXPECT_EQ(hero.TakeFrame(), "R0.033");
    ui.Pad().HideGUI();
    ui.Frame();
    // The result is not checked, because the button is hidden and cannot take the release.
    if (lifted) ui.input->ScriptRelease("right");
    ui.Frame();
    // Drops whatever was heard while the pad was hidden, so that the check below sees just the
    // frame after it is shown.
    hero.TakeFrame();
    ui.Pad().ShowGUI();
    ui.Frame();
    // A kept finger gives 0.033 and not 0.067: hiding the pad ends the old ramp, and the hold
    // begins anew.
    EXPECT_EQ(hero.TakeFrame(), lifted ? "" : "R0.033");
  }
}

TEST(HoldRampTiming, RisesByTwoPerSecondToOneAndStays) {
  LevelUi ui("pad.json");
  GameManager::ChangeStatusGame(Status::Playing);
  std::vector<float> heard;
  ui.Pad().AddEventUIControlRight([&](float v) { heard.push_back(v); }, true);
  ui.input->ScriptHold("right");
  ui.Frames(60);
  ASSERT_EQ(heard.size(), 60u);
  for (size_t i = 0; i < heard.size(); ++i) {
    // The first frame already counts as one step, hence i + 1: index 0 gives 0.033, index 14 gives
    // 0.5, index 29 reaches 1, and the cap holds from there on.
    const float expected = std::min(static_cast<float>(i + 1) * 2.0f * LevelUi::kFrame, 1.0f);
    EXPECT_NEAR(heard[i], expected, 1e-5f) << "frame " << i;
  }
  EXPECT_EQ(heard.back(), 1.0f);
  ui.input->ScriptRelease("right");
  ui.Frames(3);
  // The count stays at 60 over three more frames, so a release stops the calls altogether instead
  // of sending a zero.
  EXPECT_EQ(heard.size(), 60u);
}

// The press lists and the control that fires each.
struct PressCase {
  const char* control;
  std::function<void(GUIGameControl&, IHeroControlPad::PressAction)> subscribe;
};

class LockedControl : public testing::TestWithParam<PressCase> {};

TEST_P(LockedControl, IgnoresPressesUntilUnlocked) {
  LevelUi ui("pad.json");
  GameManager::ChangeStatusGame(Status::Playing);
  // Without bullets the attack button is hidden, so its case could not be pressed even when
  // unlocked.
  GameContain::Instance->PlussBullet(3);
  PlayerManager::Instance->ResetAllHero();
  // Starts from the unlocked look, so that the colour read below is the lit one that the later
  // comparisons rely on.
  ui.Pad().AllUnLockUIControl();
  int presses = 0;
  GetParam().subscribe(ui.Pad(), [&] { ++presses; });
  engine::Button* button = ui.input->FindControl(GetParam().control);
  ASSERT_NE(button, nullptr);
  engine::Image* art = button->GetComponent<engine::Image>();
  // The red channel alone stands for the brightness: it must drop while locked and return to
  // exactly this value afterwards.
  const float litRed = art->color().r;

  HeroScreens::AllLockUIControl(ui.world);
  ui.Tap(GetParam().control);
  EXPECT_EQ(presses, 0);
  EXPECT_LT(art->color().r, litRed) << "a locked control looks dimmed";

  HeroScreens::AllUnLockUIControl(ui.world);
  ui.Tap(GetParam().control);
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(art->color().r, litRed);
}

INSTANTIATE_TEST_SUITE_P(
    PressButtons, LockedControl,
    testing::Values(PressCase{"jump", [](GUIGameControl& p, auto a) { p.AddEventUIControlJump(a, true); }},
                    PressCase{"attack", [](GUIGameControl& p, auto a) { p.AddEventUIControlAttack(a, true); }},
                    PressCase{"hero-red", [](GUIGameControl& p, auto a) { p.AddEventUIControlHeroRed(a, true); }},
                    PressCase{"hero-blue", [](GUIGameControl& p, auto a) { p.AddEventUIControlHeroBlue(a, true); }},
                    PressCase{"hero-green",
                              [](GUIGameControl& p, auto a) { p.AddEventUIControlHeroGreen(a, true); }}),
    [](const testing::TestParamInfo<PressCase>& info) {
      // Parameter names in GoogleTest may not hold a dash, so "hero-red" becomes "herored".
      std::string name = info.param.control;
      std::erase(name, '-');
      return name;
    });

// The keyboard acts through the pad's buttons: each key presses the control it is mapped to.
struct KeyCase {
  const char* key;
  const char* heard;
};

class PadKey : public testing::TestWithParam<KeyCase> {};

TEST_P(PadKey, PressesItsControl) {
  LevelUi ui("pad.json");
  GameManager::ChangeStatusGame(Status::Playing);
  // One bullet is needed for the J and K cases, since the attack button does nothing without one.
  GameContain::Instance->PlussBullet(1);
  PlayerManager::Instance->ResetAllHero();
  GUIGameControl& pad = ui.Pad();
  // The listeners assign instead of appending, because a held direction is heard once per frame
  // and the text must still be a single word. A key that pressed two controls would show just the
  // last one.
  std::string heard;
  pad.AddEventUIControlRight([&](float) { heard = "right"; }, true);
  pad.AddEventUIControlLeft([&](float) { heard = "left"; }, true);
  pad.AddEventUIControlJump([&] { heard = "jump"; }, true);
  pad.AddEventUIControlAttack([&] { heard = "attack"; }, true);
  pad.AddEventUIControlHeroRed([&] { heard = "red"; }, true);
  pad.AddEventUIControlHeroBlue([&] { heard = "blue"; }, true);
  pad.AddEventUIControlHeroGreen([&] { heard = "green"; }, true);
  ui.input->ScriptKeyDown(GetParam().key);
  ui.Frame();
  ui.input->ScriptKeyUp(GetParam().key);
  ui.Frame();
  EXPECT_EQ(heard, GetParam().heard) << GetParam().key;
}

INSTANTIATE_TEST_SUITE_P(Keyboard, PadKey,
                         testing::Values(KeyCase{"Right", "right"}, KeyCase{"D", "right"}, KeyCase{"Left", "left"},
                                         KeyCase{"A", "left"}, KeyCase{"Space", "jump"}, KeyCase{"W", "jump"},
                                         KeyCase{"J", "attack"}, KeyCase{"K", "attack"}, KeyCase{"1", "red"},
                                         KeyCase{"2", "blue"}, KeyCase{"3", "green"}));

TEST(LockedPad, MoveButtonsKeepTrackingAndCodePressesPass) {
  LevelUi ui("pad.json");
  GameManager::ChangeStatusGame(Status::Playing);
  PadListener hero(ui.Pad());
  int red = 0;
  ui.Pad().AddEventUIControlHeroRed([&] { ++red; }, true);
  HeroScreens::AllLockUIControl(ui.world);
  // The lock is already on when the hold starts, and the ramp still runs. It stops presses by
  // touch, as LockedControl shows, but not the move buttons.
  ui.input->ScriptHold("left");
  ui.Frame();
  EXPECT_EQ(hero.TakeFrame(), "L-0.033");
  // The level flow's own press at the level start is not a touch.
  ui.Pad().Event_BT_HeroRed();
  EXPECT_EQ(red, 1);
}

TEST(PadSubscription, ResetReplacesAndNoneEmpties) {
  LevelUi ui("pad.json");
  std::string heard;
  GUIGameControl& pad = ui.Pad();
  // With false a listener joins the list, and a press calls them in the order they were added,
  // which gives "ab". With true the list is emptied first, so the next press adds "c" alone. A
  // null action with true leaves the list empty, and the press changes nothing.
  pad.AddEventUIControlJump([&] { heard += "a"; }, false);
  pad.AddEventUIControlJump([&] { heard += "b"; }, false);
  pad.Event_BT_Jump();
  EXPECT_EQ(heard, "ab");
  pad.AddEventUIControlJump([&] { heard += "c"; }, true);
  pad.Event_BT_Jump();
  EXPECT_EQ(heard, "abc");
  pad.AddEventUIControlJump(nullptr, true);
  pad.Event_BT_Jump();
  EXPECT_EQ(heard, "abc");
}

TEST(PadSubscription, AListenerMayRebindTheListItIsCalledFrom) {
  LevelUi ui("pad.json");
  GUIGameControl& pad = ui.Pad();
  int second = 0;
  // The first listener replaces the list, itself included, while the pad is still going through
  // it. The new one must wait for the next press: `second` stays 0 after the first and becomes 1
  // after the second.
  pad.AddEventUIControlHeroBlue([&] { pad.AddEventUIControlHeroBlue([&] { ++second; }, true); }, true);
  pad.Event_BT_HeroBlue();
  EXPECT_EQ(second, 0);
  pad.Event_BT_HeroBlue();
  EXPECT_EQ(second, 1);
}

struct BulletCase {
  int bullets;
  bool fires;
};

class AttackButton : public testing::TestWithParam<BulletCase> {};

TEST_P(AttackButton, FiresAndShowsOnlyWithABullet) {
  LevelUi ui("pad.json");
  GameContain::Instance->PlussBullet(GetParam().bullets);
  int attacks = 0;
  ui.Pad().AddEventUIControlAttack([&] { ++attacks; }, true);
  // The handler is called directly, so with no bullets the refusal has to come from the handler
  // itself and not from the button being hidden.
  ui.Pad().Event_BT_Attack();
  EXPECT_EQ(attacks, GetParam().fires ? 1 : 0);
  EXPECT_EQ(ui.Active("/UI/GUIGameControl/Attack"), GetParam().fires);
  // Using up the bullet is left to whoever listens. If the pad took one too, each shot would cost
  // two.
  EXPECT_EQ(GameContain::Instance->GetBullet(), GetParam().bullets) << "the pad takes no bullet";
}

// 0 and 1 are the two sides of the limit; 5 shows that a larger stock behaves like a single
// bullet.
INSTANTIATE_TEST_SUITE_P(Stock, AttackButton, testing::Values(BulletCase{0, false}, BulletCase{1, true},
                                                              BulletCase{5, true}));

TEST(AttackButtonStock, HidesAtZeroAndComesBack) {
  LevelUi ui("pad.json");
  GameContain::Instance->PlussBullet(1);
  EXPECT_TRUE(ui.Active("/UI/GUIGameControl/Attack"));
  // No frame is run between the change and the check, so the button must follow the stock at once.
  GameContain::Instance->LossBullet(1);
  EXPECT_FALSE(ui.Active("/UI/GUIGameControl/Attack"));
  GameContain::Instance->PlussBullet(2);
  EXPECT_TRUE(ui.Active("/UI/GUIGameControl/Attack"));
}

TEST(HeroButton, DeadHeroIsLockedAndRevivalFreesIt) {
  LevelUi ui("pad.json");
  GameManager::ChangeStatusGame(Status::Playing);
  // Puts the heroes into a known state first, so that the lock seen below comes from HeroDie and
  // from nothing earlier.
  PlayerManager::Instance->ResetAllHero();
  int red = 0;
  ui.Pad().AddEventUIControlHeroRed([&] { ++red; }, true);
  EXPECT_FALSE(ui.Active("/UI/GUIGameControl/HeroRed/Lock"));

  PlayerManager::Instance->HeroDie(Enum::PlayerStype::Red);
  EXPECT_TRUE(ui.Active("/UI/GUIGameControl/HeroRed/Lock"));
  // The lock belongs to one hero: red's death must leave blue's button free.
  EXPECT_FALSE(ui.Active("/UI/GUIGameControl/HeroBlue/Lock"));
  ui.Tap("hero-red");
  EXPECT_EQ(red, 0);

  PlayerManager::Instance->RevivalLifeHero(Enum::PlayerStype::Red);
  EXPECT_FALSE(ui.Active("/UI/GUIGameControl/HeroRed/Lock"));
  // The same tap that was ignored while red was dead now counts, so `red` reaches 1 through this
  // tap alone.
  ui.Tap("hero-red");
  EXPECT_EQ(red, 1);
}

}  // namespace
}  // namespace ui_level_test
