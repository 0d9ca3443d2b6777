// Sound toggles and the wallet kept across runs of the real binary, and the advertising requests of the menu,
// the pause dialog and the end of a level, with and without ads to show.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "game_run.h"

namespace flow {
namespace {

// ---- volumes -----------------------------------------------------------------------------

struct VolumeCase {
  const char* what;
  const char* start;  // scene the toggles are pressed in
  const char* script;
  const char* storeSet;
  double sfx, music;  // volumes after the toggles
};

TEST(Volumes, TogglesSurviveARestartWithTheSameStore) {
  const VolumeCase cases[] = {
      {"menu, from full volume", "Menu Game", "volumes_menu.txt", "", 0, 0},
      {"menu, from off and a low music", "Menu Game", "volumes_menu.txt",
       "--store-set volumeSFX=0 --store-set volumeBG=0.4", 1, 0},
      {"pause dialog, from full volume", "Level 1-1", "volumes_pause.txt", "", 0, 0},
      {"menu, kept when the game goes to the background", "Menu Game", "volumes_focus.txt", "", 0, 1},
  };
  for (const VolumeCase& tc : cases) {
    SCOPED_TRACE(tc.what);
    const std::string store = " --store " + Quote(Tmp("volumes.sqlite"));
    std::filesystem::remove(Tmp("volumes.sqlite"));
    GameRun r = Play("toggle", std::string("--scene ") + Quote(tc.start) + " --seconds 5 --input " +
                                   Quote(Data(tc.script)) + " " + tc.storeSet + store);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.dump["store"]["volumeSFX"], tc.sfx);
    EXPECT_EQ(r.dump["store"]["volumeBG"], tc.music);

    GameRun next = Play("restart", "--scene 'Menu Game' --frames 5" + store);
    ASSERT_EQ(next.status, 0) << next.err;
    const Json& sound = Component(next.dump, "/Singletons", "SoundGameManager");
    EXPECT_EQ(sound["_volumeSFXCurrent"], tc.sfx);
    EXPECT_EQ(sound["_volumeBGCurrent"], tc.music);
    const Json& menu = Component(next.dump, "/Canvas/MenuPanel", "MenuGameButton");
    EXPECT_EQ(Component(next.dump, "/Canvas/MenuPanel/ButtonSFX", "Image")["sprite"],
              menu[tc.sfx != 0 ? "_spriteOnSoundSFX" : "_spriteOffSoundSFX"]);
    EXPECT_EQ(Component(next.dump, "/Canvas/MenuPanel/ButtonMusic", "Image")["sprite"],
              menu[tc.music != 0 ? "_spriteOnSoundBG" : "_spriteOffSoundBG"]);
  }
}

// The wallet goes to disk at quit: bullets spent in a level are gone in the next run.
TEST(Wallet, BulletsSpentInALevelAreKeptAtQuit) {
  const std::string store = " --store " + Quote(Tmp("wallet.sqlite"));
  std::filesystem::remove(Tmp("wallet.sqlite"));
  GameRun r = Play("shots", "--scene 'Level 1-1' --seconds 5 --store-set bullet=3 --store-set gold=50 --input " +
                                Quote(Data("two_shots_quit.txt")) + store);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_LT(r.dump["time"].get<double>(), 3.5) << "the quit did not end the run";
  EXPECT_EQ(r.dump["store"]["bullet"], 1);
  EXPECT_EQ(r.dump["store"]["gold"], 50);

  GameRun next = Play("shots_next", "--scene 'Level 1-1' --seconds 1.5" + store);
  ASSERT_EQ(next.status, 0) << next.err;
  EXPECT_EQ(Component(next.dump, "/UI/GUIPropertyPlayer/BulletText", "Text")["text"], "1");
  EXPECT_EQ(Component(next.dump, "/UI/GUIPropertyPlayer/GoldText", "Text")["text"], "50");
}

// ---- advertising -------------------------------------------------------------------------

const char* kBannerStrip = "/Singletons/AdBanner";
const char* kInterstitial = "/Singletons/AdInterstitial";

struct FillCase {
  double fill;
  bool filled;
};
const FillCase kFills[] = {{1, true}, {0, false}};

std::string Fill(const FillCase& tc) { return " --ads-fill " + Fixed(tc.fill); }

// The menu asks for the banner, the world map hides it, the pause dialog asks for it again.
TEST(Ads, BannerOnTheMenuGoneOnTheMapAskedForByThePauseDialog) {
  for (const FillCase& tc : kFills) {
    SCOPED_TRACE("fill " + Fixed(tc.fill));
    GameRun r = Play("banner", "--seconds 4.5 --dump-at 1.2,2 --input " + Quote(Data("pause_resume_home.txt")) + Fill(tc));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.HasAd("banner-request"));
    EXPECT_TRUE(r.HasAd("banner-show"));
    EXPECT_TRUE(r.HasAd(tc.filled ? "banner-loaded" : "banner-failed"));
    EXPECT_TRUE(r.HasAd(tc.filled ? "interstitial-loaded" : "interstitial-failed"));
    // The banner's load ends while the map is open, and a finished load hides the banner.
    Json menu = r.DumpAt(1.2);
    EXPECT_TRUE(Shown(menu, "/Canvas/WorldMap")) << "the map opens with or without ads";
    EXPECT_FALSE(HasObject(menu, kBannerStrip) && Shown(menu, kBannerStrip)) << "banner over the map";

    bool bannerAskedInPause = false;
    const double paused = r.StatusTime("Pause");
    ASSERT_GT(paused, 0);
    for (const Json& j : r.Kind("ad")) {
      bannerAskedInPause |= j["what"] == "banner-show" && j["time"].get<double>() >= paused;
    }
    EXPECT_TRUE(bannerAskedInPause);
    EXPECT_EQ(Shown(r.dump, "/UI/GUIDialogGamePause"), true);
    EXPECT_EQ(HasObject(r.dump, kBannerStrip) && Shown(r.dump, kBannerStrip), tc.filled);
  }
}

