// The status bar and the dialogs: their buttons lead into the level flow and scene loading,
// the sound toggles are all or nothing, the stars and the next-level button follow the run.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_contain.h"
#include "core/game_level_manager.h"
#include "core/game_manager.h"
#include "core/loading_scenes.h"
#include "heroes/player_manager.h"
#include "level_ui_fixture.h"
#include "platform/core/log.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/admob_manager.h"
#include "services/sound_game_manager.h"
#include "ui/gui_property_player.h"

namespace ui_level_test {
namespace {

using Status = Enum::GameStatus;

// Compared as one string with what ShownScreens returns, so the names, their order and the single
// spaces between them all matter.
const char* kPlayScreens = "GUIBTGame GUIGameControl GUIPropertyPlayer";

TEST(LevelFlowScreens, StartHidesAllThenShowsThePlayScreens) {
  LevelUi ui("level.json");
  ui.Frame();
  EXPECT_EQ(ShownScreens(ui), "");
  ui.StartPlay();
  EXPECT_EQ(GameManager::gameStatus, Status::Playing);
  EXPECT_EQ(ShownScreens(ui), kPlayScreens);
}

// Opening a screen from play and leaving it again, by touch or by key.
struct RoundTrip {
  // Becomes part of the test's name, so it must be unique in its list and made of letters and
  // digits.
  const char* name;
  std::vector<const char*> open;   // controls tapped, or "key:NAME"
  // The whole ShownScreens result. A single name here therefore also says that the three play
  // screens are hidden.
  const char* shown;
  std::vector<const char*> close;
};

void Press(LevelUi& ui, const std::string& what) {
  // A search from position 0 that must match there, so it tests for a prefix. "key:Escape" drops
  // its first 4 characters and leaves "Escape"; anything else is taken as a control to tap.
  if (what.rfind("key:", 0) == 0) {
    ui.input->ScriptKeyDown(what.substr(4));
    // The press and the release get a frame each. EscapeBothWays needs this, since its second
    // Escape has to count as a new press.
    ui.Frame();
    ui.input->ScriptKeyUp(what.substr(4));
    ui.Frame();
  } else {
    ui.Tap(what);
  }
}

class DialogRoundTrip : public testing::TestWithParam<RoundTrip> {};

TEST_P(DialogRoundTrip, OpensFrozenAndReturnsToPlay) {
  LevelUi ui("level.json");
  ui.StartPlay();
  for (const char* c : GetParam().open) Press(ui, c);
  EXPECT_EQ(GameManager::gameStatus, Status::Pause);
  // Scaled time stands still while the dialog is open, yet the closing taps and keys still have to
  // work.
  EXPECT_EQ(ui.world.time().timeScale, 0);
  EXPECT_EQ(ShownScreens(ui), GetParam().shown);
  for (const char* c : GetParam().close) Press(ui, c);
  // The status, the time scale and the screens are checked separately, as a dialog could close and
  // leave the game frozen.
  EXPECT_EQ(GameManager::gameStatus, Status::Playing);
  EXPECT_EQ(ui.world.time().timeScale, 1);
  EXPECT_EQ(ShownScreens(ui), kPlayScreens);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, DialogRoundTrip,
    testing::Values(RoundTrip{"PauseAndResume", {"pause"}, "GUIDialogGamePause", {"resume"}},
                    RoundTrip{"EscapeBothWays", {"key:Escape"}, "GUIDialogGamePause", {"key:Escape"}},
                    RoundTrip{"EnterResumes", {"pause"}, "GUIDialogGamePause", {"key:Return"}},
                    RoundTrip{"ShopAndExit", {"shop"}, "GUIShopGame", {"exit"}}),
    [](const testing::TestParamInfo<RoundTrip>& info) { return std::string(info.param.name); });

// Buttons that leave the level: the scene each one asks for.
struct SceneCase {
  const char* name;
  std::function<void(LevelUi&)> open;
  const char* control;
  // The exact scene name as it appears between the quotes of the log message.
  const char* scene;
};

void OpenPause(LevelUi& ui) { ui.Tap("pause"); }
void OpenGameOver(LevelUi& ui) {
  // The dialog does not have to be up at once. These frames bring it up, so callers can tap its
  // buttons as soon as this returns; OpenFinish does the same with a shorter wait.
  GameLevelManager::Instance->GameOver();
  ui.Frames(125);
}
void OpenFinish(LevelUi& ui) {
  GameLevelManager::Instance->GameFinish();
  ui.Frames(62);
}

class LeavingButton : public testing::TestWithParam<SceneCase> {};

TEST_P(LeavingButton, LoadsItsScene) {
  LevelUi ui("level.json");
  ui.StartPlay();
  // Level 1 is made the current level of a city of two, so that the "next" cases have a level to
  // go to.
  const std::vector<std::string> city = {"Level 1", "Level 2"};
  LoadingScenes::Instance->LoadingLevelGame("Level 1", city, 0);
  ui.Frame();  // the test project has no scenes: the request is logged and the level stays
  GetParam().open(ui);
  // Capture starts only after the load request above has logged its own message. Started sooner,
  // it could take that message for the one the tapped button should cause.
  engine::LogCapture log;
  ui.Tap(GetParam().control);
  EXPECT_TRUE(log.Contains(std::string("no scene named \"") + GetParam().scene + "\"")) << GetParam().name;
}

// Replay and next both go through the same loading scene, so these rows cannot tell them apart.
// NextLevelButtonPress checks which level is asked for.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, LeavingButton,
    testing::Values(SceneCase{"PauseHome", OpenPause, "home", "Menu Game"},
                    SceneCase{"PauseReplay", OpenPause, "replay", "Scenes Loading Level"},
                    SceneCase{"GameOverHome", OpenGameOver, "home", "Menu Game"},
                    SceneCase{"GameOverReplay", OpenGameOver, "replay", "Scenes Loading Level"},
                    SceneCase{"GameOverNext", OpenGameOver, "next", "Scenes Loading Level"},
                    SceneCase{"FinishHome", OpenFinish, "home", "Menu Game"},
                    SceneCase{"FinishReplay", OpenFinish, "replay", "Scenes Loading Level"},
                    SceneCase{"FinishNext", OpenFinish, "next", "Scenes Loading Level"}),
    [](const testing::TestParamInfo<SceneCase>& info) { return std::string(info.param.name); });

// Where the current level sits in its city decides whether "next" is offered.
struct NextCase {
  const char* level;
  bool offered;
};

class NextLevelButton : public testing::TestWithParam<NextCase> {};

TEST_P(NextLevelButton, OfferedOnlyBeforeTheCitysLastLevel) {
  // Both dialogs are tried with the same case, each in a level of its own so that the first ending
  // does not carry over into the second.
  for (auto open : {OpenGameOver, OpenFinish}) {
    LevelUi ui("level.json");
    ui.StartPlay();
    const std::vector<std::string> city = {"Level 1", "Level 2"};
    LoadingScenes::Instance->LoadingLevelGame(GetParam().level, city, 0);
    ui.Frame();
    open(ui);
    // The loop does not say which dialog it opened, so this looks for the game over one and
    // otherwise takes the finish one. The assertion that follows catches the case where neither is
    // up.
    const bool overShown = ui.Active("/UI/GUIDialogGameOver");
    const std::string dialog = overShown ? "/UI/GUIDialogGameOver" : "/UI/GUIDialogGameFinish";
    ASSERT_TRUE(ui.Active(dialog));
    EXPECT_EQ(ui.Active(dialog + "/Panel/Next"), GetParam().offered) << dialog;
  }
}

// Level 1 has a level after it, Level 2 is the last, and Elsewhere is not in the city's list at
// all, which also has to hide the button.
INSTANTIATE_TEST_SUITE_P(City, NextLevelButton,
                         testing::Values(NextCase{"Level 1", true}, NextCase{"Level 2", false},
                                         NextCase{"Elsewhere", false}));

TEST(NextLevelButtonPress, MovesToTheFollowingLevel) {
  LevelUi ui("level.json");
  ui.StartPlay();
  const std::vector<std::string> city = {"Level 1", "Level 2"};
  LoadingScenes::Instance->LoadingLevelGame("Level 1", city, 0);
  ui.Frame();
  OpenGameOver(ui);
  ui.Tap("next");
  // The scene itself cannot load in the test project, so the test reads the level that
  // LoadingScenes now holds as current.
  EXPECT_EQ(LoadingScenes::Instance->levelLoadingCurrent(), "Level 2");
}

struct StarCase {
  // How many times UpdateStarGame is called, which can be more than the three images; lit needs
  // exactly one entry for each image.
  int stars;
  std::vector<bool> lit;
};

class FinishStars : public testing::TestWithParam<StarCase> {};

TEST_P(FinishStars, LightOneImagePerStar) {
  LevelUi ui("level.json");
  ui.StartPlay();
  // The stars are collected before the finish, because the dialog shows the count the run has
  // reached by then.
  for (int i = 0; i < GetParam().stars; ++i) GameLevelManager::Instance->UpdateStarGame();
  OpenFinish(ui);
  ASSERT_TRUE(ui.Active("/UI/GUIDialogGameFinish"));
  for (int i = 0; i < 3; ++i) {
    // The images are numbered from 1 and lit from 0, so Star1 is compared with lit[0].
    const std::string path = "/UI/GUIDialogGameFinish/Panel/Star" + std::to_string(i + 1);
    const std::string expected = GetParam().lit[static_cast<size_t>(i)] ? "sprites/star_filled.svg"
                                                                         : "sprites/star_empty.svg";
    EXPECT_EQ(ui.ImageAt(path).sprite().path, expected) << path;
  }
}

// The row with 4 stars checks that a count beyond the three images still lights just those three.
INSTANTIATE_TEST_SUITE_P(Run, FinishStars,
                         testing::Values(StarCase{0, {false, false, false}}, StarCase{1, {true, false, false}},
                                         StarCase{2, {true, true, false}}, StarCase{3, {true, true, true}},
                                         StarCase{4, {true, true, true}}));

// The effects and music toggles: any volume above 0 counts as on; on is always full volume.
struct ToggleCase {
  const char* control;
  const char* image;
  const char* onSprite;
  const char* offSprite;
  // Chooses which volume the test sets and reads: background music when true, effects when false.
  bool music;
};

class SoundToggle : public testing::TestWithParam<ToggleCase> {};

TEST_P(SoundToggle, IsAllOrNothing) {
  LevelUi ui("level.json");
  SoundGameManager* sound = SoundGameManager::Instance;
  ASSERT_NE(sound, nullptr);
  // A lambda, so that each check reads the volume afresh after a tap.
  auto volume = [&] { return GetParam().music ? sound->volumeBGCurrent() : sound->volumeSFXCurrent(); };
  if (GetParam().music) {
    // A part volume, to show that toggling does not bring it back. The run goes from 0.4, shown as
    // on, to 0 on the first tap and to 1 on the second.
    sound->CustomVolumeBGSound(0.4f);
  } else {
    sound->CustomVolumeSFXSound(0.4f);
  }
  ui.StartPlay();
  ui.Tap("pause");
  const std::string image = std::string("/UI/GUIDialogGamePause/Panel/") + GetParam().image;
  EXPECT_EQ(ui.ImageAt(image).sprite().path, GetParam().onSprite);
  ui.Tap(GetParam().control);
  EXPECT_EQ(volume(), 0);
  EXPECT_EQ(ui.ImageAt(image).sprite().path, GetParam().offSprite);
  ui.Tap(GetParam().control);
  EXPECT_EQ(volume(), 1);
  EXPECT_EQ(ui.ImageAt(image).sprite().path, GetParam().onSprite);
}

INSTANTIATE_TEST_SUITE_P(
    Volumes, SoundToggle,
    testing::Values(ToggleCase{"sfx", "SoundSFX", "sprites/btn_sfx_on.svg", "sprites/btn_sfx_off.svg", false},
                    ToggleCase{"music", "SoundBG", "sprites/btn_music_on.svg", "sprites/btn_music_off.svg", true}));

TEST(SoundToggleImage, ShowsOffWhenTheDialogOpensMuted) {
  LevelUi ui("level.json");
  // Muted before the dialog opens, so the picture has to be set on opening and not just on a tap.
  // The music picture must stay on, since the two volumes are separate.
  SoundGameManager::Instance->CustomVolumeSFXSound(0);
  ui.StartPlay();
  ui.Tap("pause");
  EXPECT_EQ(ui.ImageAt("/UI/GUIDialogGamePause/Panel/SoundSFX").sprite().path, "sprites/btn_sfx_off.svg");
  EXPECT_EQ(ui.ImageAt("/UI/GUIDialogGamePause/Panel/SoundBG").sprite().path, "sprites/btn_music_on.svg");
}

// The advertisement each dialog asks for last. (Hiding every screen hides the banner too,
// so a dialog's opening is preceded by a hide.)
struct AdCase {
  const char* name;
  std::function<void(LevelUi&)> act;
  const char* lastRequest;
};

class DialogAds : public testing::TestWithParam<AdCase> {
 protected:
  // The hook is static and outlives the test, while the lambda put in it refers to that test's
  // local variables. Clearing it here also covers a test that fails.
  void TearDown() override { AdmobManager::onTrace = nullptr; }
};

TEST_P(DialogAds, AskForTheirAdvertisement) {
  LevelUi ui("level.json");
  ui.StartPlay();
  std::string last;
  // Set after play has started, so the requests made while the level comes up are not recorded.
  AdmobManager::onTrace = [&](const std::string& what, const std::string&) {
    // Each show or hide overwrites the one before and other traces are ignored. Opening the pause
    // dialog gives a hide and then "banner-show", so the show is what remains.
    if (what.find("-show") != std::string::npos || what.find("-hide") != std::string::npos) last = what;
  };
  GetParam().act(ui);
  EXPECT_EQ(last, GetParam().lastRequest);
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, DialogAds,
    testing::Values(AdCase{"PauseShowsTheBanner", OpenPause, "banner-show"},
                    AdCase{"ResumeHidesIt",
                           [](LevelUi& ui) {
                             // Pausing leaves "banner-show" as the last request, so the expected
                             // "banner-hide" can only come from the resume.
                             OpenPause(ui);
                             ui.Tap("resume");
                           },
                           "banner-hide"},
                    AdCase{"GameOverShowsAnInterstitial", OpenGameOver, "interstitial-show"},
                    AdCase{"FinishShowsAnInterstitial", OpenFinish, "interstitial-show"}),
    [](const testing::TestParamInfo<AdCase>& info) { return std::string(info.param.name); });

struct HealthCase {
  float current;
  float max;
  float fill;
};

class HealthBar : public testing::TestWithParam<HealthCase> {};

TEST_P(HealthBar, FillsByShareOfTheMaximum) {
  LevelUi ui("pad.json");
  GUIPropertyPlayer* bar = GUIPropertyPlayer::intance();
  ASSERT_NE(bar, nullptr);
  // The bar is called directly, so the test does not depend on a hero or on how damage reaches the
  // screen.
  bar->ShowHealth(GetParam().current, GetParam().max);
  EXPECT_FLOAT_EQ(ui.ImageAt("/UI/GUIPropertyPlayer/HpFill").fillAmount(), GetParam().fill);
}

// 50 of 100 fills half, 120 of 100 would be 1.2 and stops at 1, and -5 stops at 0. A maximum of 0
// or below gives an empty bar whatever the current value, so no share is worked out from it.
INSTANTIATE_TEST_SUITE_P(HitPoints, HealthBar,
                         testing::Values(HealthCase{50, 100, 0.5f}, HealthCase{120, 100, 1}, HealthCase{-5, 100, 0},
                                         HealthCase{0, 0, 0}, HealthCase{10, 0, 0}, HealthCase{5, -3, 0}));

TEST(StatusBar, NoHeroOnScreenShowsAnEmptyBar) {
  // The roster reports (0, 0) while no hero is current: the bar hears it when it is shown.
  LevelUi ui("level.json");
  ui.StartPlay();
  EXPECT_EQ(ui.ImageAt("/UI/GUIPropertyPlayer/HpFill").fillAmount(), 0);
}

TEST(StatusBar, CountersFollowTheWallet) {
  LevelUi ui("pad.json");
  GameContain::Instance->PlussGold(250);
  GameContain::Instance->PlussBullet(7);
  // Takes more than was added: 250 - 300 = -50. The label has to show the negative amount, not
  // stop at 0.
  GameContain::Instance->LossGold(300);
  auto label = [&](const char* path) {
    return ui.Object(std::string("/UI/GUIPropertyPlayer/") + path).GetComponent<engine::Text>()->text();
  };
  EXPECT_EQ(label("GoldText"), "-50");
  EXPECT_EQ(label("BulletText"), "7");
}

TEST(StatusBar, HeartsFollowTheHeroesLives) {
  LevelUi ui("pad.json");
  // The status is set by hand because this test does not go through StartPlay.
  GameManager::ChangeStatusGame(Status::Playing);
  PlayerManager::Instance->ResetAllHero();
  auto heart = [&](const char* hero) { return ui.ImageAt(std::string("/UI/GUIPropertyPlayer/Lives/") + hero).color(); };
  // The lit colour is read from a living hero's heart, so the test holds whatever colour the level
  // data uses.
  const engine::Color lit = heart("Red");
  PlayerManager::Instance->HeroDie(Enum::PlayerStype::Blue);
  EXPECT_EQ(heart("Red"), lit);
  // Only Blue's heart may change. The checks on either side of this one catch an update that dims
  // the wrong heart or the whole row.
  EXPECT_NE(heart("Blue"), lit);
  EXPECT_EQ(heart("Green"), lit);
  PlayerManager::Instance->RevivalLifeHero(Enum::PlayerStype::Blue);
  EXPECT_EQ(heart("Blue"), lit);
}

struct PortraitCase {
  Enum::PlayerStype hero;
  const char* sprite;
};

class Portrait : public testing::TestWithParam<PortraitCase> {};

TEST_P(Portrait, ShowsTheHeroOrStaysForNone) {
  LevelUi ui("pad.json");
  // Gives the portrait a known starting picture. The Null case must leave Green showing, while Red
  // and Blue must replace it.
  GUIPropertyPlayer::intance()->ShowUICharacter(Enum::PlayerStype::Green);
  GUIPropertyPlayer::intance()->ShowUICharacter(GetParam().hero);
  EXPECT_EQ(ui.ImageAt("/UI/GUIPropertyPlayer/Portrait").sprite().path, GetParam().sprite);
}

INSTANTIATE_TEST_SUITE_P(Heroes, Portrait,
                         testing::Values(PortraitCase{Enum::PlayerStype::Red, "sprites/portrait_red.svg"},
                                         PortraitCase{Enum::PlayerStype::Blue, "sprites/portrait_blue.svg"},
                                         PortraitCase{Enum::PlayerStype::Null, "sprites/portrait_green.svg"}));

}  // namespace
}  // namespace ui_level_test
