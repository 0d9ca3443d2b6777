// Fingers on the laid-out pad: each button is reached where it is drawn and a little beyond
// (its hit padding), nothing in between takes the touch, and a dead hero's button ignores it.

#include <SDL2/SDL_events.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_contain.h"
#include "core/game_manager.h"
#include "heroes/player_manager.h"
#include "level_ui_fixture.h"
#include "platform/input/button.h"
#include "ui/gui_game_control.h"

namespace ui_level_test {
namespace {

const char* const kControls[] = {"right", "left", "jump", "attack", "hero-red", "hero-blue", "hero-green",
                                 "pause", "shop"};

// Turns a canvas point into the touch event SDL would send. SDL gives finger positions as
// fractions of the window with y growing downward, while canvas y grows upward, so y is flipped:
// {788, 652} becomes x = 0.616 and y = 1 - 0.906 = 0.094. Touch and finger ids are fixed at 1, so
// two calls speak of the same finger; a second finger needs its own event.
void Finger(LevelUi& ui, Uint32 type, engine::Vec2 canvasPoint) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = 1;
  e.tfinger.x = canvasPoint.x / 1280.0f;
  e.tfinger.y = 1.0f - canvasPoint.y / 720.0f;
  ui.input->HandleSdlEvent(e);
}

// Names are joined in the order of kControls, not in the order of pressing, so expected strings
// must follow that order. A control that cannot be found counts as not held. Comparing the whole
// string also proves that no second button took the same touch.
std::string Held(LevelUi& ui) {
  std::string held;
  for (const char* c : kControls) {
    engine::Button* b = ui.input->FindControl(c);
    if (!b || !b->isHeld()) continue;
    if (!held.empty()) held += ' ';
    held += c;
  }
  return held;
}

struct TouchCase {
  const char* name;
  engine::Vec2 point;  // canvas pixels, origin bottom-left, 1280 x 720
  const char* held;
};

class PadTouch : public testing::TestWithParam<TouchCase> {};

TEST_P(PadTouch, ReachesTheButtonUnderTheFinger) {
  LevelUi ui("pad.json");
  GameManager::ChangeStatusGame(Enum::GameStatus::Playing);
  GameContain::Instance->PlussBullet(1);
  PlayerManager::Instance->ResetAllHero();
  // The finger is never lifted, so the button under it is still held when the state is read after
  // the frame.
  Finger(ui, SDL_FINGERDOWN, GetParam().point);
  ui.Frame();
  EXPECT_EQ(Held(ui), GetParam().held);
}

// The padding cases start from the RightArt point {323, 113} and move 101 pixels: to the right,
// 323 + 101 = 424, and down, 113 - 101 = 12. Both must still reach "right". An empty string means
// that the touch reaches none of the listed controls.
INSTANTIATE_TEST_SUITE_P(
    Layout, PadTouch,
    testing::Values(TouchCase{"LeftArt", {113, 113}, "left"}, TouchCase{"RightArt", {323, 113}, "right"},
                    TouchCase{"RightPaddingOutside", {424, 113}, "right"},
                    TouchCase{"BelowTheMoveButtons", {323, 12}, "right"},
                    TouchCase{"JumpArt", {1167, 113}, "jump"}, TouchCase{"AttackArt", {957, 113}, "attack"},
                    TouchCase{"HeroRed", {788, 652}, "hero-red"}, TouchCase{"HeroGreen", {988, 652}, "hero-green"},
                    TouchCase{"AheadOfTheHeroAtItsHeight", {1080, 280}, ""},
                    TouchCase{"Pause", {1232, 652}, "pause"}, TouchCase{"Shop", {1120, 652}, "shop"},
                    TouchCase{"MiddleOfTheScreen", {640, 360}, ""}, TouchCase{"StatusBar", {200, 660}, ""}),
    [](const testing::TestParamInfo<TouchCase>& info) { return std::string(info.param.name); });

TEST(PadTouchDeadHero, ButtonIgnoresTheFinger) {
  LevelUi ui("pad.json");
  GameManager::ChangeStatusGame(Enum::GameStatus::Playing);
  PlayerManager::Instance->ResetAllHero();
  PlayerManager::Instance->HeroDie(Enum::PlayerStype::Red);
  // This is the point of the HeroRed case above, where a living hero's button is held, so an empty
  // result here comes from the death and not from a missed aim.
  Finger(ui, SDL_FINGERDOWN, {788, 652});
  ui.Frame();
  EXPECT_EQ(Held(ui), "");
}

TEST(PadTouchTwoThumbs, HoldAndPressAtOnce) {
  LevelUi ui("pad.json");
  GameManager::ChangeStatusGame(Enum::GameStatus::Playing);
  int jumps = 0;
  std::vector<float> moves;
  ui.Pad().AddEventUIControlRight([&](float v) { moves.push_back(v); }, true);
  ui.Pad().AddEventUIControlJump([&] { ++jumps; }, true);
  Finger(ui, SDL_FINGERDOWN, {323, 113});
  // Built by hand because the second thumb needs finger id 2; with id 1 it would be the same
  // finger as the one on the direction button.
  SDL_Event e{};
  e.type = SDL_FINGERDOWN;
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = 2;
  e.tfinger.x = 1167.0f / 1280.0f;
  e.tfinger.y = 1.0f - 113.0f / 720.0f;
  ui.input->HandleSdlEvent(e);
  ui.Frame();
  // Reuses the event, so finger 2 lifts where it came down while finger 1 stays. Two frames have
  // then run: one move value for each makes 2, against a single jump.
  e.type = SDL_FINGERUP;
  ui.input->HandleSdlEvent(e);
  ui.Frame();
  EXPECT_EQ(jumps, 1);
  EXPECT_EQ(moves.size(), 2u) << "the held direction goes on while the other thumb jumps";
}

}  // namespace
}  // namespace ui_level_test
