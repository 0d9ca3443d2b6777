// The screen switcher: each key shows and hides its own screen and no other; keys without a
// screen are reported; the first screen listed under a key wins.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level_ui_fixture.h"
#include "platform/core/log.h"
#include "ui/gui_game_level.h"

namespace ui_level_test {
namespace {

struct ScreenCase {
  Enum::GUI key;
  const char* object;
};

class ScreenByKey : public testing::TestWithParam<ScreenCase> {};

// Starts from a scene with all screens hidden, so the text compared after ShowGUI holds the name
// of the one screen asked for; a second screen would lengthen it and fail the test. Hiding by the
// same key must bring back the empty string.
TEST_P(ScreenByKey, ShowsAndHidesOnlyItsScreen) {
  LevelUi ui("pad.json");
  GUIGameLevel* switcher = GUIGameLevel::Instance;
  ASSERT_NE(switcher, nullptr);
  switcher->HideAllGUI();
  EXPECT_EQ(ShownScreens(ui), "");
  switcher->ShowGUI(GetParam().key);
  EXPECT_EQ(ShownScreens(ui), GetParam().object);
  switcher->HideGUI(GetParam().key);
  EXPECT_EQ(ShownScreens(ui), "");
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, ScreenByKey,
                         testing::Values(ScreenCase{Enum::GUI::Control, "GUIGameControl"},
                                         ScreenCase{Enum::GUI::BT_Game, "GUIBTGame"},
                                         ScreenCase{Enum::GUI::PropertyPlayer, "GUIPropertyPlayer"},
                                         ScreenCase{Enum::GUI::Pause, "GUIDialogGamePause"},
                                         ScreenCase{Enum::GUI::Shop, "GUIShopGame"},
                                         ScreenCase{Enum::GUI::GameOver, "GUIDialogGameOver"},
                                         ScreenCase{Enum::GUI::GameFinish, "GUIDialogGameFinish"}));

class KeyWithoutScreen : public testing::TestWithParam<Enum::GUI> {};

TEST_P(KeyWithoutScreen, IsReportedAndChangesNothing) {
  LevelUi ui("pad.json");
  // The screens are left as the scene opens them, so the check covers both an unwanted show and an
  // unwanted hide.
  const std::string before = ShownScreens(ui);
  for (bool show : {true, false}) {
    // A new capture in each pass, so the error logged by ShowGUI cannot satisfy the check for
    // HideGUI.
    engine::LogCapture log;
    if (show) {
      GUIGameLevel::Instance->ShowGUI(GetParam());
    } else {
      GUIGameLevel::Instance->HideGUI(GetParam());
    }
    EXPECT_TRUE(log.Contains("Recheck GUI", engine::LogLevel::Error));
    EXPECT_EQ(ShownScreens(ui), before);
  }
}

INSTANTIATE_TEST_SUITE_P(UnlistedKeys, KeyWithoutScreen, testing::Values(Enum::GUI::GameLose, Enum::GUI::Null));

// Two corner-button screens listed under the same key: only the first is ever switched.
TEST(ScreenRegistry, FirstScreenListedUnderAKeyWins) {
  LevelUi ui("duplicate.json");
  GUIGameLevel* switcher = GUIGameLevel::Instance;
  ASSERT_NE(switcher, nullptr);
  // Both screens start active. Hiding the key turns off First while Second stays on, which shows
  // that the key leads to First alone.
  switcher->HideGUI(Enum::GUI::BT_Game);
  EXPECT_FALSE(ui.Active("/UI/First"));
  EXPECT_TRUE(ui.Active("/UI/Second"));
  switcher->ShowGUI(Enum::GUI::BT_Game);
  EXPECT_TRUE(ui.Active("/UI/First"));
  // Second stays on even here: HideAllGUI does not reach a screen whose key was already taken, so
  // such a screen keeps the state the scene gave it.
  switcher->HideAllGUI();
  EXPECT_FALSE(ui.Active("/UI/First"));
  EXPECT_TRUE(ui.Active("/UI/Second"));
}

}  // namespace
}  // namespace ui_level_test
