// The way a player goes through the game, played by scripts through the real binary: from the
// menu into a level, pause and resume, back home, and into the level again; and where each
// button of the level's dialogs leads.

#include <gtest/gtest.h>

#include <fstream>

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
  EXPECT_EQ(home["timeScale"], 1) << "the menu runs even when the level was left paused";

  // The level entered again after a home from the pause dialog plays at full speed, and the
  // finger left on the pad in the last run does not walk the new hero.
  EXPECT_EQ(r.dump["scene"], "Level 1-1");
  EXPECT_EQ(Status(r.dump), "Playing");
  EXPECT_EQ(r.dump["timeScale"], 1);
  EXPECT_TRUE(Shown(r.dump, "/UI/GUIGameControl"));
  EXPECT_TRUE(Shown(r.dump, kHero));
  EXPECT_NEAR(X(r.dump, kHero), X(r.dump, "/PlayerManager/PointStart"), 0.05);
}

// ---- dialog buttons ------------------------------------------------------------------------

// How a dialog is reached in Level 1-1: a script, and the status after which it opens.
struct DialogWay {
  std::string script;
  const char* status;  // empty: the script's own times are used
  double dialogDelay;  // from that status to the dialog
};

struct DialogButtonCase {
  const char* what;
  const DialogWay* way;
  const char* button;
  const char* scene;  // where the button leads
};

// Written next to the test's other files: the way's script and one tap on the dialog.
std::string ScriptWithTap(const std::string& base, double at, const std::string& button) {
  const std::string path = Tmp("dialog_script.txt");
  std::ofstream(path) << Slurp(base) << "\n" << Fixed(at) << " tap " << button << "\n";
  return path;
}

TEST(LevelFlow, EachDialogButtonLeadsWhereItSays) {
  const DialogWay pause{Data("pause_at_two.txt"), "", 0};
  const DialogWay over{Data("../../levels/data/l11_all_lost.txt"), "GameOver", 2};
  const DialogWay finish{Solution("Level 1-1"), "GameFinish", 1};
  const DialogButtonCase cases[] = {
      {"pause, replay", &pause, "replay", "Level 1-1"},  {"game over, replay", &over, "replay", "Level 1-1"},
      {"game over, next", &over, "next", "Level 1-2"},   {"game over, home", &over, "home", "Menu Game"},
      {"finish, replay", &finish, "replay", "Level 1-1"}, {"finish, home", &finish, "home", "Menu Game"},
  };
  for (const DialogButtonCase& tc : cases) {
    SCOPED_TRACE(tc.what);
    double open = 2.2;  // the pause way's dialog
    if (*tc.way->status) {
      GameRun probe = Play("probe", "--scene 'Level 1-1' --seconds 40 --input " + Quote(tc.way->script));
      const double reached = probe.StatusTime(tc.way->status);
      ASSERT_GT(reached, 0) << "the script no longer reaches " << tc.way->status;
      open = reached + tc.way->dialogDelay + 0.2;
    }
    // No interstitial over the dialog: the tap reaches its button.
    GameRun r = Play("dialog", "--scene 'Level 1-1' --ads-fill 0 --seconds " + Fixed(open + 2.5) + " --input " +
                                   Quote(ScriptWithTap(tc.way->script, open, tc.button)));
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> scenes = r.Scenes();
    ASSERT_GE(scenes.size(), 2u) << "the button loaded nothing";
    EXPECT_EQ(scenes.back(), tc.scene);
    EXPECT_EQ(r.dump["scene"], tc.scene);
    if (std::string(tc.scene) != "Menu Game") {
      EXPECT_EQ(scenes[scenes.size() - 2], "Scenes Loading Level");
      EXPECT_EQ(Status(r.dump), "Playing");
      EXPECT_EQ(r.dump["timeScale"], 1);
      const Json& roster = Component(r.dump, "/PlayerManager", "PlayerManager");
      EXPECT_TRUE(roster["_lifeHeroRed"].get<bool>() && roster["_lifeHeroBlue"].get<bool>() &&
                  roster["_lifeHeroGreen"].get<bool>())
          << "the heroes lost in the last run are still down";
    }
  }
}

}  // namespace
}  // namespace flow
