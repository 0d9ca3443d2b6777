// The headless runner's script actions: they act as a real touch or key would.

#include <gtest/gtest.h>

#include <ostream>

#include "platform/core/log.h"
#include "ui_fixture.h"

namespace engine::test {
namespace {

// Every test gets a new scene with two buttons, so holds and logs can't leak between tests.
class ScriptActions : public testing::Test {
 protected:
  // AddButton sets control to the object's name; these lower-case names replace it, so a lookup by
  // control differs from one by object name. There is no Left button, which makes "left" an
  // unknown target.
  ScriptActions() {
    s.AddButton("Right", {150, 0, 100, 100}).control = "right";
    s.AddButton("Jump", {1000, 0, 100, 100}).keys = {"Space"};
    s.button("Jump").control = "jump";
  }
  UiScene s;
};

// The result is known at once, since it only says that the control was found; the press itself
// waits for the frame.
TEST_F(ScriptActions, TapPressesAtTheNextFrame) {
  EXPECT_TRUE(s.input->ScriptTap("jump"));
  EXPECT_EQ(s.TakeLog(), "");
  s.Frame();
  EXPECT_EQ(s.TakeLog(), "Jump+ Jump- Jump!");
}

TEST_F(ScriptActions, HoldStaysUntilReleased) {
  EXPECT_TRUE(s.input->ScriptHold("right"));
  s.Frame();
  // A second frame without new input shows that the hold lasts by itself until it is released.
  s.Frame();
  EXPECT_EQ(s.Held(), "Right");
  EXPECT_TRUE(s.input->ScriptRelease("right"));
  s.Frame();
  EXPECT_EQ(s.TakeLog(), "Right+ Right- Right!");
  EXPECT_EQ(s.Held(), "");
}

// Holds by script are not counted: after two holds a single release must let go completely, with
// one enter and one press.
TEST_F(ScriptActions, HoldTwiceIsOneHold) {
  s.input->ScriptHold("right");
  s.input->ScriptHold("right");
  s.Frame();
  s.input->ScriptRelease("right");
  s.Frame();
  EXPECT_EQ(s.TakeLog(), "Right+ Right- Right!");
}

TEST_F(ScriptActions, ObjectPathNamesAButton) {
  EXPECT_TRUE(s.input->ScriptTap("/Canvas/Right"));
  s.Frame();
  EXPECT_EQ(s.TakeLog(), "Right+ Right- Right!");
}

// Second shares the control name but comes later in the hierarchy, so it is chosen only because
// Jump is inactive.
TEST_F(ScriptActions, ControlNameTakesTheFirstActiveButtonInHierarchyOrder) {
  Button& second = s.AddButton("Second", {400, 400, 10, 10});
  second.control = "jump";
  s.button("Jump").gameObject().SetActive(false);
  EXPECT_TRUE(s.input->ScriptTap("jump"));
  s.Frame();
  EXPECT_EQ(s.TakeLog(), "Second+ Second- Second!");
}

struct MissingCase {
  const char* name;
  std::string target;
  // Runs before the lookups, so the target may exist and still not be a usable control.
  std::function<void(UiScene&)> change;
};

void PrintTo(const MissingCase& c, std::ostream* os) { *os << c.name; }

class MissingControl : public testing::TestWithParam<MissingCase> {};

TEST_P(MissingControl, FailsWithAWarningAndDoesNothing) {
  UiScene s;
  s.AddButton("Right", {150, 0, 100, 100}).control = "right";
  // Gives the path case an object that is really there but has no Button, as opposed to a path
  // that leads nowhere.
  s.AddPanel("Panel", {500, 500, 10, 10});
  GetParam().change(s);
  LogCapture capture;
  EXPECT_FALSE(s.input->ScriptHold(GetParam().target));
  EXPECT_FALSE(s.input->ScriptTap(GetParam().target));
  EXPECT_FALSE(s.input->ScriptRelease(GetParam().target));
  EXPECT_TRUE(capture.Contains("no active control \"" + GetParam().target + "\"", LogLevel::Warning));
  s.Frame();
  EXPECT_EQ(s.TakeLog(), "");
}

// InactiveByPath hides the canvas rather than the button: a button under an inactive parent counts
// as inactive too.
INSTANTIATE_TEST_SUITE_P(
    Targets, MissingControl,
    testing::Values(MissingCase{"UnknownName", "left", [](UiScene&) {}},
                    MissingCase{"UnknownPath", "/Canvas/Left", [](UiScene&) {}},
                    MissingCase{"PathWithoutButton", "/Canvas/Panel", [](UiScene&) {}},
                    MissingCase{"InactiveByName", "right", [](UiScene& s) { s.button("Right").gameObject().SetActive(false); }},
                    MissingCase{"InactiveByPath", "/Canvas/Right",
                                [](UiScene& s) { s.canvas->SetActive(false); }},
                    MissingCase{"DisabledButton", "right", [](UiScene& s) { s.button("Right").SetEnabled(false); }}),
    [](const testing::TestParamInfo<MissingCase>& info) { return std::string(info.param.name); });

// Unlike a disabled button, these are still found, so the calls return true. The result means that
// the control exists, not that it reacted.
TEST_F(ScriptActions, ButtonThatTakesNoTouchesIgnoresTheAction) {
  s.button("Jump").GetComponent<Image>()->SetRaycastTarget(false);
  s.button("Right").interactable = false;
  EXPECT_TRUE(s.input->ScriptTap("jump"));
  EXPECT_TRUE(s.input->ScriptHold("right"));
  s.Frame();
  EXPECT_EQ(s.TakeLog(), "");
  EXPECT_EQ(s.Held(), "");
}

TEST_F(ScriptActions, ScriptKeysActAsTheKeyboard) {
  s.input->ScriptKeyDown("Space");
  s.Frame();
  EXPECT_EQ(s.Held(), "Jump");
  // Key names match in any case, so this is a second down of a key already held and must not add
  // an enter or press.
  s.input->ScriptKeyDown("space");  // the same key, held: no second press
  s.input->ScriptKeyUp("Space");
  s.Frame();
  EXPECT_EQ(s.TakeLog(), "Jump+ Jump- Jump!");
}

TEST_F(ScriptActions, UnknownKeyNameWarns) {
  LogCapture capture;
  s.input->ScriptKeyDown("NoSuchKey");
  s.Frame();
  EXPECT_TRUE(capture.Contains("unknown key \"NoSuchKey\"", LogLevel::Warning));
  EXPECT_EQ(s.TakeLog(), "");
}

// Script and finger are separate holders. Releasing the script's hold gives "Right!" without an
// exit because the finger is still there; lifting the finger gives the last "Right- Right!".
TEST_F(ScriptActions, ScriptTouchAndRealFingerShareTheHold) {
  s.input->ScriptHold("right");
  s.Finger(SDL_FINGERDOWN, 1, {200, 50});
  s.Frame();
  s.input->ScriptRelease("right");
  s.Frame();
  EXPECT_EQ(s.Held(), "Right");
  s.Finger(SDL_FINGERUP, 1, {200, 50});
  s.Frame();
  EXPECT_EQ(s.TakeLog(), "Right+ Right! Right- Right!");
}

}  // namespace
}  // namespace engine::test
