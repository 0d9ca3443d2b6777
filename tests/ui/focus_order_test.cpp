// Keyboard and gamepad focus on every screen of the game: where each arrow leads from each
// button, where the focus starts, and what Escape (or the pad's B) presses.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/game_contain.h"
#include "core/game_level_manager.h"
#include "level_ui_fixture.h"
#include "menu_world.h"
#include "platform/input/button.h"
#include "platform/input/focus_navigator.h"

namespace focus_test {
namespace {

using engine::Button;
using engine::FocusNavigator;
using engine::InputSystem;
using engine::World;

// A button by its parent's name and its own ("MenuPanel/ButtonPlay"), among the buttons that
// can hold the focus now.
Button* FindFocusable(World& world, const std::string& name) {
  // Stays null when no focusable button has that name. Arrow turns this into a "missing" text, so
  // the row fails with the name in its message.
  Button* found = nullptr;
  world.ForEachObject([&](engine::GameObject& o) {
    Button* b = o.GetComponent<Button>();
    // The visit cannot be broken off, so found is tested first and the first match wins. Focusable
    // matters for names such as "Panel/Yes" or "Panel/Home", which several dialogs can share: it
    // leaves the one that can take the focus now. An object without a parent has no name of this
    // form and is skipped.
    if (found || !b || !FocusNavigator::Focusable(*b) || !o.parent()) return;
    if (o.parent()->name() + "/" + o.name() == name) found = b;
  });
  return found;
}

std::string NameOf(const Button* b) {
  // The same word the screen tables use, so a missing focus or an unpressed button can be compared
  // with them as plain text.
  if (!b) return "none";
  const engine::GameObject& o = b->gameObject();
  // Builds the form that FindFocusable looks for, so names go both ways between the tables and the
  // buttons. An object at the root gives just its own name.
  return (o.parent() ? o.parent()->name() + "/" : "") + o.name();
}

// One row: from this button, where Up, Down, Left and Right lead.
struct Row {
  // A target equal to this button means that the arrow has nowhere to go and the focus stays put.
  const char* from;
  const char* up;
  const char* down;
  const char* left;
  const char* right;
};

template <class D>
struct Screen {
  // Also the test's name, so it must be unique in its table and made of letters and digits.
  // PrintTo prints just this for a failing screen.
  const char* name;
  // Takes the driver just after its constructor, so it starts from the menu for MenuDriver and
  // from play for LevelDriver.
  std::function<void(D&)> open;  // brings the screen up
  const char* first;             // where the focus starts
  const char* escape;            // the button Escape goes down on ("none")
  const char* padB;              // the one the pad's B goes down on
  // The buttons that can be focused on this screen, one row each. A button missing here is not
  // noticed unless another row leads to it.
  std::vector<Row> rows;
};

template <class D>
void PrintTo(const Screen<D>& s, std::ostream* os) {
  *os << s.name;
}

// Holds the key and focus handling that both kinds of screen share. The derived drivers supply the
// world, its input and a way to run frames, so the checks below work on the menu and on a level
// alike.
class Driver {
 public:
  virtual ~Driver() = default;
  virtual World& world() = 0;
  virtual InputSystem& input() = 0;
  virtual void Frames(int n) = 0;
  // One frame with the key down and one with it up, so two calls in a row count as two presses.
  void Key(const std::string& name) {
    input().ScriptKeyDown(name);
    Frames(1);
    input().ScriptKeyUp(name);
    Frames(1);
  }
  std::string Arrow(const std::string& from, const char* key) {
    Button* b = FindFocusable(world(), from);
    if (!b) return "missing " + from;
    // The focus is set on the starting button directly, so each arrow is tested by itself and a
    // wrong step in one row cannot upset the next.
    input().focus().Focus(*b);
    // With the ring hidden an arrow merely brings it back and moves nothing. Asking for the ring
    // first makes the key below a real step.
    input().focus().SetRingWanted(true);
    Key(key);
    return NameOf(input().focus().focused());
  }
  // The button a key (or pad button) goes down on, let go again after.
  std::string HeldBy(bool pad, int code) {
    // The press goes in as an SDL event and not through the script calls, because code is an SDL
    // value: a controller button when pad is true, a keycode otherwise. The event starts zeroed,
    // so the fields not set here have known values.
    SDL_Event e{};
    if (pad) {
      e.type = SDL_CONTROLLERBUTTONDOWN;
      e.cbutton.button = static_cast<Uint8>(code);
    } else {
      e.type = SDL_KEYDOWN;
      e.key.state = SDL_PRESSED;
      e.key.keysym.sym = code;
    }
    input().HandleSdlEvent(e);
    // The event takes effect in a frame, so the held buttons are looked up only after one has run.
    Frames(1);
    std::string held = "none";
    world().ForEachObject([&](engine::GameObject& o) {
      const Button* b = o.GetComponent<Button>();
      // If more than one button is held, the last one visited is reported.
      if (b && b->isHeld()) held = NameOf(b);
    });
    return held;
  }
};

template <class D>
void CheckScreen(D& d, const Screen<D>& screen) {
  screen.open(d);
  // Lets the newly opened screen settle before the first key reaches it.
  d.Frames(2);
  // The first arrow after a touch shows the ring where the focus starts and moves nothing.
  d.Key("Down");
  EXPECT_TRUE(d.input().focus().ringShown());
  // The same Down key also moves the focus once the ring is up, so finding the first button here
  // shows that this press was spent on the ring.
  EXPECT_EQ(NameOf(d.input().focus().focused()), screen.first) << "first focus";
  // The rows share one world. That works because Arrow places the focus anew each time and arrows
  // press nothing, so the screen stays as it was opened.
  for (const Row& r : screen.rows) {
    EXPECT_EQ(d.Arrow(r.from, "Up"), r.up) << r.from << " up";
    EXPECT_EQ(d.Arrow(r.from, "Down"), r.down) << r.from << " down";
    EXPECT_EQ(d.Arrow(r.from, "Left"), r.left) << r.from << " left";
    EXPECT_EQ(d.Arrow(r.from, "Right"), r.right) << r.from << " right";
  }
}

// What Escape and the pad's B go down on, each on a fresh screen.
template <class D>
void CheckBack(const Screen<D>& screen) {
  for (const bool pad : {false, true}) {
    // A new driver for each pass, since a press may close the screen or change what is shown, and
    // the second key has to meet the same screen as the first.
    D d;
    screen.open(d);
    d.Frames(2);
    // Both codes are turned into int because they come from different SDL enums, and the two sides
    // of the choice need one type.
    EXPECT_EQ(d.HeldBy(pad, pad ? int{SDL_CONTROLLER_BUTTON_B} : int{SDLK_ESCAPE}), pad ? screen.padB : screen.escape)
        << (pad ? "pad B" : "Escape");
  }
}

// ---- the menu scene ---------------------------------------------------------------------

class MenuDriver final : public Driver {
 public:
  // Loads the menu before anything else, so each screen's open step can begin with a tap on it.
  // The Menu row itself needs no step.
  MenuDriver() { w.LoadMenu(); }
  World& world() override { return *w.world; }
  InputSystem& input() override { return *w.input; }
  void Frames(int n) override { w.Frames(n); }
  menu_test::MenuWorld w;
};


// Each row gives the button, then where Up, Down, Left and Right lead. The ways need not be the
// same in both directions: Up from ButtonPlay goes to ButtonSFX, but Down from ButtonSFX goes to
// ButtonRate.
const std::vector<Screen<MenuDriver>> kMenuScreens = {
    {"Menu", [](MenuDriver&) {}, "MenuPanel/ButtonPlay", "none", "none",
     {
         {"MenuPanel/ButtonPlay", "MenuPanel/ButtonSFX", "MenuPanel/ButtonReset", "MenuPanel/ButtonMoreGames", "MenuPanel/ButtonRate"},
         {"MenuPanel/ButtonMoreGames", "MenuPanel/ButtonPlay", "MenuPanel/ButtonReset", "MenuPanel/ButtonSettings", "MenuPanel/ButtonRate"},
         {"MenuPanel/ButtonRate", "MenuPanel/ButtonPlay", "MenuPanel/ButtonReset", "MenuPanel/ButtonMoreGames", "MenuPanel/ButtonSFX"},
         {"MenuPanel/ButtonReset", "MenuPanel/ButtonPlay", "MenuPanel/ButtonReset", "MenuPanel/ButtonMoreGames", "MenuPanel/ButtonRate"},
         {"MenuPanel/ButtonSFX", "MenuPanel/ButtonSFX", "MenuPanel/ButtonRate", "MenuPanel/ButtonPlay", "MenuPanel/ButtonMusic"},
         {"MenuPanel/ButtonMusic", "MenuPanel/ButtonMusic", "MenuPanel/ButtonRate", "MenuPanel/ButtonSFX", "MenuPanel/ButtonMusic"},
         {"MenuPanel/ButtonSettings", "MenuPanel/ButtonSettings", "MenuPanel/ButtonMoreGames", "MenuPanel/ButtonSettings", "MenuPanel/ButtonSFX"},
     }},
    // Every city with a level (the shipped map's cities coming soon are passed by).
    {"WorldMap",
     [](MenuDriver& d) {
       // Loads the menu again, in place of the one from the constructor, with levels for cities 5
       // and 6 so that they can take the focus and appear in the rows. It has to come before the
       // tap that opens the map.
       d.w.LoadMenuWithLevels({{5, "Level 1-2"}, {6, "Level 1-3"}});
       d.w.Tap("play");
     },
     "MapArea/City_1", "WorldMap/ButtonHome", "WorldMap/ButtonHome",
     {
         {"MapArea/City_1", "MapArea/City_2", "MapArea/City_1", "WorldMap/ButtonHome", "MapArea/City_3"},
         {"MapArea/City_2", "WorldMap/ButtonHome", "MapArea/City_3", "MapArea/City_1", "MapArea/City_3"},
         {"MapArea/City_3", "MapArea/City_2", "MapArea/City_3", "MapArea/City_1", "MapArea/City_5"},
         {"MapArea/City_4", "MapArea/City_6", "MapArea/City_5", "MapArea/City_2", "MapArea/City_5"},
         {"MapArea/City_5", "MapArea/City_4", "MapArea/City_3", "MapArea/City_3", "MapArea/City_6"},
         {"MapArea/City_6", "WorldMap/ButtonHome", "MapArea/City_5", "MapArea/City_4", "MapArea/City_6"},
         {"WorldMap/ButtonHome", "WorldMap/ButtonHome", "MapArea/City_1", "WorldMap/ButtonHome", "MapArea/City_2"},
     }},
    // Only the first level is open on a fresh save; the locked ones are passed by.
    {"CityBoard", [](MenuDriver& d) { d.w.Tap("play"); d.w.Tap("city-1"); }, "Board_1/Level_Level_1-1",
     "Board_1/ButtonBack", "Board_1/ButtonBack",
     {
         {"Board_1/Level_Level_1-1", "Board_1/ButtonBack", "Board_1/Level_Level_1-1", "Board_1/Level_Level_1-1", "Board_1/ButtonBack"},
         {"Board_1/ButtonBack", "Board_1/ButtonBack", "Board_1/Level_Level_1-1", "Board_1/Level_Level_1-1", "Board_1/ButtonBack"},
     }},
    {"BuyCity", [](MenuDriver& d) { d.w.Tap("play"); d.w.Tap("city-2"); }, "BuyDialog/ButtonYes", "BuyDialog/ButtonNo",
     "BuyDialog/ButtonNo",
     {
         {"BuyDialog/ButtonYes", "BuyDialog/ButtonYes", "BuyDialog/ButtonYes", "BuyDialog/ButtonYes", "BuyDialog/ButtonNo"},
         {"BuyDialog/ButtonNo", "BuyDialog/ButtonNo", "BuyDialog/ButtonNo", "BuyDialog/ButtonYes", "BuyDialog/ButtonNo"},
     }},
    {"ResetProgress", [](MenuDriver& d) { d.w.Tap("reset"); }, "ResetConfirm/ButtonYes", "ResetConfirm/ButtonNo",
     "ResetConfirm/ButtonNo",
     {
         {"ResetConfirm/ButtonYes", "ResetConfirm/ButtonYes", "ResetConfirm/ButtonYes", "ResetConfirm/ButtonYes", "ResetConfirm/ButtonNo"},
         {"ResetConfirm/ButtonNo", "ResetConfirm/ButtonNo", "ResetConfirm/ButtonNo", "ResetConfirm/ButtonYes", "ResetConfirm/ButtonNo"},
     }},
    {"Settings", [](MenuDriver& d) { d.w.Tap("settings"); }, "left/Key", "SettingsPanel/ButtonClose",
     "SettingsPanel/ButtonClose",
     {
         {"left/Key", "SettingsPanel/ButtonClose", "right/Key", "left/Key", "left/Pad"},
         {"left/Pad", "SettingsPanel/ButtonClose", "right/Pad", "left/Key", "Options/Size"},
         {"right/Key", "left/Key", "jump/Key", "right/Key", "right/Pad"},
         {"right/Pad", "left/Pad", "jump/Pad", "right/Key", "Options/Size"},
         {"jump/Key", "right/Key", "attack/Key", "jump/Key", "jump/Pad"},
         {"jump/Pad", "right/Pad", "attack/Pad", "jump/Key", "Options/Opacity"},
         {"attack/Key", "jump/Key", "hero-red/Key", "attack/Key", "attack/Pad"},
         {"attack/Pad", "jump/Pad", "hero-red/Pad", "attack/Key", "Options/LeftHanded"},
         {"hero-red/Key", "attack/Key", "hero-blue/Key", "hero-red/Key", "hero-red/Pad"},
         {"hero-red/Pad", "attack/Pad", "hero-blue/Pad", "hero-red/Key", "Options/LeftHanded"},
         {"hero-blue/Key", "hero-red/Key", "hero-green/Key", "hero-blue/Key", "hero-blue/Pad"},
         {"hero-blue/Pad", "hero-red/Pad", "hero-green/Pad", "hero-blue/Key", "Options/Defaults"},
         {"hero-green/Key", "hero-blue/Key", "pause/Key", "hero-green/Key", "hero-green/Pad"},
         {"hero-green/Pad", "hero-blue/Pad", "pause/Pad", "hero-green/Key", "Options/Defaults"},
         {"pause/Key", "hero-green/Key", "shop/Key", "pause/Key", "pause/Pad"},
         {"pause/Pad", "hero-green/Pad", "shop/Pad", "pause/Key", "Options/Defaults"},
         {"shop/Key", "pause/Key", "shop/Key", "shop/Key", "shop/Pad"},
         {"shop/Pad", "pause/Pad", "shop/Pad", "shop/Key", "Options/Defaults"},
         {"Options/Size", "SettingsPanel/ButtonClose", "Options/Opacity", "left/Pad", "SettingsPanel/ButtonClose"},
         {"Options/Opacity", "Options/Size", "Options/LeftHanded", "jump/Pad", "SettingsPanel/ButtonClose"},
         {"Options/LeftHanded", "Options/Opacity", "Options/Defaults", "hero-red/Pad", "SettingsPanel/ButtonClose"},
         {"Options/Defaults", "Options/LeftHanded", "hero-green/Pad", "hero-blue/Pad", "SettingsPanel/ButtonClose"},
         {"SettingsPanel/ButtonClose", "SettingsPanel/ButtonClose", "Options/Size", "Options/Size", "SettingsPanel/ButtonClose"},
     }},
};

class MenuFocus : public testing::TestWithParam<Screen<MenuDriver>> {};

TEST_P(MenuFocus, ArrowsFollowTheLayout) {
  // One driver serves the whole table of arrows; CheckBack makes its own, one for each key.
  MenuDriver d;
  CheckScreen(d, GetParam());
}

TEST_P(MenuFocus, EscapeAndThePadsBGoBack) { CheckBack<MenuDriver>(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Screens, MenuFocus, testing::ValuesIn(kMenuScreens),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the screens of a level -------------------------------------------------------------

class LevelDriver final : public Driver {
 public:
  // The level's screens are opened from play, so play is started here, once the member holding the
  // level exists.
  LevelDriver() : ui("level.json") { ui.StartPlay(); }
  World& world() override { return ui.world; }
  InputSystem& input() override { return *ui.input; }
  void Frames(int n) override { ui.Frames(n); }
  ui_level_test::LevelUi ui;
};

// The shop: three rows of hero offers, the power-ups to their right, the video below them.
const std::vector<Row> kShopRows = {
    {"RowRed/BuyLife", "Panel/Exit", "RowBlue/BuyLife", "RowRed/BuyLife", "RowRed/BuyHp"},
    {"RowRed/BuyHp", "Panel/Exit", "RowBlue/BuyHp", "RowRed/BuyLife", "RowRed/BuyBulletLevel"},
    {"RowRed/BuyBulletLevel", "Panel/Exit", "RowBlue/BuyBulletLevel", "RowRed/BuyHp", "Panel/BuyBullet"},
    {"RowBlue/BuyLife", "RowRed/BuyLife", "RowGreen/BuyLife", "RowBlue/BuyLife", "RowBlue/BuyHp"},
    {"RowBlue/BuyHp", "RowRed/BuyHp", "RowGreen/BuyHp", "RowBlue/BuyLife", "RowBlue/BuyBulletLevel"},
    {"RowBlue/BuyBulletLevel", "RowRed/BuyBulletLevel", "RowGreen/BuyBulletLevel", "RowBlue/BuyHp", "Panel/BuyShield"},
    {"RowGreen/BuyLife", "RowBlue/BuyLife", "Panel/Video", "RowGreen/BuyLife", "RowGreen/BuyHp"},
    {"RowGreen/BuyHp", "RowBlue/BuyHp", "Panel/Video", "RowGreen/BuyLife", "RowGreen/BuyBulletLevel"},
    {"RowGreen/BuyBulletLevel", "RowBlue/BuyBulletLevel", "Panel/Video", "RowGreen/BuyHp", "Panel/Video"},
    {"Panel/BuyBullet", "Panel/Exit", "Panel/BuyShield", "RowRed/BuyBulletLevel", "Panel/BuyMagnet"},
    {"Panel/BuyMagnet", "Panel/Exit", "Panel/BuyShield", "Panel/BuyBullet", "Panel/BuyPower"},
    {"Panel/BuyPower", "Panel/Exit", "Panel/BuyEnergy", "Panel/BuyMagnet", "Panel/Exit"},
    {"Panel/BuyShield", "Panel/BuyBullet", "Panel/Video", "RowBlue/BuyBulletLevel", "Panel/BuyEnergy"},
    {"Panel/BuyEnergy", "Panel/BuyMagnet", "Panel/Video", "Panel/BuyShield", "Panel/BuyPower"},
    {"Panel/Video", "Panel/BuyMagnet", "Panel/Video", "RowGreen/BuyBulletLevel", "Panel/Exit"},
    {"Panel/Exit", "Panel/Exit", "Panel/BuyPower", "Panel/BuyPower", "Panel/Exit"},
};

// This level has no next one: the dialogs hide their next buttons.
const std::vector<Screen<LevelDriver>> kLevelScreens = {
    // The settings gear is added at the dialog's top right the first time it shows.
    {"Pause", [](LevelDriver& d) { d.Key("Escape"); }, "Panel/Resume", "Panel/Resume", "Panel/Home",
     {
         {"Panel/Home", "Panel/Resume", "Panel/SoundSFX", "Panel/Home", "Panel/Resume"},
         {"Panel/Resume", "Panel/ButtonSettings", "Panel/SoundSFX", "Panel/Home", "Panel/Replay"},
         {"Panel/Replay", "Panel/ButtonSettings", "Panel/SoundBG", "Panel/Resume", "Panel/ButtonSettings"},
         {"Panel/SoundSFX", "Panel/Resume", "Panel/SoundSFX", "Panel/Home", "Panel/SoundBG"},
         {"Panel/SoundBG", "Panel/Resume", "Panel/SoundBG", "Panel/SoundSFX", "Panel/Replay"},
         {"Panel/ButtonSettings", "Panel/ButtonSettings", "Panel/Replay", "Panel/Replay", "Panel/ButtonSettings"},
     }},
    {"GameOver", [](LevelDriver& d) { GameLevelManager::Instance->GameOver(); d.Frames(200); }, "Panel/Replay",
     "Panel/Home", "Panel/Home",
     {
         {"Panel/Home", "Panel/Home", "Panel/Home", "Panel/Home", "Panel/Replay"},
         {"Panel/Replay", "Panel/Replay", "Panel/Replay", "Panel/Home", "Panel/Replay"},
     }},
    {"GameFinish", [](LevelDriver& d) { GameLevelManager::Instance->GameFinish(); d.Frames(200); }, "Panel/Home",
     "Panel/Home", "Panel/Home",
     {
         {"Panel/Home", "Panel/Home", "Panel/Home", "Panel/Home", "Panel/Replay"},
         {"Panel/Replay", "Panel/Replay", "Panel/Replay", "Panel/Home", "Panel/Replay"},
     }},
    {"Shop", [](LevelDriver& d) { d.ui.Tap("shop"); }, "RowRed/BuyLife", "Panel/Exit", "Panel/Exit", kShopRows},
    {"ShopQuestion",
     [](LevelDriver& d) {
       // Enough gold for the purchase, so the tap on the offer leads to the question with Yes and
       // No. With too little, the dialog of the next entry comes up instead.
       GameContain::Instance->PlussGold(100000);
       d.ui.Tap("shop");
       d.ui.Tap("buy-bullet");
     },
     "Panel/Yes", "Panel/No", "Panel/No",
     {
         {"Panel/Yes", "Panel/Yes", "Panel/Yes", "Panel/Yes", "Panel/No"},
         {"Panel/No", "Panel/No", "Panel/No", "Panel/Yes", "Panel/No"},
     }},
    {"ShopShortOfGold",
     [](LevelDriver& d) {
       // Takes away exactly what the wallet holds, leaving 0, so the offer cannot be paid for. The
       // dialog then has the single button Yes, which Escape and the pad's B both press and which
       // no arrow can leave.
       GameContain::Instance->LossGold(GameContain::Instance->GetGold());
       d.ui.Tap("shop");
       d.ui.Tap("buy-bullet");
     },
     "Panel/Yes", "Panel/Yes", "Panel/Yes", {{"Panel/Yes", "Panel/Yes", "Panel/Yes", "Panel/Yes", "Panel/Yes"}}},
};

class LevelFocus : public testing::TestWithParam<Screen<LevelDriver>> {};

TEST_P(LevelFocus, ArrowsFollowTheLayout) {
  // Built inside the test, so the gold, the game over or the finish that one screen brings about
  // does not reach another.
  LevelDriver d;
  CheckScreen(d, GetParam());
}

TEST_P(LevelFocus, EscapeAndThePadsBGoBack) { CheckBack<LevelDriver>(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Screens, LevelFocus, testing::ValuesIn(kLevelScreens),
                         [](const auto& info) { return std::string(info.param.name); });

// During play the arrows drive the hero: no focus, no ring, the pad's buttons held.
TEST(LevelFocusInPlay, TheArrowsDriveTheHeroAndShowNoRing) {
  LevelDriver d;
  // The key is left down, so the button is still held when it is checked below. On a menu screen
  // the same key would bring up the ring instead.
  d.input().ScriptKeyDown("Right");
  d.Frames(1);
  EXPECT_FALSE(d.input().focus().ringShown());
  EXPECT_EQ(d.input().focus().focused(), nullptr);
  EXPECT_TRUE(d.ui.Object("/UI/GUIGameControl/Right").GetComponent<Button>()->isHeld());
}

// A touch hides the ring; the next arrow brings it back where the focus was, moving nothing.
TEST(MenuFocusRing, ATouchHidesItUntilTheNextKey) {
  MenuDriver d;
  d.Key("Down");
  // The Down before it showed the ring on ButtonPlay, so this is the first real step: Right from
  // ButtonPlay leads to ButtonRate.
  d.Key("Right");
  EXPECT_EQ(NameOf(d.input().focus().focused()), "MenuPanel/ButtonRate");
  // Touches a button other than the focused one. The check after the next key shows that the focus
  // stayed on ButtonRate and did not follow the finger to ButtonSFX.
  d.w.Tap("sfx");
  EXPECT_FALSE(d.input().focus().ringShown());
  // Left from ButtonRate would lead to ButtonMoreGames, so still finding ButtonRate proves that
  // this press only showed the ring.
  d.Key("Left");
  EXPECT_TRUE(d.input().focus().ringShown());
  EXPECT_EQ(NameOf(d.input().focus().focused()), "MenuPanel/ButtonRate");
  // Return presses the focused button, not the one that listens to it (Play).
  d.Key("Return");
  // The map is what Play opens, so its absence shows that Return did not reach Play.
  EXPECT_FALSE(d.w.Active(menu_test::kMap));
}

// Back from a board, the focus returns to the city that opened it.
TEST(MenuFocusRing, ClosingAScreenGivesTheFocusBack) {
  MenuDriver d;
  // Marks the city as bought. On a fresh save choosing City_2 opens the buying dialog, as the
  // BuyCity screen shows, and there would be no board to come back from. It is saved before Play
  // opens the map.
  d.w.store().SetInt("City_2", 1);
  d.Key("Return");  // Play
  d.Key("Down");    // the ring
  d.Key("Right");   // City_1 to City_3
  d.Key("Left");    // back to City_1 along the row
  d.Key("Up");      // City_2
  // An assertion, since the rest of the test means nothing if the steps ended on another city.
  // From City_1 the way to City_2 is Up; Right passes it by and goes to City_3.
  ASSERT_EQ(NameOf(d.input().focus().focused()), "MapArea/City_2");
  // The ring is showing now, so Return presses the focused city. The first Return came before any
  // ring and went to Play, the button that listens to that key.
  d.Key("Return");
  ASSERT_TRUE(d.w.Active("/Canvas/WorldMap/Board_2"));
  d.Key("Escape");
  EXPECT_TRUE(d.input().focus().Refresh());
  // City_1 is where the focus starts when the map opens, so finding City_2 shows that the earlier
  // place was remembered and not chosen anew.
  EXPECT_EQ(NameOf(d.input().focus().focused()), "MapArea/City_2");
}

}  // namespace
}  // namespace focus_test
