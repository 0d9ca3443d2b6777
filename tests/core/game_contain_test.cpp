/*
 * Checks how the wallet of gold and bullets is loaded, changed, announced to listeners and saved.
 * A test fills the key-value store if it needs earlier values, calls MakeSystem, changes the
 * wallet, and then compares it with the store. Reads of saved values pass -1 as the default, so a
 * key that was never written can't be mistaken for a saved 0.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/game_contain.h"
#include "core/game_level_manager.h"
#include "core/game_manager.h"
#include "core/loading_scenes.h"
#include "core_test_support.h"
#include "services/sound_game_manager.h"

namespace core_test {
namespace {

using Status = Enum::GameStatus;

// A listener-holding screen.
class Listener final {
 public:
  // Each listener gets a screen object of its own, because the wallet tells listeners apart by
  // their owning component: removal names just the owner, not the function.
  explicit Listener(engine::World& world) : owner(world.CreateObject("Screen").AddComponent<FakeScreens>()) {}
  FakeScreens* owner;
  std::vector<int32_t> heard;
  GameContain::ValueListener Fn() {
    // The lambda keeps a pointer to this Listener, so a copy of the Listener would not receive the
    // values; they go on landing in the original's list.
    return [this](int32_t v) { heard.push_back(v); };
  }
};

// The first scene's process-wide objects, made over whatever the store already holds.
class WalletTest : public CoreWorldTest {
 protected:
  // Call this after filling the store. The stored amounts are read while the components are
  // created, with no frame in between, so a value set later would not reach the wallet.
  void MakeSystem() {
    world->CreateScene("Menu Game");
    engine::GameObject& sys = world->CreateObject("GameSystem");
    manager = sys.AddComponent<GameManager>();
    wallet = sys.AddComponent<GameContain>();
    sys.AddComponent<LoadingScenes>();
  }
  GameManager* manager = nullptr;
  GameContain* wallet = nullptr;
};

TEST_F(WalletTest, AFirstStartWithAnEmptyStoreHasNothing) {
  MakeSystem();
  EXPECT_EQ(wallet->GetGold(), 0);
  EXPECT_EQ(wallet->GetBullet(), 0);
}

TEST_F(WalletTest, LoadsTheStoredGoldAndBullets) {
  store().SetInt("gold", 120);
  store().SetInt("bullet", 7);
  MakeSystem();
  EXPECT_EQ(wallet->GetGold(), 120);
  EXPECT_EQ(wallet->GetBullet(), 7);
  EXPECT_TRUE(wallet->CheckGold(120));
  EXPECT_FALSE(wallet->CheckGold(121));
  EXPECT_TRUE(wallet->CheckNummberBullet(7));
  EXPECT_FALSE(wallet->CheckNummberBullet(8));
}

TEST_F(WalletTest, ListenersHearTheValueAtOnceEveryChangeAndOnceMoreWhenLeaving) {
  MakeSystem();
  wallet->PlussGold(10);
  Listener a(*world), b(*world);
  wallet->AddEventGold(*a.owner, a.Fn());
  wallet->AddEventGold(*b.owner, b.Fn());
  wallet->LossGold(25);  // no lower limit: callers test first
  wallet->RemoveEventGold(*a.owner);
  wallet->PlussGold(5);
  // For a: 10 on adding, 10 - 25 = -15 on the loss, and -15 once more on removal. The later +5
  // reaches b alone, which hears -10.
  EXPECT_EQ(a.heard, (std::vector<int32_t>{10, -15, -15}));
  EXPECT_EQ(b.heard, (std::vector<int32_t>{10, -15, -10}));
}

TEST_F(WalletTest, BulletsNeverGoBelowZero) {
  store().SetInt("bullet", 3);
  MakeSystem();
  Listener a(*world);
  wallet->AddEventBullet(*a.owner, a.Fn());
  wallet->LossBullet(5);
  wallet->PlussBullet(4);
  wallet->LossBullet(1);
  wallet->RemoveEventBullet(*a.owner);
  // 3 is heard on adding. Losing 5 stops at 0 instead of -2, so gaining 4 gives 4 and not 2;
  // losing 1 gives 3, repeated on removal.
  EXPECT_EQ(a.heard, (std::vector<int32_t>{3, 0, 4, 3, 3}));
}

TEST_F(WalletTest, ARemovedScreenHearsNothingMore) {
  MakeSystem();
  Listener a(*world);
  wallet->AddEventGold(*a.owner, a.Fn());
  world->Destroy(a.owner->gameObject());
  Run(1.0f / 60.0f);
  wallet->PlussGold(3);
  // The single 0 is the value heard on adding. Destroying the owner ends the registration without
  // the farewell call that RemoveEventGold makes.
  EXPECT_EQ(a.heard, (std::vector<int32_t>{0}));
}

TEST_F(WalletTest, ResetDataTellsNoOne) {
  store().SetInt("gold", 50);
  MakeSystem();
  Listener a(*world);
  wallet->AddEventGold(*a.owner, a.Fn());
  wallet->ResetData();
  EXPECT_EQ(wallet->GetGold(), 0);
  // Still just the 50 heard on adding, although the balance is now 0.
  EXPECT_EQ(a.heard, (std::vector<int32_t>{50}));
}

TEST_F(WalletTest, BulletLevelsPerHeroWithNullMeaningGreen) {
  MakeSystem();
  using H = Enum::PlayerStype;
  using L = Enum::LevelBulletHero;
  wallet->UpdateLevelBullet(H::Red, L::Level_2);
  wallet->UpdateLevelBullet(H::Green, L::Level_4);
  // An update for Null is dropped: Green keeps Level_4 below. Reading Null, however, answers with
  // Green's level.
  wallet->UpdateLevelBullet(H::Null, L::Level_1);
  EXPECT_EQ(wallet->GetLevelBullet(H::Red), L::Level_2);
  EXPECT_EQ(wallet->GetLevelBullet(H::Blue), L::Level_0);
  EXPECT_EQ(wallet->GetLevelBullet(H::Green), L::Level_4);
  EXPECT_EQ(wallet->GetLevelBullet(H::Null), L::Level_4);
}

TEST_F(WalletTest, FocusChangesAndQuitSaveTheWallet) {
  MakeSystem();
  wallet->PlussGold(40);
  world->SendApplicationFocus(false);
  EXPECT_EQ(store().GetInt("gold", -1), 40);
  wallet->LossGold(40);
  wallet->PlussBullet(2);
  world->SendApplicationFocus(true);
  // The balance went back to 0 on purpose: the first save left 40 in the store, so a 0 can come
  // only from the save on regaining focus.
  EXPECT_EQ(store().GetInt("gold", -1), 0);
  wallet->PlussGold(1);
  world->Quit();
  EXPECT_EQ(store().GetInt("gold", -1), 1);
  EXPECT_EQ(store().GetInt("bullet", -1), 2);
}

TEST_F(WalletTest, SavingAlsoKeepsTheSoundVolumes) {
  MakeSystem();
  auto* sound = manager->gameObject().AddComponent<SoundGameManager>();
  sound->CustomVolumeSFXSound(0.25f);
  sound->CustomVolumeBGSound(0);
  world->SendApplicationFocus(false);
  EXPECT_EQ(store().GetFloat("volumeSFX", -1), 0.25f);
  // A volume of 0 is a real setting and has to be written like any other.
  EXPECT_EQ(store().GetFloat("volumeBG", -1), 0.0f);
}

TEST_F(WalletTest, ResetGameEmptiesTheStore) {
  store().SetInt("gold", 9);
  store().SetInt("City_1", 1);
  store().SetFloat("volumeBG", 0.5f);
  MakeSystem();
  manager->ResetGame();
  EXPECT_EQ(wallet->GetGold(), 0);
  // Keys that are not the wallet's must go too, and nothing may save the zeroed wallet afterwards,
  // since that would put a gold key back.
  EXPECT_TRUE(store().All().empty());
}

// One way for a level to end, held as a member pointer so that a single test body covers both.
struct EndCase {
  const char* name;
  void (GameLevelManager::*end)();
};

class WalletSavedOnLevelEndTest : public WalletTest, public ::testing::WithParamInterface<EndCase> {};

// Without these saves, gold picked up in a level would live only in memory until the next
// focus change, and a killed process would lose it.
TEST_P(WalletSavedOnLevelEndTest, GoldEarnedInTheLevelIsOnDisk) {
  MakeSystem();
  auto* flow = world->CreateObject("Flow").AddComponent<GameLevelManager>();
  GameManager::ChangeStatusGame(Status::Playing);
  wallet->PlussGold(15);
  wallet->PlussBullet(4);
  (flow->*GetParam().end)();
  // No focus change, quit or frame comes before these reads, so the amounts must have been saved
  // inside the call that ended the level.
  EXPECT_EQ(store().GetInt("gold", -1), 15);
  EXPECT_EQ(store().GetInt("bullet", -1), 4);
}

INSTANTIATE_TEST_SUITE_P(Ends, WalletSavedOnLevelEndTest,
                         ::testing::Values(EndCase{"finish", &GameLevelManager::GameFinish},
                                           EndCase{"game_over", &GameLevelManager::GameOver}),
                         [](const auto& info) { return std::string(info.param.name); });

// A boss pays its reward after its death has finished the level: that gold goes to disk at once
// too, not with the next focus change.
TEST_F(WalletTest, GoldPaidAfterTheLevelIsFinishedIsOnDisk) {
  MakeSystem();
  auto* flow = world->CreateObject("Flow").AddComponent<GameLevelManager>();
  GameManager::ChangeStatusGame(Status::Playing);
  wallet->PlussGold(15);
  flow->GameFinish();
  wallet->PlussGold(100);
  // The finish saved 15; 115 shows that a gain made in GameFinish is written by the gain itself.
  EXPECT_EQ(store().GetInt("gold", -1), 115);
}

TEST_F(WalletTest, LeavingTheLevelSceneSavesTheWallet) {
  MakeSystem();
  world->CreateObject("Flow").AddComponent<GameLevelManager>();
  wallet->PlussGold(8);
  // Neither GameFinish nor GameOver is called here: the save has to come from leaving the scene
  // that holds the flow.
  world->LoadSceneNow("Menu Game");
  EXPECT_EQ(store().GetInt("gold", -1), 8);
}

TEST_F(WalletTest, AnySceneChangeOfTheSceneFlowSavesTheWallet) {
  MakeSystem();
  wallet->PlussGold(6);
  LoadingScenes::Instance->LoadingMainMenu();
  // Read without running a frame, so the save happens within the call and does not wait for the
  // new scene.
  EXPECT_EQ(store().GetInt("gold", -1), 6);
}

TEST_F(WalletTest, ALaterSceneKeepsTheFirstWalletAndItsCopiesGo) {
  store().SetInt("gold", 30);
  MakeSystem();
  wallet->PlussGold(5);
  world->LoadSceneNow("Level A");  // its GameSystem holds copies, one with 999 gold
  Run(1.0f / 60.0f);
  EXPECT_EQ(GameContain::Instance, wallet);
  EXPECT_EQ(GameManager::Instance, manager);
  // 30 from the store plus the 5 gained before the load.
  EXPECT_EQ(wallet->GetGold(), 35);
  EXPECT_EQ(world->activeScene()->Find("/GameSystem"), nullptr);
  world->SendApplicationFocus(false);  // the copy, had it stayed, would save 999
  EXPECT_EQ(store().GetInt("gold", -1), 35);
}

}  // namespace
}  // namespace core_test
