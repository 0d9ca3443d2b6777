// The road from the menu to the finish of the first level with a gamepad alone, its button
// events sent as SDL delivers them: A takes the focus's natural choice on every screen, the
// d-pad and A (jump) play the level.

#include <gtest/gtest.h>

#include <SDL2/SDL_events.h>

#include <vector>

#include "core/game_manager.h"
#include "menu_world.h"
#include "platform/store/key_value_store.h"

namespace menu_test {
namespace {

using Status = Enum::GameStatus;

struct PadStep {
  double t;  // seconds from the start of its section
  SDL_GameControllerButton button;
  bool down;
};

struct Section {
  Status from;  // the section starts when the game enters this status (MenuGame: at once)
  std::vector<PadStep> steps;
};

void Send(engine::InputSystem& input, SDL_GameControllerButton button, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
  e.cbutton.which = 0;
  e.cbutton.button = static_cast<Uint8>(button);
  e.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
  input.HandleSdlEvent(e);
}

constexpr auto kA = SDL_CONTROLLER_BUTTON_A;
constexpr auto kRight = SDL_CONTROLLER_BUTTON_DPAD_RIGHT;

const std::vector<Section> kRoad = {
    {Status::MenuGame,
     {{0.5, kA, true}, {0.6, kA, false},     // Play
      {1.0, kA, true}, {1.1, kA, false},     // City 1
      {1.5, kA, true}, {1.6, kA, false}}},   // Level 1-1
    {Status::Playing,
     {{0.1, kRight, true},
      {1.7, kA, true}, {1.8, kA, false},     // the gentle rise
      {6.0, kA, true}, {6.1, kA, false},     // the stone step
      {6.6, kA, true}, {6.7, kA, false},     // the plateau
      {8.6, kA, true}, {8.7, kA, false},     // the floating island and the wide pit
      {12.9, kA, true}, {13.0, kA, false},   // the third star
      {14.2, kA, true}, {14.3, kA, false}}}, // the last rise
    {Status::GameFinish,
     {{0.1, kRight, false},
      {2.0, kA, true}, {2.1, kA, false},     // an advertisement's close, or Next
      {3.0, kA, true}, {3.1, kA, false}}},   // Next
};

TEST(PadRun, FromTheMenuToTheFinishOfTheFirstLevelAndOnToTheNext) {
  MenuWorld w;
  GameManager::ChangeStatusGame(Status::MenuGame);  // as a fresh run starts
  w.LoadMenu();
  constexpr double kFrame = 1.0 / 60.0;
  size_t section = 0, step = 0;
  double sectionStart = 0, now = 0;
  bool finished = false;
  for (int frame = 0; frame < 60 * 40; ++frame, now += kFrame) {
    if (GameManager::gameStatus == Status::GameFinish) finished = true;
    if (section + 1 < kRoad.size() && GameManager::gameStatus == kRoad[section + 1].from) {
      ++section;
      step = 0;
      sectionStart = now;
    }
    const auto& steps = kRoad[section].steps;
    while (step < steps.size() && steps[step].t <= now - sectionStart) {
      Send(*w.input, steps[step].button, steps[step].down);
      ++step;
    }
    w.Frames(1);
  }
  EXPECT_TRUE(finished);
  EXPECT_EQ(w.store().GetInt("Level 1-1", -1), 3);
  ASSERT_NE(w.world->activeScene(), nullptr);
  EXPECT_EQ(w.world->activeScene()->name(), "Level 1-2");
}

}  // namespace
}  // namespace menu_test
