// Fingers, the mouse, keys and pad buttons on on-screen buttons: enter, exit, press and the
// held state, step by step.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "ui_fixture.h"

namespace engine::test {
namespace {

// Left and Right side by side, Jump apart; Jump also answers to Space and the pad's A.
constexpr Vec2 kLeft{50, 50};
constexpr Vec2 kRight{200, 50};
constexpr Vec2 kJump{1050, 50};
// Clear of all three buttons: they reach no higher than y 100, and x 600 lies between Right's edge
// at 250 and Jump's at 1000.
constexpr Vec2 kNothing{600, 400};

// One act followed by one frame. The log holds only what was heard since the step before, since
// the test drains it each time, while held describes the state that remains.
struct Step {
  std::function<void(UiScene&)> act;
  std::string log;   // what the buttons heard after the next frame
  std::string held;  // which buttons are held then
};

// The name becomes part of the GoogleTest test name, so it must be unique in the table and made of
// letters, digits or underscores.
struct Sequence {
  const char* name;
  std::vector<Step> steps;
};

// GoogleTest finds this overload by the argument's type and prints the case's name in its output,
// where it would otherwise dump the bytes of the struct.
void PrintTo(const Sequence& c, std::ostream* os) { *os << c.name; }

// The creation order matters: Held lists buttons in the order they were added, so expected strings
// read "Left Jump", whichever was pressed first.
void Build(UiScene& s) {
  s.AddButton("Left", {0, 0, 100, 100});
  s.AddButton("Right", {150, 0, 100, 100});
  Button& jump = s.AddButton("Jump", {1000, 0, 100, 100});
  jump.keys = {"Space"};
  jump.padButtons = {"a"};
}

// These helpers return the action instead of running it. They capture by value because the steps
// sit in a table and run long after the helper has returned.
auto FingerDown(SDL_FingerID f, Vec2 p) { return [=](UiScene& s) { s.Finger(SDL_FINGERDOWN, f, p); }; }
auto FingerMove(SDL_FingerID f, Vec2 p) { return [=](UiScene& s) { s.Finger(SDL_FINGERMOTION, f, p); }; }
auto FingerUp(SDL_FingerID f, Vec2 p) { return [=](UiScene& s) { s.Finger(SDL_FINGERUP, f, p); }; }
// The 0 in the middle is the modifier mask. A repeat of 1 marks the event as the keyboard's own
// auto-repeat.
auto KeyDown(SDL_Keycode k, Uint8 repeat = 0) { return [=](UiScene& s) { s.Key(SDL_KEYDOWN, k, 0, repeat); }; }
auto KeyUp(SDL_Keycode k) { return [=](UiScene& s) { s.Key(SDL_KEYUP, k); }; }

// Log strings also fix the order of calls: on a release the exit comes before the press, and when
// a pointer changes buttons the old one hears its exit before the new one hears its enter.
const std::vector<Sequence> kSequences = {
    {"TapPresses", {{FingerDown(1, kRight), "Right+", "Right"}, {FingerUp(1, kRight), "Right- Right!", ""}}},
    {"DownAndUpInOneFrame",
     {{[](UiScene& s) {
         // Both events arrive before the frame, so the button is never seen as held afterwards,
         // yet it must still hear the complete enter, exit and press.
         s.Finger(SDL_FINGERDOWN, 1, kJump);
         s.Finger(SDL_FINGERUP, 1, kJump);
       },
       "Jump+ Jump- Jump!", ""}}},
    {"TwoThumbsHoldTwoButtons",
     {{FingerDown(1, kLeft), "Left+", "Left"},
      {FingerDown(2, kJump), "Jump+", "Left Jump"},
      {FingerUp(1, kLeft), "Left- Left!", "Jump"},
      {FingerUp(2, kJump), "Jump- Jump!", ""}}},
    {"SameFingerIdOnTwoDevicesIsTwoFingers",
     {{[](UiScene& s) {
         // Finger ids are unique only within a touch device, so a pointer is known by device and
         // finger together. Keyed by 7 alone, the second touch would be taken for the first, and
         // lifting it would let go of the wrong button.
         s.Finger(SDL_FINGERDOWN, 7, kLeft, 1);
         s.Finger(SDL_FINGERDOWN, 7, kRight, 2);
       },
       "Left+ Right+", "Left Right"},
      {[](UiScene& s) { s.Finger(SDL_FINGERUP, 7, kRight, 2); }, "Right- Right!", "Left"}}},
    {"SlidingOffOntoAnotherButtonMovesTheHold",
     {{FingerDown(1, kLeft), "Left+", "Left"},
      {FingerMove(1, kRight), "Left- Right+", "Right"},
      // Lifted over a button it did not go down on: no press.
      {FingerUp(1, kRight), "Right-", ""}}},
    {"SlidingOffAndBackStillPresses",
     {{FingerDown(1, kRight), "Right+", "Right"},
      {FingerMove(1, kNothing), "Right-", ""},
      {FingerMove(1, kRight), "Right+", "Right"},
      {FingerUp(1, kRight), "Right- Right!", ""}}},
    {"LiftedAwayFromTheButtonDoesNotPress",
     {{FingerDown(1, kRight), "Right+", "Right"}, {FingerUp(1, kNothing), "Right-", ""}}},
    {"FingerFromEmptySpaceEntersButNeverPresses",
     {{FingerDown(1, kNothing), "", ""}, {FingerMove(1, kLeft), "Left+", "Left"}, {FingerUp(1, kLeft), "Left-", ""}}},
    {"MovesWithinAFrameFoldIntoTheLast",
     {{FingerDown(1, kLeft), "Left+", "Left"},
      {[](UiScene& s) {
         // Only the last position in a frame counts: Right is crossed on the way to Jump but hears
         // neither enter nor exit.
         s.Finger(SDL_FINGERMOTION, 1, kRight);
         s.Finger(SDL_FINGERMOTION, 1, kJump);
       },
       "Left- Jump+", "Jump"}}},
    {"MovingWithinAButtonIsQuiet",
     {{FingerDown(1, kLeft), "Left+", "Left"}, {FingerMove(1, {60, 60}), "", "Left"}}},
    {"SecondFingerOnAHeldButtonKeepsItHeld",
     {{FingerDown(1, kLeft), "Left+", "Left"},
      {FingerDown(2, kLeft), "", "Left"},
      {FingerUp(1, kLeft), "Left!", "Left"},
      {FingerUp(2, kLeft), "Left- Left!", ""}}},
    {"KeyActsAsAFinger", {{KeyDown(SDLK_SPACE), "Jump+", "Jump"}, {KeyUp(SDLK_SPACE), "Jump- Jump!", ""}}},
    {"KeyAndTouchHoldUntilBothLetGo",
     {{KeyDown(SDLK_SPACE), "Jump+", "Jump"},
      {FingerDown(1, kJump), "", "Jump"},
      {KeyUp(SDLK_SPACE), "Jump!", "Jump"},
      {FingerUp(1, kJump), "Jump- Jump!", ""}}},
    {"RepeatedKeyNeverPressesAgain",
     {{KeyDown(SDLK_SPACE), "Jump+", "Jump"},
      {KeyDown(SDLK_SPACE, 1), "", "Jump"},
      {KeyDown(SDLK_SPACE), "", "Jump"},
      {KeyUp(SDLK_SPACE), "Jump- Jump!", ""},
      {KeyUp(SDLK_SPACE), "", ""}}},
    {"UnlistedKeyDoesNothing", {{KeyDown(SDLK_x), "", ""}, {KeyUp(SDLK_x), "", ""}}},
    {"PadButtonActsAsAFinger",
     {{[](UiScene& s) { s.Pad(SDL_CONTROLLERBUTTONDOWN, 3, SDL_CONTROLLER_BUTTON_A); }, "Jump+", "Jump"},
      {[](UiScene& s) { s.Pad(SDL_CONTROLLERBUTTONUP, 3, SDL_CONTROLLER_BUTTON_A); }, "Jump- Jump!", ""}}},
    {"UnpluggedPadLetsGoWithoutPress",
     {{[](UiScene& s) { s.Pad(SDL_CONTROLLERBUTTONDOWN, 3, SDL_CONTROLLER_BUTTON_A); }, "Jump+", "Jump"},
      {[](UiScene& s) {
         // The removal names the pad by the same id, 3, that pressed A in the step before. That is
         // how the hold to drop is found; the button hears an exit but no press.
         SDL_Event e{};
         e.type = SDL_CONTROLLERDEVICEREMOVED;
         e.cdevice.which = 3;
         s.input->HandleSdlEvent(e);
       },
       "Jump-", ""}}},
    {"MouseIsOneMoreFinger",
     {{[](UiScene& s) { s.Mouse(SDL_MOUSEBUTTONDOWN, kLeft); }, "Left+", "Left"},
      {FingerDown(1, kRight), "Right+", "Left Right"},
      {[](UiScene& s) { s.Mouse(SDL_MOUSEMOTION, kJump); }, "Left- Jump+", "Right Jump"},
      {[](UiScene& s) { s.Mouse(SDL_MOUSEBUTTONUP, kJump); }, "Jump-", "Right"}}},
    {"HoveringMouseIsNoFinger", {{[](UiScene& s) { s.Mouse(SDL_MOUSEMOTION, kLeft); }, "", ""}}},
    {"MouseCopiesOfTouchesAreIgnored",
     {{[](UiScene& s) { s.Mouse(SDL_MOUSEBUTTONDOWN, kLeft, SDL_TOUCH_MOUSEID); }, "", ""}}},
    {"FocusLossLetsGoOfEverythingWithoutPress",
     {{[](UiScene& s) {
         // Holds one button by touch and another by key, so that the focus loss in the next step
         // has to let go of both kinds of pointer.
         s.Finger(SDL_FINGERDOWN, 1, kLeft);
         s.Key(SDL_KEYDOWN, SDLK_SPACE);
       },
       "Left+ Jump+", "Left Jump"},
      {[](UiScene& s) {
         SDL_Event e{};
         // The buttons hear their exits before any recorder hears the blur, and the finger lifted
         // in the step after finds nothing left to release.
         e.type = SDL_WINDOWEVENT;
         e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
         s.input->HandleSdlEvent(e);
       },
       // Every recorder hears the focus change once the pointers are gone.
       "Left- Jump- Left blur Right blur Jump blur", ""},
      {FingerUp(1, kLeft), "", ""}}},
};

class PointerRouting : public testing::TestWithParam<Sequence> {};

// Runs a sequence through one scene, so that each step starts from the holds left by the one
// before it. A failure in an early step can therefore carry over into later ones.
TEST_P(PointerRouting, ButtonsHearEachStep) {
  UiScene s;
  Build(s);
  int index = 0;
  for (const Step& step : GetParam().steps) {
    // The act just hands events to the input system; nothing reaches the buttons until the frame
    // below.
    step.act(s);
    s.Frame();
    EXPECT_EQ(s.TakeLog(), step.log) << "step " << index;
    EXPECT_EQ(s.Held(), step.held) << "step " << index;
    ++index;
  }
}

INSTANTIATE_TEST_SUITE_P(Sequences, PointerRouting, testing::ValuesIn(kSequences),
                         [](const testing::TestParamInfo<Sequence>& info) { return std::string(info.param.name); });

// Pins down the delay that the other tests rely on: HandleSdlEvent by itself changes neither the
// log nor the held state, and the next tick applies both.
TEST(PointerRoutingTiming, EventsApplyAtTheStartOfTheNextFrame) {
  UiScene s;
  Build(s);
  s.Finger(SDL_FINGERDOWN, 1, kLeft);
  EXPECT_EQ(s.TakeLog(), "");
  EXPECT_FALSE(s.button("Left").isHeld());
  s.Frame();
  EXPECT_EQ(s.TakeLog(), "Left+");
}

// A button that stops taking input while held lets go of its pointers.
struct StaleCase {
  // The log is what the recorder hears in the one frame after the change, with no new input event
  // sent.
  const char* name;
  std::function<void(Button&)> change;
  std::string log;
};

void PrintTo(const StaleCase& c, std::ostream* os) { *os << c.name; }

class StaleHold : public testing::TestWithParam<StaleCase> {};

TEST_P(StaleHold, LetsGoOfThePointer) {
  UiScene s;
  Build(s);
  Button& left = s.button("Left");
  int ups = 0;
  // Counts through a code listener because the recorder can't tell the whole story: a deactivated
  // object logs nothing, yet onUp must still run once.
  left.onUp.Add([&] { ++ups; });
  s.Finger(SDL_FINGERDOWN, 1, kLeft);
  s.Frame();
  // Throws away the "Left+" of the initial hold, so the comparison below sees only what the change
  // caused.
  s.TakeLog();
  GetParam().change(left);
  s.Frame();
  EXPECT_EQ(s.TakeLog(), GetParam().log);
  EXPECT_FALSE(left.isHeld());
  EXPECT_EQ(ups, 1);
  // Lifting afterwards neither exits again nor presses.
  s.Finger(SDL_FINGERUP, 1, kLeft);
  // The finger was let go of when the button stopped taking input, so this late lift must find no
  // hold to end. A second onUp here would leave downs and ups unpaired.
  s.Frame();
  EXPECT_EQ(s.TakeLog(), "");
  EXPECT_EQ(ups, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, StaleHold,
    testing::Values(
        // An inactive object hears no designer-bound exit; code listeners still get onUp.
        StaleCase{"Deactivated", [](Button& b) { b.gameObject().SetActive(false); }, ""},
        StaleCase{"NotInteractable", [](Button& b) { b.interactable = false; }, "Left-"},
        StaleCase{"ImageStopsTakingTouches", [](Button& b) { b.GetComponent<Image>()->SetRaycastTarget(false); },
                  "Left-"}),
    [](const testing::TestParamInfo<StaleCase>& info) { return std::string(info.param.name); });

// A finger that stays down while its button is hidden (a pause over the touch pad) holds the
// button again once it shows; one that moved away meanwhile holds what is at its new place.
struct BackCase {
  // Both back and leftHeld describe the frame in which Left is shown again, not the frames while
  // it was hidden.
  const char* name;
  Vec2 moveTo;  // where the finger goes while the button is hidden; kLeft stays
  const char* back;
  bool leftHeld;
};

void PrintTo(const BackCase& c, std::ostream* os) { *os << c.name; }

class HiddenHold : public testing::TestWithParam<BackCase> {};

// The finger never lifts. Hiding Left ends its hold, but the pointer itself lives on and is
// matched against the buttons again once Left shows, without a fresh touch.
TEST_P(HiddenHold, ComesBackWhereTheFingerIs) {
  UiScene s;
  Build(s);
  Button& left = s.button("Left");
  s.Finger(SDL_FINGERDOWN, 1, kLeft);
  s.Frame();
  left.gameObject().SetActive(false);
  s.Frame();
  s.Finger(SDL_FINGERMOTION, 1, GetParam().moveTo);
  s.Frame();
  // Drops what was heard up to here. In the MovedOntoAnother case Right was entered while Left was
  // hidden, so its "Right+" goes here and the expected log after showing is empty.
  s.TakeLog();
  left.gameObject().SetActive(true);
  s.Frame();
  EXPECT_EQ(s.TakeLog(), GetParam().back);
  EXPECT_EQ(left.isHeld(), GetParam().leftHeld);
}

INSTANTIATE_TEST_SUITE_P(
    Fingers, HiddenHold,
    testing::Values(BackCase{"StayedOnIt", kLeft, "Left+", true},
                    BackCase{"MovedOntoAnother", kRight, "", false}),
    [](const testing::TestParamInfo<BackCase>& info) { return std::string(info.param.name); });

// Counts holders rather than events: key and finger arrive in one frame and give a single "d", the
// key's release leaves the finger holding, and only the finger's lift adds the "u".
TEST(ButtonCallbacks, DownAndUpPairWithFirstArrivalAndLastDeparture) {
  UiScene s;
  Build(s);
  Button& jump = s.button("Jump");
  std::string heard;
  jump.onDown.Add([&] { heard += "d"; });
  jump.onUp.Add([&] { heard += "u"; });
  s.Key(SDL_KEYDOWN, SDLK_SPACE);
  s.Finger(SDL_FINGERDOWN, 1, kJump);
  s.Frame();
  s.Key(SDL_KEYUP, SDLK_SPACE);
  s.Frame();
  EXPECT_EQ(heard, "d");
  s.Finger(SDL_FINGERUP, 1, kJump);
  s.Frame();
  EXPECT_EQ(heard, "du");
}

// A lock stops the press and dims the image, but leaves enter, exit and the held state working.
TEST(ButtonLock, LockedButtonTracksTheFingerButIgnoresPresses) {
  UiScene s;
  Build(s);
  Button& jump = s.button("Jump");
  Image& image = *jump.GetComponent<Image>();
  image.SetColor({0.8f, 0.6f, 0.4f, 1});
  jump.SetLocked(true);
  // Locking halves red, green and blue and leaves alpha alone: 0.8, 0.6, 0.4 become 0.4, 0.3, 0.2.
  EXPECT_EQ(image.color(), (Color{0.4f, 0.3f, 0.2f, 1}));
  s.Finger(SDL_FINGERDOWN, 1, kJump);
  s.Frame();
  EXPECT_TRUE(jump.isHeld());
  s.Finger(SDL_FINGERUP, 1, kJump);
  s.Frame();
  EXPECT_EQ(s.TakeLog(), "Jump+ Jump-");
  jump.SetLocked(false);
  // Unlocking has to bring back the exact colour from before the lock, not an approximation of it.
  EXPECT_EQ(image.color(), (Color{0.8f, 0.6f, 0.4f, 1}));
  s.Key(SDL_KEYDOWN, SDLK_SPACE);
  s.Key(SDL_KEYUP, SDLK_SPACE);
  s.Frame();
  EXPECT_EQ(s.TakeLog(), "Jump+ Jump- Jump!");
}

TEST(KeyRouting, KeysIgnoreButtonsThatTakeNoInput) {
  UiScene s;
  Build(s);
  Button& jump = s.button("Jump");
  Button& other = s.AddButton("Other", {500, 500, 10, 10});
  other.keys = {"space"};  // names match whatever their case
  // Both buttons list the space key and Jump was added earlier, so the key must pass over Jump for
  // Other to hear it.
  jump.GetComponent<Image>()->SetRaycastTarget(false);
  s.Key(SDL_KEYDOWN, SDLK_SPACE);
  s.Key(SDL_KEYUP, SDLK_SPACE);
  s.Frame();
  EXPECT_EQ(s.TakeLog(), "Other+ Other- Other!");
  // Now neither button can take the key: Jump's image ignores touches and Other is inactive.
  other.gameObject().SetActive(false);
  s.Key(SDL_KEYDOWN, SDLK_SPACE);
  s.Frame();
  EXPECT_EQ(s.TakeLog(), "");
}

// SDL reports the phone's back button as SDLK_AC_BACK. A button listing "Escape" hears it without
// naming a second key.
TEST(KeyRouting, PhoneBackKeyActsAsEscape) {
  UiScene s;
  Build(s);
  s.button("Left").keys = {"Escape"};
  s.Key(SDL_KEYDOWN, SDLK_AC_BACK);
  s.Frame();
  EXPECT_EQ(s.TakeLog(), "Left+");
}

// The log is what Jump hears; a key that toggles fullscreen must leave it empty.
struct WindowKeyCase {
  const char* name;
  SDL_Keycode key;
  Uint16 mod;
  bool toggles;
  std::string log;
};

void PrintTo(const WindowKeyCase& c, std::ostream* os) { *os << c.name; }

class WindowKeys : public testing::TestWithParam<WindowKeyCase> {};

TEST_P(WindowKeys, FullscreenKeysToggleAndReachNoButton) {
  UiScene s;
  Build(s);
  // Jump lists both keys under test, so an empty log shows that the key was held back, not that
  // nobody was listening.
  s.button("Jump").keys = {"Return", "F11"};
  int toggles = 0;
  s.input->onToggleFullscreen = [&] { ++toggles; };
  // Down and up carry the same modifiers. Exactly one toggle is expected for the pair, so the
  // release must not toggle back.
  s.Key(SDL_KEYDOWN, GetParam().key, GetParam().mod);
  s.Key(SDL_KEYUP, GetParam().key, GetParam().mod);
  s.Frame();
  EXPECT_EQ(toggles, GetParam().toggles ? 1 : 0);
  EXPECT_EQ(s.TakeLog(), GetParam().log);
}

INSTANTIATE_TEST_SUITE_P(Keys, WindowKeys,
                         testing::Values(WindowKeyCase{"F11", SDLK_F11, 0, true, ""},
                                         WindowKeyCase{"AltEnter", SDLK_RETURN, KMOD_LALT, true, ""},
                                         WindowKeyCase{"PlainEnter", SDLK_RETURN, 0, false, "Jump+ Jump- Jump!"}),
                         [](const testing::TestParamInfo<WindowKeyCase>& info) { return std::string(info.param.name); });

// The quit request follows the same delay as other input: sending the event changes nothing until
// the next tick.
TEST(WindowEvents, CloseAsksTheWorldToQuitAtTheNextFrame) {
  UiScene s;
  SDL_Event e{};
  e.type = SDL_QUIT;
  s.input->HandleSdlEvent(e);
  EXPECT_FALSE(s.world.quitRequested());
  s.Frame();
  EXPECT_TRUE(s.world.quitRequested());
}

}  // namespace
}  // namespace engine::test

namespace engine::test {
namespace {

// Jump presses on the way down, by finger, key or script; once, and not while locked.
struct DownCase {
  // Each case needs an action for both halves, since the press is expected in the first frame and
  // the second must bring only the exit.
  const char* name;
  std::function<void(UiScene&)> down, up;
  bool locked;
  std::string afterDown, afterUp;
};

// With pressOnDown the press directly follows the enter, and the release must not add another. The
// script tap goes down and up within one frame, so its exit lands in afterDown and its second half
// does nothing.
TEST(PressOnDown, PressesOnceWhenThePointerGoesDown) {
  std::vector<DownCase> cases = {
      {"finger", FingerDown(1, kJump), FingerUp(1, kJump), false, "Jump+ Jump!", "Jump-"},
      {"key", [](UiScene& s) { s.Key(SDL_KEYDOWN, SDLK_SPACE); }, [](UiScene& s) { s.Key(SDL_KEYUP, SDLK_SPACE); },
       false, "Jump+ Jump!", "Jump-"},
      {"script tap", [](UiScene& s) { s.input->ScriptTap("/Canvas/Jump"); }, [](UiScene&) {}, false,
       "Jump+ Jump! Jump-", ""},
      {"locked", FingerDown(1, kJump), FingerUp(1, kJump), true, "Jump+", "Jump-"},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.name);
    UiScene s;
    Build(s);
    s.button("Jump").pressOnDown = true;
    // Set for each case, including false, on a scene of its own, so no lock or hold carries over
    // from one case to the next.
    s.button("Jump").SetLocked(tc.locked);
    tc.down(s);
    s.Frame();
    EXPECT_EQ(s.TakeLog(), tc.afterDown);
    tc.up(s);
    s.Frame();
    EXPECT_EQ(s.TakeLog(), tc.afterUp);
  }
}

}  // namespace
}  // namespace engine::test

