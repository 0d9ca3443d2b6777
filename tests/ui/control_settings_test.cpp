// The controls the player sets, kept in the store: rebinding (and its refusals), the defaults,
// the touch pad's size, sides and fade, each seen on the real Level 1-1.

#include <gtest/gtest.h>

#include <SDL2/SDL_gamecontroller.h>
#include <SDL2/SDL_keyboard.h>

#include <filesystem>
#include <fstream>

#include "menu_world.h"
#include "platform/core/json.h"
#include "platform/input/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "ui/control_settings.h"
#include "ui/gui_game_control.h"

namespace menu_test {
namespace {

// Ends in a slash because button names are appended to it. The pad's own component sits on the
// object without that slash, so the fade test spells the path out.
const char* kPad = "/UI/GUIGameControl/";

// The pointer from Find is used at once, so the control must be one that ControlSettings lists.
// The entry holds the defaults, whatever a store may have saved over them.
const ControlAction& Action(const char* control) { return *ControlSettings::Find(control); }

// The rectangle is in canvas units, the same ones Canvas::CanvasSize gives, so the two can be
// combined in the mirroring sums below.
engine::Rect RectOf(MenuWorld& w, const std::string& button) {
  return w.Get<engine::RectTransform>(std::string(kPad) + button).CanvasRect();
}

// The defaults are the level data's: a rebound action and an untouched one read the same.
TEST(ControlSettings, TheDefaultsAreTheKeysOfTheLevelsButtons) {
  const engine::Json ui = engine::Json::parse(std::ifstream(std::string(HEROTRIO_ASSETS) + "/prefabs/ui_level.json"));
  // The type is spelled out as std::function because the lambda calls itself by name for the
  // children, which a plain auto variable would not allow.
  std::function<void(const engine::Json&)> walk = [&](const engine::Json& o) {
    for (const engine::Json& c : o.value("components", engine::Json::array())) {
      if (c.value("type", "") != "Button") continue;
      // The walk goes from the file to the table, so a button whose control has no entry there is
      // passed by.
      const ControlAction* a = ControlSettings::Find(c.value("control", ""));
      if (!a) continue;
      // Comparing whole vectors makes the order count as well as the names.
      EXPECT_EQ(c["keys"].get<std::vector<std::string>>(), a->keys) << a->control;
      EXPECT_EQ(c["padButtons"].get<std::vector<std::string>>(), a->padButtons) << a->control;
    }
    for (const engine::Json& child : o.value("children", engine::Json::array())) walk(child);
  };
  walk(ui);
}

struct Refusal {
  const char* action;
  bool pad;
  // An SDL keycode when pad is false and an SDL controller button when it is true; the test picks
  // BindKey or BindPad to match.
  int code;
  const char* why;
};

// Google Test finds this through the namespace of Refusal, so it has to stay beside the type.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const Refusal& r, std::ostream* os) { *os << r.action << " " << r.code; }

class Rebinding : public testing::TestWithParam<Refusal> {};

TEST_P(Rebinding, IsRefusedAndChangesNothing) {
  MenuWorld w;
  ControlSettings settings(w.store());
  const Refusal& r = GetParam();
  std::string why;
  const bool bound = r.pad ? settings.BindPad(Action(r.action), r.code, why) : settings.BindKey(Action(r.action), r.code, why);
  EXPECT_FALSE(bound);
  EXPECT_EQ(why, r.why);
  // The right-hand sides are the defaults, so equality shows that the refused code was not saved.
  // Both lists are checked whichever kind was tried.
  EXPECT_EQ(settings.Keys(Action(r.action)), Action(r.action).keys);
  EXPECT_EQ(settings.PadButtons(Action(r.action)), Action(r.action).padButtons);
}

// The first two rows and the last clash with another action's default, and the message names that
// action by its label. Escape and Return are refused with a different message, as they belong to
// no action here.
INSTANTIATE_TEST_SUITE_P(Conflicts, Rebinding,
                         testing::Values(Refusal{"jump", false, SDLK_d, "D is already used by Move right"},
                                         Refusal{"attack", false, SDLK_p, "P is already used by Pause"},
                                         Refusal{"jump", false, SDLK_ESCAPE, "Escape is kept for the menus"},
                                         Refusal{"shop", false, SDLK_RETURN, "Return is kept for the menus"},
                                         Refusal{"jump", true, SDL_CONTROLLER_BUTTON_X, "x is already used by Attack"}));

TEST(ControlSettings, ARebindingIsKeptAcrossARestartAndDrivesTheLevel) {
  const auto file = std::filesystem::temp_directory_path() / "herotrio_rebinding.db";
  // The name is fixed, so a run that stopped early could leave its bindings behind, and they would
  // be read as this run's.
  std::filesystem::remove(file);
  {
    // The block ends this world before another opens the same file, which stands in for a restart:
    // what the second world knows of the bindings can come from the file alone.
    MenuWorld w(file.string());
    ControlSettings settings(w.store());
    std::string why;
    ASSERT_TRUE(settings.BindKey(Action("jump"), SDLK_l, why)) << why;
    ASSERT_TRUE(settings.BindPad(Action("jump"), SDL_CONTROLLER_BUTTON_B, why)) << why;
    // Rebinding an action again replaces its key: the old one is free for another.
    ASSERT_TRUE(settings.BindKey(Action("attack"), SDLK_o, why)) << why;
    ASSERT_TRUE(settings.BindKey(Action("attack"), SDLK_k, why)) << why;
  }
  MenuWorld w(file.string());
  w.world->LoadSceneNow("Level 1-1");
  w.Frames(70);
  // A reference to the live button, so the isHeld checks below see its state after each later
  // frame.
  const engine::Button& jump = w.Get<engine::Button>(std::string(kPad) + "Jump");
  EXPECT_EQ(jump.keys, (std::vector<std::string>{"L"}));
  EXPECT_EQ(jump.padButtons, (std::vector<std::string>{"b"}));
  // One entry, so neither O, the first choice, nor the default keys linger beside K.
  EXPECT_EQ(w.Get<engine::Button>(std::string(kPad) + "Attack").keys, (std::vector<std::string>{"K"}));
  // Actions never rebound keep the level data's keys.
  EXPECT_EQ(w.Get<engine::Button>(std::string(kPad) + "Right").keys, (std::vector<std::string>{"Right", "D"}));
  w.input->ScriptKeyDown("L");
  w.Frames(1);
  EXPECT_TRUE(jump.isHeld());
  // L goes up and Space goes down before the same frame, so a button still held afterwards could
  // only be held by Space, which is no longer among its keys.
  w.input->ScriptKeyUp("L");
  w.input->ScriptKeyDown("Space");
  w.Frames(1);
  EXPECT_FALSE(jump.isHeld());
  // The bindings live in the store and not in the object, so these temporaries see what the
  // earlier ones wrote.
  ControlSettings(w.store()).RestoreDefaults();
  EXPECT_EQ(ControlSettings(w.store()).Keys(Action("jump")), Action("jump").keys);
  // Restoring removes the saved entry and does not write the defaults into it; Keys then falls
  // back to the action's own list.
  EXPECT_FALSE(w.store().HasKey("Bind_Key_jump"));
  std::filesystem::remove(file);
}

TEST(PadLayout, LeftHandedSwapsTheMoveAndActionSidesKeepingTheirOrder) {
  // An untouched world gives the right-handed positions to measure against, so no coordinates are
  // written into the test.
  MenuWorld plain;
  plain.world->LoadSceneNow("Level 1-1");
  plain.Frames(1);
  MenuWorld w;
  // Saved before the level loads, so the pad is laid out with the setting from the start.
  ControlSettings(w.store()).SetLeftHanded(true);
  w.world->LoadSceneNow("Level 1-1");
  w.Frames(1);
  const float width = engine::Canvas::CanvasSize(*w.world).x;
  for (const char* name : {"Left", "Right", "Jump", "Attack"}) {
    SCOPED_TRACE(name);
    const engine::Rect before = RectOf(plain, name), after = RectOf(w, name);
    EXPECT_EQ(after.y, before.y);
    EXPECT_EQ(after.w, before.w);
    // Each side's outer button stays outermost: mirrored across the screen's middle.
    const char* twin = std::string(name) == "Left" ? "Right" : std::string(name) == "Right" ? "Left" : name;
    // Left and Right trade places as they cross over. On a screen 1000 wide with Left at 20 to 120
    // and Right at 140 to 240, Left lands at 1000 - 240 = 760 and Right at 1000 - 120 = 880, so
    // Left is still the left one. Jump and Attack are mirrored from their own places.
    const engine::Rect mirrored = RectOf(plain, twin);
    EXPECT_FLOAT_EQ(after.x, width - (std::string(name) == "Left" || std::string(name) == "Right"
                                          ? mirrored.x + mirrored.w
                                          : before.x + before.w))
        << "x";
  }
  EXPECT_LT(RectOf(w, "Left").x, RectOf(w, "Right").x);
  EXPECT_LT(RectOf(w, "Jump").x, RectOf(w, "Attack").x);
  EXPECT_GT(RectOf(w, "Left").x, width / 2);
}

TEST(PadLayout, SizeStepsScaleTheButtonsAndOpacityDimsThem) {
  MenuWorld w;
  ControlSettings settings(w.store());
  settings.SetPadSize(ControlSettings::PadSize::Large);
  settings.SetOpacity(0.5f);
  w.world->LoadSceneNow("Level 1-1");
  w.Frames(1);
  // 170 is the width of Jump before scaling, and index 2 is the scale that belongs to Large.
  EXPECT_FLOAT_EQ(RectOf(w, "Jump").w, 170 * ControlSettings::kPadScale[2]);
  EXPECT_FLOAT_EQ(w.Get<engine::Image>(std::string(kPad) + "Jump").drawAlpha(), 0.5f);
}

TEST(PadFade, KeysFadeThePadOutAndTheFirstTouchBringsItBack) {
  MenuWorld w;
  w.world->LoadSceneNow("Level 1-1");
  w.Frames(70);
  const GUIGameControl& pad = w.Get<GUIGameControl>("/UI/GUIGameControl");
  const engine::Image& jump = w.Get<engine::Image>(std::string(kPad) + "Jump");
  EXPECT_EQ(pad.fade(), 1);
  w.input->ScriptKeyDown("Right");
  // The key stays down for these frames. The comparisons that follow are exact, so the fade has to
  // arrive at 0 and not merely come near it.
  w.Frames(30);
  EXPECT_EQ(pad.fade(), 0);
  EXPECT_EQ(jump.drawAlpha(), 0);
  w.input->ScriptKeyUp("Right");
  w.input->ScriptTap("jump");  // a touch on the faded pad still answers
  w.Frames(30);
  EXPECT_EQ(pad.fade(), 1);
  EXPECT_EQ(jump.drawAlpha(), 1);
}

}  // namespace
}  // namespace menu_test
