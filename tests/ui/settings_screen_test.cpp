// The settings screen, from the menu and from the pause dialog: rebinding by pressing the new
// key or pad button, refusals shown, Escape cancelling, the pad options and the defaults, all
// written to the store at once.

#include <gtest/gtest.h>

#include <SDL2/SDL_events.h>
#include <SDL2/SDL_keyboard.h>

#include "level_ui_fixture.h"
#include "menu_world.h"
#include "platform/input/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/control_settings.h"
#include "ui/settings_panel.h"

namespace menu_test {
namespace {

const char* kPanel = "/Canvas/SettingsPanel";

class SettingsScreen : public testing::Test {
 protected:
  void SetUp() override {
    w.LoadMenu();
    w.Tap("settings");
    ASSERT_TRUE(w.Active(kPanel));
  }
  SettingsPanel& panel() { return w.Get<SettingsPanel>(kPanel); }
  std::string Caption(const std::string& path) {
    return w.Get<engine::Text>(std::string(kPanel) + "/" + path + "/Label").text();
  }
  void Pad(SDL_GameControllerButton button) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERBUTTONDOWN;
    e.cbutton.button = static_cast<Uint8>(button);
    w.input->HandleSdlEvent(e);
    w.Frames(1);
    e.type = SDL_CONTROLLERBUTTONUP;
    w.input->HandleSdlEvent(e);
    w.Frames(1);
  }
  MenuWorld w;
};

TEST_F(SettingsScreen, ShowsTheBindingsAndOptionsOfTheStore) {
  EXPECT_EQ(Caption("Rows/jump/Key"), "Space / W");
  EXPECT_EQ(Caption("Rows/jump/Pad"), "A");
  EXPECT_EQ(Caption("Rows/hero-red/Pad"), "LB");
  EXPECT_EQ(Caption("Options/Size"), "Size: Medium");
  EXPECT_EQ(Caption("Options/Opacity"), "Opacity: 100%");
  EXPECT_EQ(Caption("Options/LeftHanded"), "Left-handed: Off");
  // Modal: the menu beneath takes nothing.
  EXPECT_FALSE(w.input->ScriptTap("play"));
}

TEST_F(SettingsScreen, ANewKeyIsTakenFromTheNextKeyPressed) {
  w.Tap("bind-key-jump");
  EXPECT_EQ(panel().waitingFor(), "jump");
  EXPECT_EQ(Caption("Rows/jump/Key"), "press now");
  w.Key("L");
  EXPECT_EQ(panel().waitingFor(), "");
  EXPECT_EQ(w.store().GetInt("Bind_Key_jump", 0), SDLK_l);
  EXPECT_EQ(Caption("Rows/jump/Key"), "L");
  EXPECT_EQ(panel().message(), "Jump set");
  // The key went to the screen alone: the menu's own L (rate) heard nothing.
  EXPECT_TRUE(w.links.empty());
}

TEST_F(SettingsScreen, AKeyInUseIsRefusedWithAMessage) {
  w.Tap("bind-key-jump");
  w.Key("D");
  EXPECT_EQ(panel().message(), "D is already used by Move right");
  EXPECT_FALSE(w.store().HasKey("Bind_Key_jump"));
  EXPECT_EQ(Caption("Rows/jump/Key"), "Space / W");
}

TEST_F(SettingsScreen, EscapeCancelsTheWaitAndThenClosesTheScreen) {
  w.Tap("bind-key-attack");
  w.Key("Escape");
  EXPECT_EQ(panel().message(), "Unchanged");
  EXPECT_FALSE(w.store().HasKey("Bind_Key_attack"));
  EXPECT_TRUE(w.Active(kPanel));
  w.Key("Escape");
  w.Frames(1);
  EXPECT_EQ(w.world->FindObject(kPanel), nullptr);
  EXPECT_TRUE(w.input->ScriptTap("play"));
}

TEST_F(SettingsScreen, APadButtonIsTakenFromTheNextPadButtonAndAKeyIsNot) {
  w.Tap("bind-pad-jump");
  w.Key("L");
  EXPECT_EQ(panel().message(), "That was a key: press a gamepad button");
  w.Tap("bind-pad-jump");
  Pad(SDL_CONTROLLER_BUTTON_LEFTSTICK);
  EXPECT_EQ(w.store().GetInt("Bind_Pad_jump", -1), SDL_CONTROLLER_BUTTON_LEFTSTICK);
  EXPECT_EQ(Caption("Rows/jump/Pad"), "L stick");
}

TEST_F(SettingsScreen, TheOptionsCycleAndDefaultsUndoTheBindings) {
  w.Tap("pad-size");
  EXPECT_EQ(Caption("Options/Size"), "Size: Large");
  w.Tap("pad-size");
  EXPECT_EQ(Caption("Options/Size"), "Size: Small");
  w.Tap("pad-opacity");
  EXPECT_EQ(Caption("Options/Opacity"), "Opacity: 75%");
  w.Tap("left-handed");
  EXPECT_EQ(Caption("Options/LeftHanded"), "Left-handed: On");
  ControlSettings settings(w.store());
  EXPECT_EQ(settings.padSize(), ControlSettings::PadSize::Small);
  EXPECT_FLOAT_EQ(settings.opacity(), 0.75f);
  EXPECT_TRUE(settings.leftHanded());
  w.Tap("bind-key-jump");
  w.Key("L");
  w.Tap("defaults");
  EXPECT_FALSE(w.store().HasKey("Bind_Key_jump"));
  EXPECT_EQ(Caption("Rows/jump/Key"), "Space / W");
  // The pad's options are not bindings: they stay.
  EXPECT_TRUE(ControlSettings(w.store()).leftHanded());
}

TEST_F(SettingsScreen, KeysAloneReachAndChangeABinding) {
  w.Key("Down");  // the ring, on the first cap
  w.Key("Down");
  w.Key("Down");  // jump's key
  w.Key("Return");
  EXPECT_EQ(panel().waitingFor(), "jump");
  w.Key("L");
  EXPECT_EQ(w.store().GetInt("Bind_Key_jump", 0), SDLK_l);
}

}  // namespace
}  // namespace menu_test