// The first menu visit asks for the banner before it has loaded: it shows once loaded, unless
// a screen hid it meanwhile.
TEST(Ads, TheFirstMenuVisitShowsTheBannerAsSoonAsItHasLoaded) {
  GameRun stay = Play("banner_first", "--seconds 2");
  ASSERT_EQ(stay.status, 0) << stay.err;
  ASSERT_TRUE(stay.HasAd("banner-loaded"));
  EXPECT_TRUE(HasObject(stay.dump, kBannerStrip) && Shown(stay.dump, kBannerStrip));
  const std::string script = Tmp("open_map_script.txt");
  std::ofstream(script) << "0.5 tap play\n";
  GameRun map = Play("banner_map", "--seconds 2 --input " + Quote(script));
  ASSERT_EQ(map.status, 0) << map.err;
  ASSERT_TRUE(map.HasAd("banner-loaded"));
  EXPECT_FALSE(HasObject(map.dump, kBannerStrip) && Shown(map.dump, kBannerStrip)) << "banner over the map";
}

TEST(Ads, TheEndOfALevelAsksForTheInterstitialAndTheGameGoesOnWithoutOne) {
  GameRun probe = Play("probe", "--scene 'Level 1-1' --seconds 25 --input " + Quote(Solution("Level 1-1")));
  const double finished = probe.StatusTime("GameFinish");
  ASSERT_GT(finished, 0) << "the solution no longer finishes the level";
  const std::string script = Tmp("end_script.txt");
  std::ofstream(script) << Slurp(Solution("Level 1-1")) << "\n"
                        << Fixed(finished + 1.6) << " tap home\n"  // under the ad, if there is one
                        << Fixed(finished + 2.0) << " tap ad-close\n"
                        << Fixed(finished + 2.4) << " tap home\n";
  for (const FillCase& tc : kFills) {
    SCOPED_TRACE("fill " + Fixed(tc.fill));
    const double dialog = finished + 1.5;
    GameRun r = Play("end", "--scene 'Level 1-1' --seconds " + Fixed(finished + 3) + " --dump-at " + Fixed(dialog) +
                                " --input " + Quote(script) + Fill(tc));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.HasAd("interstitial-show", tc.filled ? "shown" : "not loaded"));
    Json atDialog = r.DumpAt(dialog);
    EXPECT_TRUE(Shown(atDialog, "/UI/GUIDialogGameFinish"));
    EXPECT_EQ(HasObject(atDialog, kInterstitial) && Shown(atDialog, kInterstitial), tc.filled);
    if (tc.filled) {
      EXPECT_TRUE(r.HasAd("interstitial-closed"));
      // A fresh one is asked for once the shown one is closed.
      const std::vector<std::string> ads = r.Ads();
      auto closed = std::find(ads.begin(), ads.end(), "interstitial-closed");
      EXPECT_NE(std::find(closed, ads.end(), "interstitial-request"), ads.end());
    }
    EXPECT_EQ(r.dump["scene"], "Menu Game");
    EXPECT_FALSE(HasObject(r.dump, kInterstitial));
    // While the ad is up it holds the dialog's buttons: home works only after the close.
    const std::vector<Json> scenes = r.Kind("scene");
    ASSERT_EQ(scenes.size(), 2u);
    EXPECT_EQ(scenes[1]["time"].get<double>() > finished + 2.0, tc.filled);
  }
}

}  // namespace
}  // namespace flow
