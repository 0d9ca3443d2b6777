// The shop in the real "Level 1-1" (with a scripted advertising provider): each row's
// condition, price, question and purchase; gold just below and at the price; the bullet
// board's gaps; the dialogs' callbacks; the rewarded video's grants.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "core/game_contain.h"
#include "core/game_manager.h"
#include "heroes/character_stype_base.h"
#include "heroes/player_manager.h"
#include "items/effective_items_energy.h"
#include "items/effective_items_magnet.h"
#include "items/effective_items_power.h"
#include "items/effective_items_shield.h"
#include "menu_world.h"
#include "platform/core/json.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/admob_manager.h"
#include "support/game_run.h"
#include "ui/gui_shop_game.h"
#include "ui/gui_shop_game_notification_buy.h"

namespace menu_test {
namespace {

using engine::Json;
using Hero = Enum::PlayerStype;
using Level = Enum::LevelBulletHero;

// Asked() appends "/Panel/Text" to these two paths to read the wording, so a dialog moved or
// renamed in the scene has to be changed here as well.
const char* kQuestion = "/UI/GUIShopGame/NotificationBuy";
const char* kNotice = "/UI/GUIShopGame/NotificationBuyNotGold";

// Level 1-1 with the four timed power-ups on every hero, and `shop` merged into the shop's
// component (a designer's other prices or boards).
std::string WriteLevel(const Json& shop) {
  // The shipped scene is parsed again on each call and edited in memory, so a change made for one
  // test does not reach the next one or the asset on disk.
  Json scene = Json::parse(gametest::Slurp(std::string(HEROTRIO_ASSETS) + "/scenes/level_1_1.json"));
  for (Json& o : scene["objects"]) {
    if (o["name"] == "PlayerManager") {
      for (Json& child : o["children"]) {
        // Children without a prefab are passed over. The components added here are the ones
        // Running() looks up later on the current hero.
        if (child.contains("prefab")) {
          for (const char* kind : {"EffectiveItemsMagnet", "EffectiveItemsPower", "EffectiveItemsShield",
                                   "EffectiveItemsEnergy"}) {
            child["components"].push_back({{"type", kind}});
          }
        }
      }
    }
    // The children list is assigned, not appended to: a list the UI object already had in the
    // scene file gives way to this single GUIShopGame. With an empty `shop` the UI object stays as
    // shipped.
    if (o["name"] == "UI" && !shop.empty()) {
      Json component = shop;
      component["type"] = "GUIShopGame";
      o["children"] = Json::array({{{"name", "GUIShopGame"}, {"components", Json::array({component})}}});
    }
  }
  const std::string path = gametest::Tmp("shop_level.json");
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the path is handed to the loader. Each call writes the same file name, so a level has
  // to be loaded before the next one is written.
  std::ofstream(path) << scene.dump(1);
  return path;
}

// A running level with its shop open, ready for a press. The shop and the labels are looked up by
// path in this object's own world, but wallet() and roster() go through global Instance pointers
// and reach whatever is registered there, so keep one ShopWorld alive at a time.
class ShopWorld {
 public:
  // The order matters: the gold is stored before the level loads, so that the wallet starts with
  // it, and the shop is opened last, when there is a current hero for the power-ups to act on.
  explicit ShopWorld(int gold, const Json& shop = Json::object()) {
    w.store().SetInt("gold", gold);
    w.world->LoadScenePathNow(WriteLevel(shop));
    w.Frames(120);  // the level starts and the red hero has appeared
    w.Tap("shop");
  }

  GUIShopGame& shop() { return w.Get<GUIShopGame>("/UI/GUIShopGame"); }
  GameContain& wallet() { return *GameContain::Instance; }
  PlayerManager& roster() { return *PlayerManager::Instance; }
  CharacterStypeBase& hero(Hero h) { return *roster().Hero(h); }
  // The text of the dialog open now: the question, the notice, or "".
  std::string Asked() {
    if (w.Active(kQuestion)) return Label(std::string(kQuestion) + "/Panel/Text");
    if (w.Active(kNotice)) return Label(std::string(kNotice) + "/Panel/Text");
    return "";
  }
  std::string Label(const std::string& path) { return w.Get<engine::Text>(path).text(); }

