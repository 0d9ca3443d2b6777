// The shop played through the real binary: every offer bought by its control name, the gold
// falling by the price the shop shows and the purchase applied; the notice when the gold is
// short; a life bought in the wait after the last hero died; the rewarded video.

#include <gtest/gtest.h>

#include <fstream>
#include <cctype>
#include <functional>
#include <sstream>
#include <vector>

#include "game_run.h"

namespace flow {
namespace {

// Runs the game with scripts of timed taps and judges it by the JSON state it dumps. A test writes
// its script to a temporary file, passes it to Play with flags for the scene, the store and the
// run's length, and then reads r.dump for the end state and DumpAt for moments between taps. Dump
// times must fall between the taps they separate, or a check sees the wrong stage of the purchase.
// TestLevel and LoseHero bring about the states in which otherwise locked offers can be bought.
const char* kShop = "/UI/GUIShopGame";
const char* kQuestion = "/UI/GUIShopGame/NotificationBuy";
const char* kNotice = "/UI/GUIShopGame/NotificationBuyNotGold";
const char* kRoster = "/PlayerManager";

std::string Label(const Json& dump, const std::string& path) { return Component(dump, path, "Text")["text"]; }
int Gold(const Json& dump) { return Component(dump, "/Singletons", "GameContain")["_gold"]; }
// Returns a reference, so the dump passed in has to outlive its use. The type is the component's
// full name, such as CharacterHeroRed or EffectiveItemsMagnet.
const Json& Hero(const Json& dump, const std::string& colour, const std::string& type) {
  return Component(dump, "/PlayerManager/Hero" + colour, type);
}

// A loop that passes the same name overwrites the file on each pass. The unnamed stream is
// destroyed at the end of its statement, so the text is flushed and the file closed before the
// path reaches a game run.
std::string WriteScript(const std::string& name, const std::string& text) {
  const std::string path = Tmp(name);
  std::ofstream(path) << text;
  return path;
}

// The spelling is reused to build component types, card paths, field names and control names, and
// the order must match the prices array in the offer test.
const char* kPowerUps[] = {"Magnet", "Power", "Shield", "Energy"};

// Level 1-1 whose red hero carries the four timed power-ups and, when `hurtRed`, loses 40 of
// its 100 hit points the moment it comes in, so that health is for sale.
std::string TestLevel(bool hurtRed) {
  // The level is edited in memory and saved under a temporary name, so the asset itself stays as
  // it is.
  Json scene = Json::parse(Slurp(std::string(HEROTRIO_ASSETS) + "/scenes/level_1_1.json"));
  for (Json& o : scene["objects"]) {
    if (o["name"] != "PlayerManager") continue;
    if (hurtRed) {
      // The call is appended to the entries the event already has. 100 - 40 leaves 60, and the 50
      // points sold by the shop would make 110, which shows the cap at 100 as well as the healing.
      o["components"][0]["_eventHeroRed"].push_back(
          {{"target", "/PlayerManager/HeroRed"}, {"method", "ChangeHp"}, {"arg", -40}});
    }
    for (Json& child : o["children"]) {
      if (child["name"] != "HeroRed") continue;
      for (const char* kind : kPowerUps) child["components"].push_back({{"type", std::string("EffectiveItems") + kind}});
    }
  }
  // Separate names keep the hurt and the unhurt variant from overwriting each other.
  const std::string path = Tmp(hurtRed ? "level_1_1_hurt_red.json" : "level_1_1_power_ups.json");
  std::ofstream(path) << scene.dump(1);
  return path;
}

// The blue (or green) hero walks into the first pit and is lost; the red one comes back at
// the revival point.
std::string LoseHero(const std::string& colour) {
  // The last line ends with a newline because the caller appends its own taps directly. The final
  // input is at 8.0, which is why the shop may not be opened before that.
  return "2.0 tap hero-" + colour + "\n3.0 hold right\n4.5 tap jump\n8.0 release right\n";
}

// One row of the purchase table. The test loop does the checks common to the offers, and the row
// supplies only what differs.
struct OfferCase {
  std::string control;
  std::string before;  // script lines that make the offer apply
  std::string offer;   // the offer's card under the shop
  int price;
  // Called last, on the final dump, to check the effect of the purchase beyond the gold.
  std::function<void(const Json& end)> applied;
  // Placed last with a default so that only the health offer has to set it; a full-health hero
  // would leave that offer locked.
  bool hurtRed = false;
};

TEST(Shop, EachOfferIsBoughtForThePriceItShows) {
  std::vector<OfferCase> cases = {
      {"buy-bullet", "", "Panel/BuyBullet", 20,
       [](const Json& end) {
         EXPECT_EQ(Component(end, "/Singletons", "GameContain")["_bullet"], 1) << "exactly one bullet";
         EXPECT_EQ(end["store"]["bullet"], 1) << "the bullet is saved with the gold";
       }},
      {"buy-bullet-level-red", "", "Panel/RowRed/BuyBulletLevel", 300,
       [](const Json& end) {
         EXPECT_EQ(Component(end, "/Singletons", "GameContain")["_levelBulletHeroRed"], "Level_1");
         // The card has moved on to the next level's price, 600 after 300, so the amount paid has
         // to be compared with the label read before the purchase.
         EXPECT_EQ(Label(end, "/UI/GUIShopGame/Panel/RowRed/BuyBulletLevel/Plate/Price"), "600");
         EXPECT_EQ(Component(end, "/UI/GUIShopGame/Panel/RowRed/BuyBulletLevel/Picture", "Image")["sprite"],
                   "sprites/bullet_red_2.svg");
       }},
      {"buy-bullet-level-blue", "", "Panel/RowBlue/BuyBulletLevel", 300,
       [](const Json& end) {
         EXPECT_EQ(Component(end, "/Singletons", "GameContain")["_levelBulletHeroBlue"], "Level_1");
         // Red staying at Level_0 shows that the bullet levels are kept per hero.
         EXPECT_EQ(Component(end, "/Singletons", "GameContain")["_levelBulletHeroRed"], "Level_0");
       }},
      {"buy-bullet-level-green", "", "Panel/RowGreen/BuyBulletLevel", 300,
       [](const Json& end) {
         EXPECT_EQ(Component(end, "/Singletons", "GameContain")["_levelBulletHeroGreen"], "Level_1");
       }},
      {"buy-hp-red", "", "Panel/RowRed/BuyHp", 150,
       [](const Json& end) {
         EXPECT_EQ(Hero(end, "Red", "CharacterHeroRed")["_hpCurrent"], 100) << "60 + 50, capped at 100";
         EXPECT_TRUE(Shown(end, "/UI/GUIShopGame/Panel/RowRed/BuyHp/Lock")) << "full again: locked";
       },
       true},
      {"buy-life-blue", LoseHero("blue"), "Panel/RowBlue/BuyLife", 500,
       [](const Json& end) {
         EXPECT_TRUE(Component(end, kRoster, "PlayerManager")["_lifeHeroBlue"].get<bool>());
         EXPECT_TRUE(Shown(end, "/UI/GUIShopGame/Panel/RowBlue/BuyLife/Lock")) << "alive again: locked";
       }},
      {"buy-life-green", LoseHero("green"), "Panel/RowGreen/BuyLife", 500,
       [](const Json& end) {
         EXPECT_TRUE(Component(end, kRoster, "PlayerManager")["_lifeHeroGreen"].get<bool>());
       }},
  };
  // Parallel to kPowerUps: Magnet 150, Power 250, Shield 200, Energy 200.
  const int prices[] = {150, 250, 200, 200};
  for (int i = 0; i < 4; ++i) {
    const std::string kind = kPowerUps[i];
    std::string control = "buy-" + kind;
    // Control names are lower case, as in buy-magnet, while the card path keeps the capital in
    // BuyMagnet. The cast to unsigned char is needed because tolower is undefined for negative
    // values other than EOF.
    for (char& ch : control) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    // The name is captured by value because the check runs in the later loop, after this
    // iteration's string is gone.
    cases.push_back({control, "", "Panel/Buy" + kind, prices[i], [kind](const Json& end) {
                     const Json& effect = Hero(end, "Red", "EffectiveItems" + kind);
                     EXPECT_TRUE(effect["_isEffect" + kind].get<bool>());
                     EXPECT_EQ(effect["_timeEffect" + kind], 5) << "five seconds, waiting for play to resume";
                     EXPECT_EQ(effect["_timeEffect" + kind + "Current"], 0);
                   }});
  }
  for (const OfferCase& tc : cases) {
    SCOPED_TRACE(tc.control);
    // Opening at 9.0 leaves a second after the last input of LoseHero. With an opening at 2.0 the
    // sequence is: shop at 2.0, dump at 2.2, offer at 2.3, dump at 2.45, yes at 2.6, end at 3.0.
    const double open = tc.before.empty() ? 2.0 : 9.0;
    const std::string script = WriteScript(
        "offer_script.txt", tc.before + Fixed(open) + " tap shop\n" + Fixed(open + 0.3) + " tap " + tc.control + "\n" +
                         Fixed(open + 0.6) + " tap yes\n");
    const std::string scene = "--scene-file " + Quote(TestLevel(tc.hurtRed));
    GameRun r = Play("offer", scene + " --store-set gold=5000 --seconds " + Fixed(open + 1.0) + " --dump-at " +
                                  Fixed(open + 0.2) + "," + Fixed(open + 0.45) + " --input " + Quote(script));
    ASSERT_EQ(r.status, 0) << r.err;
    const Json shown = r.DumpAt(open + 0.2), asked = r.DumpAt(open + 0.45);
    ASSERT_TRUE(Shown(shown, kShop));
    const std::string lock = std::string(kShop) + "/" + tc.offer + "/Lock";
    // An offer may have no Lock object, so its existence is checked before its visibility.
    // Stopping here separates a failed setup from a failed purchase.
    ASSERT_FALSE(HasObject(shown, lock) && Shown(shown, lock)) << "the offer is locked: the script did not make it apply";
    EXPECT_EQ(Label(shown, std::string(kShop) + "/" + tc.offer + "/Plate/Price"), std::to_string(tc.price));
    EXPECT_TRUE(Shown(asked, kQuestion));
    // The heroes may pick up coins on the way to the shop: prices count from the wallet it opens on.
    const int before = Gold(shown);
    EXPECT_GE(before, 5000);
    EXPECT_EQ(Gold(asked), before) << "nothing is taken before yes";

    EXPECT_FALSE(Shown(r.dump, kQuestion));
    // The game state, the saved store and the label on screen are compared with the same figure,
    // so an update that misses one of them is caught. A bullet bought from 5000 leaves 4980 in
    // each.
    EXPECT_EQ(Gold(r.dump), before - tc.price);
    EXPECT_EQ(r.dump["store"]["gold"], before - tc.price) << "the payment is saved at once";
    EXPECT_EQ(Label(r.dump, "/UI/GUIShopGame/Panel/Gold/Text"), std::to_string(before - tc.price));
    tc.applied(r.dump);
  }
}

TEST(Shop, OffersThatDoNotApplyIgnoreThePress) {
  // At the start every hero lives at full health.
  for (const char* control : {"buy-life-red", "buy-hp-red", "buy-life-blue", "buy-hp-green"}) {
    SCOPED_TRACE(control);
    // No yes is tapped, so a question wrongly opened by the press would still be on screen when
    // the run ends 0.3 s later.
    const std::string script = WriteScript("locked_script.txt", std::string("2.0 tap shop\n2.3 tap ") + control + "\n");
    GameRun r = Play("locked", "--scene 'Level 1-1' --store-set gold=5000 --seconds 2.6 --input " + Quote(script));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_FALSE(Shown(r.dump, kQuestion));
    // With 5000 gold the notice could not be blamed on the price, so its absence shows that the
    // press was ignored and not refused.
    EXPECT_FALSE(Shown(r.dump, kNotice));
    EXPECT_EQ(Gold(r.dump), 5000);
  }
}

TEST(Shop, GoldBelowThePriceShowsTheNoticeAndTakesNothing) {
  struct Case {
    int gold;
    bool bought;
  };
  // The two amounts lie on either side of the limit for a bullet costing 20: 19 is refused, and 20
  // is enough and leaves exactly 0.
  for (const Case& tc : {Case{19, false}, Case{20, true}}) {
    SCOPED_TRACE(tc.gold);
    // Both cases tap yes at 2.6, whichever panel is open; the dump at 2.45 catches the panel
    // before that tap closes it.
    const std::string script = WriteScript("short_script.txt", "2.0 tap shop\n2.3 tap buy-bullet\n2.6 tap yes\n");
    GameRun r = Play("short", "--scene 'Level 1-1' --store-set gold=" + std::to_string(tc.gold) +
                                  " --seconds 2.8 --dump-at 2.45 --input " + Quote(script));
    ASSERT_EQ(r.status, 0) << r.err;
    const Json asked = r.DumpAt(2.45);
    EXPECT_EQ(Shown(asked, kNotice), !tc.bought);
    EXPECT_EQ(Shown(asked, kQuestion), tc.bought);
    if (!tc.bought) {
      EXPECT_EQ(Label(asked, std::string(kNotice) + "/Panel/Text"), "You do not have enough gold!");
    }
    // Yes on the notice only closes it.
    EXPECT_FALSE(Shown(r.dump, kNotice));
    EXPECT_TRUE(Shown(r.dump, kShop));
    EXPECT_EQ(Gold(r.dump), tc.bought ? 0 : tc.gold);
    EXPECT_EQ(Component(r.dump, "/Singletons", "GameContain")["_bullet"], tc.bought ? 1 : 0);
  }
}

// The lines of a script up to (and not after) time t.
std::string ScriptUntil(const std::string& path, double t) {
  std::istringstream in(Slurp(path));
  std::string line, kept;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    double at = 0;
    // A line that does not begin with a number, such as a blank or a remark, is kept wherever it
    // stands. Each kept line gets its newline back, so more lines can be appended to the result.
    if (!(words >> at) || at <= t) kept += line + "\n";
  }
  return kept;
}

TEST(Shop, ALifeBoughtInTheWaitAfterTheLastDeathResumesPlay) {
  const std::string allLost = Data("../../levels/data/l11_all_lost.txt");
  // The first run only measures when the game is lost. The second run repeats the same input up to
  // that moment and then goes to the shop, so its taps can be timed relative to the loss.
  GameRun probe = Play("probe", "--scene 'Level 1-1' --seconds 30 --input " + Quote(allLost));
  const double over = probe.StatusTime("GameOver");
  // The later times are offsets from this one, so without a game over there is nothing to build
  // the second script on.
  ASSERT_GT(over, 0) << "the script no longer loses every hero";

  // Cutting the old script at the loss keeps its remaining input from mixing with the shop taps.
  // The purchase has to be finished within the wait, before the game-over dialog would open.
  const std::string script = WriteScript("life_script.txt", ScriptUntil(allLost, over) + Fixed(over + 0.5) + " tap shop\n" +
                                                         Fixed(over + 0.8) + " tap buy-life-red\n" +
                                                         Fixed(over + 1.1) + " tap yes\n" + Fixed(over + 1.4) +
                                                         " tap exit\n");
  // The run goes on for 4.6 s after the exit tap, so a dialog that was merely delayed would show
  // up. The dump at 0.7 s catches the wallet after the shop opens and before the purchase.
  GameRun r = Play("life", "--scene 'Level 1-1' --ads-fill 0 --store-set gold=5000 --seconds " + Fixed(over + 6) +
                               " --dump-at " + Fixed(over + 0.7) + " --input " + Quote(script));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Status(r.dump), "Playing");
  EXPECT_EQ(r.dump["timeScale"], 1);
  EXPECT_FALSE(Shown(r.dump, "/UI/GUIDialogGameOver")) << "the game-over dialog came after all";
  EXPECT_TRUE(Shown(r.dump, "/UI/GUIGameControl"));
  const Json& roster = Component(r.dump, kRoster, "PlayerManager");
  EXPECT_TRUE(roster["_lifeHeroRed"].get<bool>());
  EXPECT_EQ(roster["_stypeHeroCurrent"], "Red");
  EXPECT_TRUE(Shown(r.dump, "/PlayerManager/HeroRed"));
  EXPECT_EQ(Hero(r.dump, "Red", "CharacterHeroRed")["_hpCurrent"], 100);
  // The coins picked up before the last death stay in the wallet; the life costs 500 of it.
  EXPECT_EQ(Gold(r.dump), Gold(r.DumpAt(over + 0.7)) - 500);
}