namespace ui_level_test {
namespace {

// From the pause dialog: a key rebound there drives the hero once the screen closes.
TEST(SettingsFromPause, ARebindingTakesHoldWhenTheScreenCloses) {
  LevelUi ui("level.json");
  ui.StartPlay();
  ui.input->ScriptKeyDown("Escape");
  ui.Frame();
  ui.input->ScriptKeyUp("Escape");
  ui.Frame();
  ui.Tap("settings");
  ui.Frame();
  ui.Tap("bind-key-jump");
  ui.input->ScriptKeyDown("L");
  ui.Frame();
  ui.input->ScriptKeyUp("L");
  ui.Frame();
  ui.Tap("back");
  ui.Frames(2);
  EXPECT_EQ(ui.Object("/UI/GUIGameControl/Jump").GetComponent<engine::Button>()->keys,
            (std::vector<std::string>{"L"}));
}

// The pad's options changed during a level lay the pad out again from the level data's layout
// when the screen closes: changed twice, back exactly where it was.
TEST(SettingsFromPause, ThePadsSidesAndSizeFollowAtOnceAndGoBackExactly) {
  LevelUi ui("level.json");
  ui.StartPlay();
  auto rect = [&](const char* name) {
    return ui.Object(std::string("/UI/GUIGameControl/") + name).GetComponent<engine::RectTransform>()->CanvasRect();
  };
  const engine::Rect jump = rect("Jump"), left = rect("Left");
  ui.input->ScriptKeyDown("Escape");
  ui.Frame();
  ui.input->ScriptKeyUp("Escape");
  ui.Frame();
  // Closed, the screen leaves the pause dialog open under it.
  auto change = [&](std::initializer_list<const char*> controls) {
    ui.Tap("settings");
    for (const char* c : controls) ui.Tap(c);
    ui.Tap("back");
    ui.Frames(2);
  };
  change({"left-handed", "pad-size"});
  EXPECT_LT(rect("Jump").x, left.x + left.w);  // the jump button now on the left
  EXPECT_FLOAT_EQ(rect("Jump").w, jump.w * ControlSettings::kPadScale[2]);
  change({"left-handed", "pad-size", "pad-size"});  // right-handed, Large to Small to Medium
  EXPECT_EQ(rect("Jump").x, jump.x);
  EXPECT_EQ(rect("Jump").w, jump.w);
  EXPECT_EQ(rect("Left").x, left.x);
}

}  // namespace
}  // namespace ui_level_test
