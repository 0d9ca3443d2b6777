// Buying a locked city with gold through the confirmation dialog, on a map whose cities 2 and 3
// hold a level; and a city coming soon, which is not for sale.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "core/game_contain.h"
#include "menu_world.h"
#include "platform/core/log.h"
#include "platform/store/key_value_store.h"
#include "support/game_run.h"
#include "platform/ui/text.h"
#include "ui/city_selection_map.h"
#include "ui/display_show_buy_city.h"

namespace menu_test {
namespace {

const std::string kCity2 = std::string(kMap) + "/MapArea/City_2";
const gametest::BoardLevels kForSale = {{2, "Level 1-2"}, {3, "Level 1-1"}};

class BuyCity : public testing::Test {
 protected:
  void Open(int gold) {
    w.store().SetInt("gold", gold);
    w.LoadMenuWithLevels(kForSale);
    w.Tap("play");
  }
  MenuWorld w;
};

TEST_F(BuyCity, TheDialogAsksForTheCityByItsKey) {
  Open(0);
  w.Tap("city-2");
  ASSERT_TRUE(w.Active(kBuyDialog));
  EXPECT_EQ(w.Get<engine::Text>(std::string(kBuyDialog) + "/Question").text(), "Do you unlock it?\nCity_2");
  EXPECT_FALSE(w.Active(std::string(kBuyDialog) + "/Shortage"));
  EXPECT_EQ(w.Get<DisplayShowBuyCity>(kBuyDialog).goldBuy(), 1000);
}

TEST_F(BuyCity, YesBuysWithEnoughGoldAndIsRefusedWithout) {
  struct Case {
    int gold;
    bool bought;
    int goldAfter;
  };
  for (const Case& c : {Case{1500, true, 500}, Case{1000, true, 0}, Case{999, false, 999}, Case{0, false, 0}}) {
    SCOPED_TRACE(c.gold);
    MenuWorld m;
    m.store().SetInt("gold", c.gold);
    m.LoadMenuWithLevels(kForSale);
    m.Tap("play");
    m.Tap("city-2");
    m.Tap("yes");
    EXPECT_EQ(GameContain::Instance->GetGold(), c.goldAfter);
    EXPECT_EQ(m.store().GetInt("City_2", 0), c.bought ? 1 : 0);
    EXPECT_EQ(m.store().GetInt("gold", -1), c.bought ? c.goldAfter : c.gold);
    EXPECT_EQ(m.Get<City_Selection_Map>(kCity2).isUnlockCity(), c.bought);
    EXPECT_EQ(m.Active(kCity2 + "/Lock"), !c.bought);
    EXPECT_EQ(m.Active(kCity2 + "/Price"), !c.bought);
    // A refusal keeps the dialog open with the shortage shown.
    EXPECT_EQ(m.Active(kBuyDialog), !c.bought);
    EXPECT_EQ(m.Active(std::string(kBuyDialog) + "/Shortage"), !c.bought);
    if (!c.bought) {
      EXPECT_EQ(m.Get<engine::Text>(std::string(kBuyDialog) + "/Shortage/Message").text(),
                "You do not have enough 1000 gold!");
    }
    EXPECT_EQ(m.Get<engine::Text>(std::string(kMap) + "/GoldCounter/Gold").text(), std::to_string(c.goldAfter));
  }
}

TEST_F(BuyCity, ABoughtCityOpensItsBoardNext) {
  Open(1000);
  w.Tap("city-2");
  w.Tap("yes");
  w.Tap("city-2");
  EXPECT_TRUE(w.Active("/Canvas/WorldMap/Board_2"));
  EXPECT_FALSE(w.Active(kBuyDialog));
}

TEST_F(BuyCity, CancellingOneCityThenBuyingAnotherPaysOnlyForTheSecond) {
  Open(2500);
  w.Tap("city-3");
  EXPECT_EQ(w.Get<DisplayShowBuyCity>(kBuyDialog).goldBuy(), 2000);
  w.Tap("no");
  EXPECT_FALSE(w.Active(kBuyDialog));
  w.Tap("city-2");
  w.Tap("yes");
  EXPECT_EQ(w.store().GetInt("City_2", 0), 1);
  EXPECT_FALSE(w.store().HasKey("City_3"));
  EXPECT_EQ(GameContain::Instance->GetGold(), 1500);
}

TEST_F(BuyCity, TheShortageIsHiddenWhenTheDialogOpensAgain) {
  Open(10);
  w.Tap("city-2");
  w.Tap("yes");
  ASSERT_TRUE(w.Active(std::string(kBuyDialog) + "/Shortage"));
  w.Tap("no");
  w.Tap("city-2");
  EXPECT_FALSE(w.Active(std::string(kBuyDialog) + "/Shortage"));
}

TEST_F(BuyCity, WhileTheDialogIsOpenTheMapBehindTakesNoInput) {
  Open(5000);
  w.Tap("city-2");
  EXPECT_FALSE(w.input->ScriptTap("city-3"));
  // Escape reaches the dialog alone: the map stays open.
  w.Key("Escape");
  EXPECT_FALSE(w.Active(kBuyDialog));
  EXPECT_TRUE(w.Active(kMap));
  w.Key("Escape");
  EXPECT_FALSE(w.Active(kMap));
}

// A city whose board holds no level yet (its board emptied here). Tapping it, even stored as
// unlocked, opens neither its board nor the buy dialog, and no gold is taken.
TEST(ComingSoonCity, IsNeitherSoldNorOpened) {
  for (const bool stored : {false, true}) {
    SCOPED_TRACE(stored ? "stored unlocked" : "locked");
    MenuWorld w;
    w.store().SetInt("gold", 5000);
    if (stored) w.store().SetInt("City_6", 1);
    w.LoadMenuWithEmptyBoards({6});
    w.Tap("play");
    w.Tap("city-6");
    EXPECT_FALSE(w.Active(kBuyDialog));
    EXPECT_FALSE(w.Active("/Canvas/WorldMap/Board_6"));
    // Asked by name, as a script could, it still sells nothing.
    w.Get<City_Selection_Map>(std::string(kMap) + "/MapArea/City_6").UnlockCity(2000);
    EXPECT_EQ(GameContain::Instance->GetGold(), 5000);
    EXPECT_EQ(w.store().GetInt("City_6", 0), stored ? 1 : 0);
    EXPECT_TRUE(w.Active(kMap));
  }
}

}  // namespace
}  // namespace menu_test