namespace engine::test {
namespace {

// Sends the left stick's horizontal axis, which SDL reports from -32768 at full left to 32767 at
// full right.
void Stick(UiScene& s, SDL_JoystickID which, Sint16 x) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERAXISMOTION;
  e.caxis.which = which;
  e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
  e.caxis.value = x;
  s.input->HandleSdlEvent(e);
}

// The left stick holds left or right like the d-pad, with slack around its rest.
TEST(LeftStick, HoldsTheDirectionItLeansTo) {
  struct Lean {
    Sint16 x;
    std::string held;
  };
  // The order of the rows matters, because each lean starts from the hold left by the row before.
  // -12000 keeps Left held after -30000, and going from 25000 to -25000 has to drop Right and take
  // Left in a single frame.
  const std::vector<Lean> leans = {
      {-30000, "Left"}, {-12000, "Left"},  // within the slack: still held
      {-2000, ""},      {25000, "Right"},  {-25000, "Left"},  // straight across
      {0, ""},
  };
  UiScene s;
  Build(s);
  // The stick has no names of its own here: it reaches the buttons through the d-pad's names, so
  // both sources can hold the same button.
  s.button("Left").padButtons = {"dpleft"};
  s.button("Right").padButtons = {"dpright"};
  for (const Lean& l : leans) {
    SCOPED_TRACE(l.x);
    Stick(s, 3, l.x);
    s.Frame();
    EXPECT_EQ(s.Held(), l.held);
  }
  // The d-pad and the stick are two sources: letting go of one keeps the other's hold.
  Stick(s, 3, -30000);
  s.Pad(SDL_CONTROLLERBUTTONDOWN, 3, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
  s.Frame();
  // The stick returns to rest while the d-pad is still down. If the two shared one hold, this
  // would let go of Left.
  Stick(s, 3, 0);
  s.Frame();
  EXPECT_EQ(s.Held(), "Left");
}

}  // namespace
}  // namespace engine::test
