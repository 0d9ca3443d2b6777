// The main menu's buttons: the map, the volume toggles, the reset, the links; keys alone.

#include <gtest/gtest.h>

#include <filesystem>

#include "core/game_contain.h"
#include "menu_world.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/image.h"
#include "services/sound_game_manager.h"
#include "ui/city_selection_map.h"

namespace menu_test {
namespace {

const char* kSfxButton = "/Canvas/MenuPanel/ButtonSFX";
const char* kMusicButton = "/Canvas/MenuPanel/ButtonMusic";

TEST(MenuButtons, TheVolumeTogglesSwitchBetweenZeroAndOneAndShowIt) {
  MenuWorld w;
  w.LoadMenu();
  SoundGameManager& sound = *SoundGameManager::Instance;
  EXPECT_EQ(w.Get<engine::Image>(kSfxButton).sprite().path, "sprites/btn_sfx_on.svg");
  EXPECT_TRUE(sound.audioSource()->isPlaying());  // the menu music
  w.Tap("sfx");
  EXPECT_EQ(sound.GetVolumeSFXCurrent(), 0);
  EXPECT_EQ(w.Get<engine::Image>(kSfxButton).sprite().path, "sprites/btn_sfx_off.svg");
  w.Tap("music");
  EXPECT_EQ(sound.GetVolumeBGCurrent(), 0);
  EXPECT_EQ(w.Get<engine::Image>(kMusicButton).sprite().path, "sprites/btn_music_off.svg");
  EXPECT_FALSE(sound.audioSource()->isPlaying());
  w.Tap("sfx");
  w.Tap("music");
  EXPECT_EQ(sound.GetVolumeSFXCurrent(), 1);
  EXPECT_EQ(sound.GetVolumeBGCurrent(), 1);
  EXPECT_TRUE(sound.audioSource()->isPlaying());
  EXPECT_EQ(w.Get<engine::Image>(kMusicButton).sprite().path, "sprites/btn_music_on.svg");
}

// A volume above zero counts as on, so 0.4 goes to 0 and not up to 1. The value is stored before
// LoadMenu so that the menu starts with it.
TEST(MenuButtons, AHalfVolumeTogglesToZero) {
  MenuWorld w;
  w.store().SetFloat("volumeSFX", 0.4f);
  w.LoadMenu();
  w.Tap("sfx");
  EXPECT_EQ(SoundGameManager::Instance->GetVolumeSFXCurrent(), 0);
}

// Two worlds in turn open the same store file. The inner scopes matter: the first world is
// destroyed before the second opens the file, so the second sees what was really written.
TEST(MenuButtons, TheTogglesAreKeptForTheNextRun) {
  const auto file = std::filesystem::temp_directory_path() / "herotrio_menu_volumes.db";
  // Clears what an interrupted run may have left, which would otherwise change the starting
  // volumes.
  std::filesystem::remove(file);
  {
    MenuWorld w(file.string());
    w.LoadMenu();
    w.Tap("music");
    w.world->Quit();
    w.Frames(1);
  }
  {
    MenuWorld w(file.string());
    // Read before the menu loads, so the values come from the file and not from the menu's own
    // start. The default of -1 tells a stored 0 from a missing key. The effects volume was never
    // tapped and must still be there as 1.
    EXPECT_EQ(w.store().GetFloat("volumeBG", -1), 0);
    EXPECT_EQ(w.store().GetFloat("volumeSFX", -1), 1);
    w.LoadMenu();
    EXPECT_EQ(SoundGameManager::Instance->GetVolumeBGCurrent(), 0);
    EXPECT_EQ(w.Get<engine::Image>(kMusicButton).sprite().path, "sprites/btn_music_off.svg");
    EXPECT_FALSE(SoundGameManager::Instance->audioSource()->isPlaying());
  }
  std::filesystem::remove(file);
}

TEST(MenuButtons, ResetAsksFirstAndNoKeepsEverything) {
  MenuWorld w;
  w.store().SetInt("Level 1-1", 3);
  w.LoadMenu();
  w.Tap("reset");
  EXPECT_TRUE(w.Active("/Canvas/ResetConfirm"));
  w.Tap("no");
  EXPECT_FALSE(w.Active("/Canvas/ResetConfirm"));
  EXPECT_EQ(w.store().GetInt("Level 1-1", -1), 3);
}

TEST(MenuButtons, ResetErasesTheProgressAndTheMenuStartsAgainFromTheStartMarks) {
  MenuWorld w;
  // Progress, money and a volume are all put in before the menu loads, so the reset has something
  // of each kind to erase.
  for (const char* key : {"Level 1-1", "Level 1-2", "City_2", "Level 2-1"}) w.store().SetInt(key, 2);
  w.store().SetInt("gold", 900);
  w.store().SetInt("bullet", 30);
  w.store().SetFloat("volumeSFX", 0.5f);
  w.LoadMenu();
  w.Tap("reset");
  w.Tap("yes");
  w.Frames(2);
  EXPECT_EQ(GameContain::Instance->GetGold(), 0);
  EXPECT_EQ(GameContain::Instance->GetBullet(), 0);
  // The volumes go along with the progress. Gold is different: its key is back with the value 0,
  // which the default of -1 in the check below would expose if it were missing.
  for (const char* key : {"Level 1-1", "Level 1-2", "City_2", "Level 2-1", "volumeSFX", "volumeBG"}) {
    EXPECT_FALSE(w.store().HasKey(key)) << key;
  }
  EXPECT_EQ(w.store().GetInt("gold", -1), 0);
  // Opening the map writes the first start mark, City_1 = 1, and opening the first city's board
  // writes Level 1-1 = 0. City_2 had been stored as 2, so finding it locked shows that the map was
  // built from the erased store.
  w.Tap("play");
  EXPECT_EQ(w.store().GetInt("City_1", 0), 1);
  EXPECT_FALSE(w.Get<City_Selection_Map>(std::string(kMap) + "/MapArea/City_2").isUnlockCity());
  w.Tap("city-1");
  EXPECT_EQ(w.store().GetInt("Level 1-1", -1), 0);
}

TEST(MenuButtons, TheLinksGoToTheBrowser) {
  MenuWorld w;
  w.LoadMenu();
  w.Tap("more-games");
  w.Tap("rate");
  // The fixture's link handler records the addresses instead of opening them, in the order of the
  // taps.
  EXPECT_EQ(w.links, (std::vector<std::string>{"https://herotrio.example.com/more-games",
                                                "https://herotrio.example.com/rate"}));
}

TEST(MenuButtons, TheMenuAsksForTheBannerAndPlayHidesIt) {
  MenuWorld w;
  w.LoadMenu();
  ASSERT_NE(w.ads, nullptr);
  // Drops the calls made while the menu loaded. The idle frame that follows is part of the check:
  // a banner request repeated in each frame would appear before "banner.hide" and fail the
  // comparison.
  w.ads->TakeCalls();
  w.Frames(1);
  w.Tap("play");
  EXPECT_EQ(w.ads->TakeCalls(), "banner.hide");
  w.LoadMenu();
  EXPECT_EQ(w.ads->TakeCalls(), "banner.show");
}

TEST(MenuButtons, KeysAloneReachALevel) {
  MenuWorld w;
  w.LoadMenu();
  w.Key("Return");
  ASSERT_TRUE(w.Active(kMap));
  w.Key("1");
  ASSERT_TRUE(w.Active(kBoard1));
  // The map behind the board hears nothing: "1" started no second board, Escape closes the board only.
  w.Key("Escape");
  EXPECT_FALSE(w.Active(kBoard1));
  EXPECT_TRUE(w.Active(kMap));
  // The first press opens the board again, and the second, now heard by the board, starts its
  // level. The extra frame lets the loading scene become the active one.
  w.Key("1");
  w.Key("1");
  w.Frames(1);
  EXPECT_EQ(w.world->activeScene()->name(), "Scenes Loading Level");
}

}  // namespace
}  // namespace menu_test

namespace menu_test {
namespace {

TEST(MenuButtons, ScriptControlsReachTheTopPanelOnly) {
  MenuWorld w;
  w.LoadMenu();
  w.Tap("play");
  // Calls ScriptTap directly because a false result is expected here, and the fixture's Tap would
  // throw on it.
  EXPECT_FALSE(w.input->ScriptTap("play")) << "the menu under the map is out of reach";
  w.Tap("city-1");
  // Both panels have a control named "back". With the board open the tap must reach the board's,
  // and the same name closes the map once the board is gone.
  w.Tap("back");
  EXPECT_FALSE(w.Active(kBoard1));
  EXPECT_TRUE(w.Active(kMap));
  w.Tap("back");
  EXPECT_FALSE(w.Active(kMap));
  w.Tap("play");
  EXPECT_TRUE(w.Active(kMap));
}

}  // namespace
}  // namespace menu_test