namespace menu_test {
namespace {

// The purchase killed at each of its writes leaves the store as before it or as after it,
// never the city without the payment.
TEST(BuyCityKill, AKillAtAnyWriteOfThePurchaseLeavesBeforeOrAfter) {
  const std::string path = gametest::Tmp("buy_city_kill.sqlite");
  for (int killAt = 1;; ++killAt) {
    SCOPED_TRACE(killAt);
    std::remove(path.c_str());
    std::remove((path + "-wal").c_str());
    std::remove((path + "-shm").c_str());
    {
      MenuWorld seed(path);
      seed.store().SetInt("gold", 1500);
    }
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      engine::Log::SetStderr(false);
      MenuWorld m(path);
      m.LoadMenuWithLevels(kForSale);
      m.Tap("play");
      m.Tap("city-2");
      int writes = 0;
      m.store().SetWriteObserver([&](std::string_view) {
        if (++writes == killAt) raise(SIGKILL);
      });
      m.Tap("yes");
      _exit(0);  // fewer writes than killAt: the purchase went through whole
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    auto store = engine::KeyValueStore::Open(path);
    const bool bought = store->GetInt("City_2", 0) == 1;
    EXPECT_EQ(store->GetInt("gold", -1), bought ? 500 : 1500);
    if (WIFEXITED(status)) {
      EXPECT_TRUE(bought);
      break;
    }
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_LT(killAt, 20) << "the purchase never finished";
  }
}

}  // namespace
}  // namespace menu_test