// ---- rewarded video ----------------------------------------------------------------------

const char* kVideo = "/Singletons/AdRewarded";

// One row of the video table. The shop opens at 2.0 and the video button is pressed at 2.3, so the
// times in afterOpen must be later than that.
struct VideoCase {
  const char* what;
  const char* fill;
  const char* afterOpen;  // script lines once the video button was pressed at 2.3
  double at;              // end of the run
  int gold;               // gold at the end
  bool videoShown;        // still on screen at the end
};

TEST(Shop, TheRewardedVideoPaysOnceWatchedToItsEnd) {
  // Closing at 4.0 stops the video after 1.7 s and pays nothing, while 5.5 s of watching pays 100
  // even before the close. In the row with two videos the second runs from 5.6 to 11.0; a total of
  // 200 would mean that the abandoned one had paid as well.
  const VideoCase cases[] = {
      {"watched to its end, still on screen", "1", "", 7.8, 100, true},
      {"watched to its end, then closed", "1", "7.8 tap ad-close\n", 8.2, 100, false},
      {"closed before its end", "1", "4.0 tap ad-close\n", 8.2, 0, false},
      {"closed early, then a second video watched: one grant each", "1",
       "4.0 tap ad-close\n5.6 tap video\n11.0 tap ad-close\n", 11.4, 100, false},
      {"no video ready", "0", "", 3.0, 0, false},
  };
  for (const VideoCase& tc : cases) {
    SCOPED_TRACE(tc.what);
    const std::string script = WriteScript("video_script.txt", std::string("2.0 tap shop\n2.3 tap video\n") + tc.afterOpen);
    GameRun r = Play("video", std::string("--scene 'Level 1-1' --ads-fill ") + tc.fill + " --seconds " +
                                  Fixed(tc.at) + " --input " + Quote(script));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Gold(r.dump), tc.gold);
    // The store may hold no gold entry when nothing was earned, so a missing value counts as 0.
    EXPECT_EQ(r.dump["store"].value("gold", 0), tc.gold) << "the reward is saved at once";
    EXPECT_EQ(HasObject(r.dump, kVideo), tc.videoShown);
    EXPECT_TRUE(Shown(r.dump, kShop));
    const bool ready = std::string(tc.fill) == "1";
    EXPECT_EQ(r.HasAd("rewarded-show", "shown"), ready);
    // The notice panel is the one used for short gold, so its text is checked as well to tell the
    // two reasons apart.
    EXPECT_EQ(Shown(r.dump, kNotice), !ready);
    if (!ready) {
      EXPECT_EQ(Label(r.dump, std::string(kNotice) + "/Panel/Text"), "No video is ready yet. Try again soon!");
    }
  }
}

}  // namespace
}  // namespace flow
