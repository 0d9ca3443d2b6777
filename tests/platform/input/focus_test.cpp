// The keyboard and gamepad focus on a tiny screen: which keys move it, which press it, where it
// starts and goes back to, what it passes by, and that it keeps out of the way during play.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/input/focus_navigator.h"
#include "ui_fixture.h"

namespace engine::test {
namespace {

// A row of three with one below the middle:   A  B  C
//                                                D
void Build(UiScene& s) {
  s.AddButton("A", {100, 400, 100, 100});
  s.AddButton("B", {500, 400, 100, 100});
  s.AddButton("C", {900, 400, 100, 100});
  s.AddButton("D", {500, 100, 100, 100});
}

std::string Focused(UiScene& s) {
  const Button* b = s.input->focus().focused();
  return b ? b->gameObject().name() : "none";
}

void Tap(UiScene& s, SDL_Keycode key) {
  s.Key(SDL_KEYDOWN, key);
  s.Key(SDL_KEYUP, key);
  s.Frame();
}

struct Case {
  const char* name;
  std::function<void(UiScene&)> setup;  // after Build
  std::function<void(UiScene&)> act;
  std::string log;      // what the buttons heard
  std::string focused;  // where the focus is then
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

const std::vector<Case> kCases = {
    {"TheFirstArrowOnlyShowsTheRing", nullptr, [](UiScene& s) { Tap(s, SDLK_RIGHT); }, "", "A"},
    {"ArrowsMoveAlongTheRow",
     nullptr,
     [](UiScene& s) {
       Tap(s, SDLK_RIGHT);
       Tap(s, SDLK_RIGHT);
       Tap(s, SDLK_RIGHT);
     },
     "", "C"},
    {"NoWrapAtTheEnd", nullptr, [](UiScene& s) { for (int i = 0; i < 5; ++i) Tap(s, SDLK_LEFT); }, "", "A"},
    {"DownFromTheMiddleAndUpAgain",
     nullptr,
     [](UiScene& s) {
       Tap(s, SDLK_DOWN);
       Tap(s, SDLK_RIGHT);
       Tap(s, SDLK_DOWN);
     },
     "", "D"},
    {"DownFromTheSideTakesTheOnlyOneBelow",
     nullptr,
     [](UiScene& s) {
       Tap(s, SDLK_DOWN);
       Tap(s, SDLK_DOWN);
     },
     "", "D"},
    {"ReturnPressesTheFocusWhereNothingListens", nullptr, [](UiScene& s) { Tap(s, SDLK_RETURN); }, "A+ A- A!", "A"},
    {"ReturnGoesToItsListenerWhileTheRingIsHidden",
     [](UiScene& s) { s.button("C").keys = {"Return"}; },
     [](UiScene& s) { Tap(s, SDLK_RETURN); },
     "C+ C- C!", "C"},  // and the focus starts on the Return button
    {"OnceTheRingShowsReturnPressesTheFocus",
     [](UiScene& s) { s.button("C").keys = {"Return"}; },
     [](UiScene& s) {
       Tap(s, SDLK_LEFT);  // the ring, on C
       Tap(s, SDLK_LEFT);  // B
       Tap(s, SDLK_RETURN);
     },
     "B+ B- B!", "B"},
    {"SpacePressesNothingUntilTheRingShows",
     nullptr,
     [](UiScene& s) {
       Tap(s, SDLK_SPACE);
       Tap(s, SDLK_RIGHT);
       Tap(s, SDLK_SPACE);
     },
     "A+ A- A!", "A"},
    {"ThePadsAPressesAndItsBActsAsEscape",
     [](UiScene& s) { s.button("D").keys = {"Escape"}; },
     [](UiScene& s) {
       s.Pad(SDL_CONTROLLERBUTTONDOWN, 0, SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
       s.Pad(SDL_CONTROLLERBUTTONUP, 0, SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
       s.Pad(SDL_CONTROLLERBUTTONDOWN, 0, SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
       s.Pad(SDL_CONTROLLERBUTTONUP, 0, SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
       s.Pad(SDL_CONTROLLERBUTTONDOWN, 0, SDL_CONTROLLER_BUTTON_A);
       s.Pad(SDL_CONTROLLERBUTTONUP, 0, SDL_CONTROLLER_BUTTON_A);
       s.Frame();
       s.Pad(SDL_CONTROLLERBUTTONDOWN, 0, SDL_CONTROLLER_BUTTON_B);
       s.Pad(SDL_CONTROLLERBUTTONUP, 0, SDL_CONTROLLER_BUTTON_B);
       s.Frame();
     },
     "B+ B- B! D+ D- D!", "B"},
    {"LockedAndUnfocusableButtonsArePassedBy",
     [](UiScene& s) {
       s.button("B").SetLocked(true);
       s.button("C").SetFocusable(false);
     },
     [](UiScene& s) {
       Tap(s, SDLK_RIGHT);
       Tap(s, SDLK_RIGHT);
     },
     "", "D"},  // the only one left to the right of A
    {"AHiddenButtonIsPassedBy",
     [](UiScene& s) { s.button("B").gameObject().SetActive(false); },
     [](UiScene& s) {
       Tap(s, SDLK_RIGHT);
       Tap(s, SDLK_RIGHT);
     },
     "", "C"},
    {"APreferredButtonIsWhereTheFocusStarts",
     [](UiScene& s) { s.input->focus().Prefer(s.button("C")); },
     [](UiScene& s) { Tap(s, SDLK_UP); },
     "", "C"},
    {"AButtonUsingTheArrowsMeansNoFocus",
     [](UiScene& s) { s.button("D").keys = {"Right"}; },
     [](UiScene& s) {
       s.Key(SDL_KEYDOWN, SDLK_RIGHT);
       s.Frame();
     },
     "D+", "none"},
};

class Focus : public testing::TestWithParam<Case> {};

TEST_P(Focus, Rules) {
  UiScene s;
  Build(s);
  if (GetParam().setup) GetParam().setup(s);
  s.Frame();
  GetParam().act(s);
  EXPECT_EQ(s.TakeLog(), GetParam().log);
  EXPECT_EQ(Focused(s), GetParam().focused);
}

INSTANTIATE_TEST_SUITE_P(Keys, Focus, testing::ValuesIn(kCases), [](const auto& info) { return std::string(info.param.name); });

// Back from a screen over the first, the focus returns to the button it was on.
TEST(FocusHistory, AClosedScreenGivesTheFocusBack) {
  UiScene s;
  Build(s);
  GameObject& dialog = s.AddCanvas("Dialog", 5);
  Button& ok = s.AddButton("Ok", {600, 300, 100, 100}, &dialog);
  dialog.SetActive(false);
  s.Frame();
  Tap(s, SDLK_RIGHT);
  Tap(s, SDLK_RIGHT);  // B
  for (const char* name : {"A", "B", "C", "D"}) s.button(name).interactable = false;  // a modal dialog over them
  dialog.SetActive(true);
  Tap(s, SDLK_DOWN);
  EXPECT_EQ(s.input->focus().focused(), &ok);
  dialog.SetActive(false);
  for (const char* name : {"A", "B", "C", "D"}) s.button(name).interactable = true;
  EXPECT_TRUE(s.input->focus().Refresh());
  EXPECT_EQ(Focused(s), "B");
}

// A touch hides the ring; the key after it presses what listens to it again.
TEST(FocusRing, ATouchHidesIt) {
  UiScene s;
  Build(s);
  s.Frame();
  Tap(s, SDLK_RIGHT);
  EXPECT_TRUE(s.input->focus().ringShown());
  EXPECT_TRUE(s.input->keysInUse());
  s.Finger(SDL_FINGERDOWN, 1, {50, 50});
  s.Finger(SDL_FINGERUP, 1, {50, 50});
  s.Frame();
  EXPECT_FALSE(s.input->focus().ringShown());
  EXPECT_FALSE(s.input->keysInUse());
}

// The next key goes to the one who asked for it, Escape cancels, and neither presses a button.
TEST(KeyCapture, TakesTheNextKeyWhole) {
  UiScene s;
  Build(s);
  s.button("A").keys = {"L", "Escape"};
  s.Frame();
  int taken = 0, cancelled = 0;
  s.input->CaptureNext([&](const InputSystem::Captured& c) { taken = c.code; }, [&] { ++cancelled; });
  Tap(s, SDLK_l);
  EXPECT_EQ(taken, SDLK_l);
  s.input->CaptureNext([&](const InputSystem::Captured&) { taken = -1; }, [&] { ++cancelled; });
  Tap(s, SDLK_ESCAPE);
  EXPECT_EQ(cancelled, 1);
  EXPECT_EQ(taken, SDLK_l);
  EXPECT_EQ(s.TakeLog(), "");
  Tap(s, SDLK_l);  // and after: the buttons again
  EXPECT_EQ(s.TakeLog(), "A+ A- A!");
}

}  // namespace
}  // namespace engine::test