  MenuWorld w;
};

// One offer of the shop. `makeApply` brings a fresh level into the state where the offer makes
// sense, `press` is the button's handler, and `bought` must be false before the purchase and true
// after it, so it has to test something that the purchase itself changes.
struct Row {
  const char* name;
  void (GUIShopGame::*press)();
  std::function<void(ShopWorld&)> makeApply;  // null: the row always applies
  // Besides being the expected price, this sets the starting gold: a price of 150 is tried with
  // 149 and with 150.
  int price;
  const char* question;
  std::function<bool(ShopWorld&)> bought;
};

void Kill(ShopWorld& s, Hero h) { s.roster().HeroDie(h); }
// A hero that has not come in yet has not filled its hit points: it is brought in and out
// once first, as a switch would.
void Hurt(ShopWorld& s, Hero h) {
  engine::GameObject& hero = s.hero(h).gameObject();
  if (!hero.activeSelf()) {
    hero.SetActive(true);
    hero.SetActive(false);
  }
  // From a full 100 this leaves 30. One purchase adds 50, which gives the 80 that the hp rows
  // check.
  s.hero(h).ChangeHpInAnyStatus(-70);
}
template <class Effect>
bool Running(ShopWorld& s) {
  // The current hero is used without a null check, so a hero must already be on screen; the frames
  // run by ShopWorld see to that. A hero without the component counts as not running.
  const Effect* e = s.roster().GetHeroCurrent()->GetComponent<Effect>();
  // 5 is the length one purchase gives. Comparing it exactly also catches a purchase applied
  // twice, which would give 10.
  return e && e->isEffect() && e->timeEffect() == 5;
}

// The life and hp rows need a dead or hurt hero first; the other rows can be bought in a fresh
// level and have no `makeApply`. The question texts are compared letter for letter with the
// dialog, so the wording here must follow the shop's.
const Row kRows[] = {
    {"life red", &GUIShopGame::EventBTBuyLifeHeroRed, [](ShopWorld& s) { Kill(s, Hero::Red); }, 500,
     "Do you buy life", [](ShopWorld& s) { return s.roster().CheckLifeHero(Hero::Red); }},
    {"life blue", &GUIShopGame::EventBTBuyLifeHeroBlue, [](ShopWorld& s) { Kill(s, Hero::Blue); }, 500,
     "Do you buy life", [](ShopWorld& s) { return s.roster().CheckLifeHero(Hero::Blue); }},
    {"life green", &GUIShopGame::EventBTBuyLifeHeroGreen, [](ShopWorld& s) { Kill(s, Hero::Green); }, 500,
     "Do you buy life", [](ShopWorld& s) { return s.roster().CheckLifeHero(Hero::Green); }},
    {"hp red", &GUIShopGame::EventBTBuyHpHeroRed, [](ShopWorld& s) { Hurt(s, Hero::Red); }, 150, "Do you buy hp",
     [](ShopWorld& s) { return s.roster().GetDataHpHero(Hero::Red).hpCurrent == 80; }},
    {"hp blue", &GUIShopGame::EventBTBuyHpHeroBlue, [](ShopWorld& s) { Hurt(s, Hero::Blue); }, 150, "Do you buy hp",
     [](ShopWorld& s) { return s.roster().GetDataHpHero(Hero::Blue).hpCurrent == 80; }},
    {"hp green", &GUIShopGame::EventBTBuyHpHeroGreen, [](ShopWorld& s) { Hurt(s, Hero::Green); }, 150,
     "Do you buy hp", [](ShopWorld& s) { return s.roster().GetDataHpHero(Hero::Green).hpCurrent == 80; }},
    {"bullet level red", &GUIShopGame::EventBTBuyUpdateBulletHeroRed, nullptr, 300, "Do you buy bullet",
     [](ShopWorld& s) { return s.wallet().GetLevelBullet(Hero::Red) == Level::Level_1; }},
    {"bullet level blue", &GUIShopGame::EventBTBuyUpdateBulletHeroBlue, nullptr, 300, "Do you buy bullet",
     [](ShopWorld& s) { return s.wallet().GetLevelBullet(Hero::Blue) == Level::Level_1; }},
    {"bullet level green", &GUIShopGame::EventBTBuyUpdateBulletHeroGreen, nullptr, 300, "Do you buy bullet",
     [](ShopWorld& s) { return s.wallet().GetLevelBullet(Hero::Green) == Level::Level_1; }},
    {"bullet", &GUIShopGame::EventBuyItemsBullet, nullptr, 20, "Do you buy bullet",
     [](ShopWorld& s) { return s.wallet().GetBullet() == 1; }},
    {"magnet", &GUIShopGame::EventBuyItemsMagnet, nullptr, 150, "Do you buy magnet", Running<EffectiveItemsMagnet>},
    {"power", &GUIShopGame::EventBuyItemsPower, nullptr, 250, "Do you buy power", Running<EffectiveItemsPower>},
    {"shield", &GUIShopGame::EventBuyItemsShield, nullptr, 200, "Do you buy shield", Running<EffectiveItemsShield>},
    {"energy", &GUIShopGame::EventBuyItemsEnergy, nullptr, 200, "Do you buy enemy", Running<EffectiveItemsEnergy>},
};

// Each stage builds its own ShopWorld inside a block, so the gold and hero state of one stage end
// with it. A row with a condition goes through three levels, the others through two.
TEST(ShopRows, ConditionPriceQuestionAndPurchase) {
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    // An empty std::function tests as false, so rows that can be bought at once skip this stage.
    if (row.makeApply) {
      // The row does not apply yet: the press does nothing, with any gold.
      ShopWorld s(5000);
      (s.shop().*row.press)();
      EXPECT_EQ(s.Asked(), "");
      EXPECT_EQ(s.wallet().GetGold(), 5000);
    }
    {
      // One gold short: the notice, nothing taken, nothing given.
      ShopWorld s(row.price - 1);
      // The shop is already open when the hero is killed or hurt, so the press has to judge the
      // hero as it is now, not as it was when the shop opened.
      if (row.makeApply) row.makeApply(s);
      (s.shop().*row.press)();
      EXPECT_EQ(s.Asked(), "You do not have enough gold!");
      // The notice's button answers to the same control name as the question's yes, so closing it
      // must not be taken for a purchase; the checks below make sure of that.
      s.w.Tap("yes");
      EXPECT_EQ(s.Asked(), "");
      EXPECT_EQ(s.wallet().GetGold(), row.price - 1);
      EXPECT_FALSE(row.bought(s));
    }
    {
      // Exactly the price: the question; no keeps the gold, yes buys.
      ShopWorld s(row.price);
      if (row.makeApply) row.makeApply(s);
      (s.shop().*row.press)();
      EXPECT_EQ(s.Asked(), row.question);
      s.w.Tap("no");
      EXPECT_EQ(s.Asked(), "");
      EXPECT_EQ(s.wallet().GetGold(), row.price);
      // The same button is pressed again right after this in the same level, which shows that a
      // refusal leaves the offer open.
      EXPECT_FALSE(row.bought(s));
      (s.shop().*row.press)();
      s.w.Tap("yes");
      EXPECT_EQ(s.Asked(), "");
      EXPECT_EQ(s.wallet().GetGold(), 0);
      // The store held the full price at the start, so a payment that was not saved would still
      // read as, say, 500. The default of -1 keeps a missing key from passing as 0.
      EXPECT_EQ(s.w.store().GetInt("gold", -1), 0) << "the payment is saved with the purchase";
      EXPECT_EQ(s.Label("/UI/GUIShopGame/Panel/Gold/Text"), "0");
      EXPECT_TRUE(row.bought(s));
    }
  }
}

TEST(ShopRows, LocksFollowLifeAndHealth) {
  ShopWorld s(5000);
  // Reads the Lock object drawn over an offer, which is what the player sees, while the rows test
  // above checks what a press does.
  auto locked = [&](const char* offer) { return s.w.Active(std::string("/UI/GUIShopGame/Panel/") + offer + "/Lock"); };
  EXPECT_TRUE(locked("RowBlue/BuyLife")) << "alive";
  EXPECT_TRUE(locked("RowBlue/BuyHp")) << "full health";
  // One death moves the two locks in opposite ways: life opens for sale, and health stays shut
  // although the hero is no longer at full hit points.
  Kill(s, Hero::Blue);
  EXPECT_FALSE(locked("RowBlue/BuyLife"));
  EXPECT_TRUE(locked("RowBlue/BuyHp")) << "dead: no health for sale";
  s.shop().EventBTBuyLifeHeroBlue();
  s.w.Tap("yes");
  EXPECT_TRUE(locked("RowBlue/BuyLife")) << "alive again";

  Hurt(s, Hero::Green);
  // Hurt() changes the hero directly, so the lock is redrawn by hand here. After Kill() above no
  // such call was needed.
  s.shop().UpdateLockBuyHp(Hero::Green);
  EXPECT_FALSE(locked("RowGreen/BuyHp"));
  s.shop().EventBTBuyHpHeroGreen();
  s.w.Tap("yes");
  EXPECT_FALSE(locked("RowGreen/BuyHp")) << "80 of 100: still for sale";
  s.shop().EventBTBuyHpHeroGreen();
  s.w.Tap("yes");
  // Green went from 30 to 80 with the first purchase; the second would reach 130 and stops at 100.
  EXPECT_EQ(s.roster().GetDataHpHero(Hero::Green).hpCurrent, 100) << "capped at the maximum";
  EXPECT_TRUE(locked("RowGreen/BuyHp"));
  // Both health purchases cost the full 150, even though only 20 points of the second one fitted.
  // 4200 is left.
  EXPECT_EQ(s.wallet().GetGold(), 5000 - 500 - 150 - 150);
}

TEST(ShopRows, EnergyTwiceInOneVisitLengthensTheFirst) {
  ShopWorld s(5000);
  for (int i = 0; i < 2; ++i) {
    s.shop().EventBuyItemsEnergy();
    s.w.Tap("yes");
  }
  const EffectiveItemsEnergy* energy = s.roster().GetHeroCurrent()->GetComponent<EffectiveItemsEnergy>();
  // Two purchases of 5 add up on the one component instead of restarting it.
  EXPECT_EQ(energy->timeEffect(), 10);
  EXPECT_EQ(energy->timeEffectCurrent(), 0) << "the clock waits for play";
  s.w.Tap("exit");
  s.w.Frames(60);
  // 60 frames make one second of play. The tolerance of 0.02 leaves room for about one frame,
  // 0.017, more or less.
  EXPECT_NEAR(energy->timeEffectCurrent(), 1.0f, 0.02f);
}

TEST(ShopRows, APowerUpWithNoHeroOnScreenIsRefusedBeforeAnyGold) {
  // The roster of a level that has not started yet has no current hero.
  MenuWorld w;
  // The level is loaded without ShopWorld, whose 120 frames would bring the red hero in and remove
  // the very state under test.
  w.store().SetInt("gold", 5000);
  w.world->LoadScenePathNow(WriteLevel(Json::object()));
  GUIShopGame& shop = w.Get<GUIShopGame>("/UI/GUIShopGame");
  ASSERT_EQ(PlayerManager::Instance->GetHeroCurrent(), nullptr);
  shop.ShowGUI();
  shop.EventBuyItemsShield();
  EXPECT_FALSE(w.Active(kQuestion));
  // This skips the button and its check for a hero, so BuyShield has to refuse by itself before it
  // takes the price.
  shop.BuyShield();  // a yes arriving anyway
  EXPECT_EQ(GameContain::Instance->GetGold(), 5000);
}

// A red board with offers for levels 1, 2 and 4 only.
Json GappedBoard() {
  // Level_3 is missing on purpose. The last entry sits third in the list but is for Level_4, so a
  // lookup by position instead of by `levelBullet` would show up in the cases below.
  return {{"_bulltUpdateHeroRed", Json::array({{{"levelBullet", "Level_1"}, {"goldBuy", 10}, {"spriteBullet", "sprites/bullet_red_1.svg"}},
                                               {{"levelBullet", "Level_2"}, {"goldBuy", 20}, {"spriteBullet", "sprites/bullet_red_2.svg"}},
                                               {{"levelBullet", "Level_4"}, {"goldBuy", 40}, {"spriteBullet", "sprites/bullet_red_4.svg"}}})}};
}

TEST(ShopBullets, TheOfferFollowsTheBoardAndKeepsItsLabelWhereTheBoardHasAGap) {
  // The offer is the entry for the level after the current one. At Level_2 that is the missing
  // Level_3, so the price 10 and the first picture from opening stay, and a press asks nothing. At
  // Level_4 there is no further level and the label turns to MAX.
  struct Case {
    Level level;
    const char* label;
    const char* picture;
    bool offered;
  };
  // Opened at Level_0, the shop shows the first offer; a gap leaves it as it was.
  const Case cases[] = {{Level::Level_0, "10", "sprites/bullet_red_1.svg", true},
                        {Level::Level_1, "20", "sprites/bullet_red_2.svg", true},
                        {Level::Level_2, "10", "sprites/bullet_red_1.svg", false},
                        {Level::Level_3, "40", "sprites/bullet_red_4.svg", true},
                        {Level::Level_4, "MAX", "sprites/bullet_red_4.svg", false}};
  for (const Case& tc : cases) {
    SCOPED_TRACE(static_cast<int>(tc.level));
    ShopWorld s(5000, GappedBoard());
    s.wallet().UpdateLevelBullet(Hero::Red, tc.level);
    // The wallet's level was set directly, so the offer is redrawn by hand before it is read.
    s.shop().UpdateBulletHeroRed();
    EXPECT_EQ(s.Label("/UI/GUIShopGame/Panel/RowRed/BuyBulletLevel/Plate/Price"), tc.label);
    EXPECT_EQ(s.w.Get<engine::Image>("/UI/GUIShopGame/Panel/RowRed/BuyBulletLevel/Picture").sprite().path,
              tc.picture);
    s.shop().EventBTBuyUpdateBulletHeroRed();
    EXPECT_EQ(s.Asked(), tc.offered ? "Do you buy bullet" : "");
    if (!tc.offered) continue;
    s.w.Tap("yes");
    // A purchase goes up by one level, whatever the entry's place on the board: from Level_3 the
    // third entry leads to Level_4.
    EXPECT_EQ(s.wallet().GetLevelBullet(Hero::Red), static_cast<Level>(static_cast<int>(tc.level) + 1));
  }
}

// ---- dialogs -------------------------------------------------------------------------------

TEST(ShopDialogs, EachButtonRunsItsCallbackOnceAndCloses) {
  ShopWorld s(0);
  GUIShopGameNotificationBuy& question = s.w.Get<GUIShopGameNotificationBuy>(kQuestion);
  GUIShopGameNotificationBuyNotGold& notice = s.w.Get<GUIShopGameNotificationBuyNotGold>(kNotice);
  // `yes` is raised by the question and by the notice, so it ends at 2: once for "R" and once for
  // "N".
  int yes = 0, no = 0;
  question.ShowGUIBuy("Q", [&] { ++yes; }, [&] { ++no; });
  EXPECT_EQ(s.Asked(), "Q");
  question.EventBTNo();
  EXPECT_EQ(no, 1);
  EXPECT_FALSE(s.w.Active(kQuestion));
  question.EventBTNo();
  EXPECT_EQ(no, 1) << "forgotten once run";
  question.ShowGUIBuy("R", [&] { ++yes; }, nullptr);
  s.w.Tap("yes");
  // Tapping yes has already closed the dialog. Calling the handler again must not run the callback
  // a second time, or a double press would buy twice.
  question.EventBTYes();
  EXPECT_EQ(yes, 1);
  EXPECT_EQ(no, 1);
  question.ShowGUIBuy("S", nullptr, nullptr);
  s.w.Tap("no");  // nothing to run: just closes
  EXPECT_FALSE(s.w.Active(kQuestion));
  notice.ShowGUIBuy("N", [&] { ++yes; });
  EXPECT_EQ(s.Asked(), "N");
  s.w.Tap("yes");
  notice.EventBTYes();
  EXPECT_EQ(yes, 2);
  EXPECT_FALSE(s.w.Active(kNotice));
}

TEST(ShopDialogs, AnOpenDialogIsTheOnlyThingThatTakesTouches) {
  ShopWorld s(5000);
  s.shop().EventBuyItemsBullet();
  // ScriptTap reports whether the tap was taken. Here the refusal is the result wanted, and the
  // same tap on "exit" succeeds once the question is answered.
  EXPECT_FALSE(s.w.input->ScriptTap("buy-magnet"));
  EXPECT_FALSE(s.w.input->ScriptTap("exit"));
  s.w.Tap("no");
  EXPECT_TRUE(s.w.input->ScriptTap("exit"));
}

// ---- rewarded video ------------------------------------------------------------------------

TEST(ShopVideo, OneGrantPerShownVideoPaidAtItsReward) {
  ShopWorld s(0);
  ScriptedAdsSdk& ads = *s.w.ads;
  AdmobManager& manager = *AdmobManager::Instance;

  // Nothing ready: said so, nothing registered.
  ads.CompleteRewardedLoad(false);
  s.w.Frames(1);
  // Three presses without a video must leave no reward handler behind; otherwise each would pay
  // when a later video is watched.
  for (int i = 0; i < 3; ++i) s.shop().Video();
  EXPECT_EQ(s.Asked(), GUIShopGame::kNoVideo);
  EXPECT_TRUE(manager.rewardBasedVideoRewarded.empty());
  s.w.Tap("yes");

  // Shown, closed before the reward, shown again: one grant in all.
  ads.CompleteRewardedLoad(true);
  s.w.Frames(1);
  s.shop().Video();
  EXPECT_EQ(manager.rewardBasedVideoRewarded.size(), 1u);
  // Closing without a reward leaves the handler registered. The next Video() must reuse it, since
  // two handlers would pay 200 for one reward.
  ads.CloseRewarded();
  ads.CompleteRewardedLoad(true);
  s.w.Frames(1);
  s.shop().Video();
  EXPECT_EQ(manager.rewardBasedVideoRewarded.size(), 1u) << "a second grant for one watched video";
  ads.EarnReward();
  s.w.Frames(1);
  EXPECT_EQ(s.wallet().GetGold(), 100);
  EXPECT_EQ(s.w.store().GetInt("gold", -1), 100);
  EXPECT_EQ(s.Label("/UI/GUIShopGame/Panel/Gold/Text"), "100");

  // The next video pays again.
  ads.CloseRewarded();
  ads.CompleteRewardedLoad(true);
  s.w.Frames(1);
  s.shop().Video();
  ads.EarnReward();
  s.w.Frames(1);
  // 100 from the first reward and 100 from this one: the handler must be registered again after it
  // has paid, and still just once.
  EXPECT_EQ(s.wallet().GetGold(), 200);
}

}  // namespace
}  // namespace menu_test
