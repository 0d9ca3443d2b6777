// The way a player goes through the game, played by scripts through the real binary: from the
// menu into a level, pause and resume, back home, and into the level again.

#include <gtest/gtest.h>

#include "game_run.h"

namespace flow {
namespace {

const char* kHero = "/PlayerManager/HeroRed";

TEST(LevelFlow, MenuToLevelPauseResumeHomeAndBackIn) {
  GameRun r = Play("pause", "--seconds 10 --dump-at 3.9,4.5,4.9,5.9,6.9 --input " +
                                Quote(Data("pause_resume_home.txt")));
  ASSERT_EQ(r.status, 0) << r.err;

  const std::vector<std::string> scenes = {"Menu Game", "Scenes Loading Level", "Level 1-1",
                                           "Menu Game", "Scenes Loading Level", "Level 1-1"};
  EXPECT_EQ(r.Scenes(), scenes);
  // Home from the pause dialog leaves the status as it was until the next level starts.
  const std::vector<std::string> statuses = {"MenuGame->MenuLevel", "MenuLevel->Playing", "Playing->Pause",
                                             "Pause->Playing",      "Playing->Pause",     "Pause->MenuLevel",
                                             "MenuLevel->Playing"};
  EXPECT_EQ(r.Statuses(), statuses);

  Json walking = r.DumpAt(3.9);
  EXPECT_EQ(Status(walking), "Playing");
  EXPECT_TRUE(Shown(walking, "/UI/GUIGameControl"));
  EXPECT_FALSE(Shown(walking, "/UI/GUIDialogGamePause"));

  // Paused: the dialog alone, time frozen, the hero where the pause found it.
  Json paused = r.DumpAt(4.5), stillPaused = r.DumpAt(4.9);
  EXPECT_EQ(Status(paused), "Pause");
  EXPECT_EQ(paused["timeScale"], 0);
  EXPECT_TRUE(Shown(paused, "/UI/GUIDialogGamePause"));
  for (const char* hidden : {"/UI/GUIGameControl", "/UI/GUIBTGame", "/UI/GUIPropertyPlayer"}) {
    EXPECT_FALSE(Shown(paused, hidden)) << hidden;
  }
  EXPECT_GT(X(paused, kHero), X(walking, kHero)) << "the hero did not walk before the pause";
  EXPECT_EQ(X(stillPaused, kHero), X(paused, kHero)) << "the hero moved while paused";

  Json resumed = r.DumpAt(5.9);
  EXPECT_EQ(Status(resumed), "Playing");
  EXPECT_EQ(resumed["timeScale"], 1);
  EXPECT_FALSE(Shown(resumed, "/UI/GUIDialogGamePause"));
  EXPECT_TRUE(Shown(resumed, "/UI/GUIGameControl"));
  EXPECT_GT(X(resumed, kHero), X(stillPaused, kHero) + 0.5) << "the hero does not walk after the resume";

  Json home = r.DumpAt(6.9);
  EXPECT_EQ(home["scene"], "Menu Game");
  EXPECT_TRUE(Shown(home, "/Canvas/MenuPanel"));
  EXPECT_FALSE(HasObject(home, "/UI"));

  // The level entered again after a home from the pause dialog plays at full speed.
  EXPECT_EQ(r.dump["scene"], "Level 1-1");
  EXPECT_EQ(Status(r.dump), "Playing");
  EXPECT_EQ(r.dump["timeScale"], 1);
  EXPECT_TRUE(Shown(r.dump, "/UI/GUIGameControl"));
  EXPECT_TRUE(Shown(r.dump, kHero));
}

}  // namespace
}  // namespace flow
