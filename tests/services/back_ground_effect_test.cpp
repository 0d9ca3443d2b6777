// Parallax layers follow the hero's offset while it passes within their range, and only in
// the statuses where the level is on screen; water scrolls with game time.

#include <gtest/gtest.h>

#include <cmath>

#include "core/game_manager.h"
#include "heroes/player_manager.h"
#include "platform/render/sprite_renderer.h"
#include "services/back_ground_effect.h"
#include "services/water_scrolling_effect.h"
#include "support/hero_world.h"

namespace hero_test {
namespace {

using Status = Enum::GameStatus;

struct ParallaxCase {
  engine::Vec2 hero;
  Status status;
  engine::Vec2 layer;
};

class ParallaxTest : public HeroWorldTest, public ::testing::WithParamInterface<ParallaxCase> {};

TEST_P(ParallaxTest, LayerShiftsWithTheHerosOffsetWithinRange) {
  FakeHero *red, *blue, *green;
  Roster({0, 0}, red, blue, green);
  green->transform().SetPosition({10, 0});  // before any hero enters, the green hero counts
  engine::GameObject& layer = Object("Layer", {10, 0});
  layer.AddComponent<BackGroundEffect>();
  Frames(2);
  green->transform().SetPosition({12, 1});  // a first placement, in play
  Frames(1);
  ASSERT_NEAR(layer.transform().position().x, 10.2f, 1e-4f);
  GameManager::ChangeStatusGame(GetParam().status);
  green->transform().SetPosition(GetParam().hero);
  Frames(1);
  EXPECT_NEAR(layer.transform().position().x, GetParam().layer.x, 1e-4f);
  EXPECT_NEAR(layer.transform().position().y, GetParam().layer.y, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Background, ParallaxTest,
    ::testing::Values(ParallaxCase{{12.5f, 2}, Status::Playing, {10.25f, 0.1f}},
                      ParallaxCase{{7.5f, -1}, Status::Storyline, {9.75f, -0.05f}},
                      ParallaxCase{{10, 0}, Status::Result, {10, 0}},
                      ParallaxCase{{16, 0}, Status::Playing, {10.2f, 0.05f}},   // out of range: stays
                      ParallaxCase{{12.5f, 2}, Status::Pause, {10.2f, 0.05f}}));  // not on screen: stays

TEST_F(HeroWorldTest, WaterScrollsByGameTimeAndStopsWithIt) {
  engine::GameObject& water = Object("Water", {0, 0});
  auto* sprite = water.AddComponent<engine::SpriteRenderer>();
  sprite->SetTextureOffset({0, 0.3f});
  auto* scroll = water.AddComponent<WaterScrollingEffect>();
  Frames(1);
  EXPECT_EQ(sprite->textureOffset().x, 0) << "speed 0 unless set";
  scroll->SetSpeed(0.75f);
  Frames(119);  // two seconds of game time in all
  float expected = static_cast<float>(std::fmod(0.75 * world->time().time, 1.0));
  EXPECT_NEAR(sprite->textureOffset().x, expected, 1e-5f);
  EXPECT_NEAR(expected, 0.5f, 1e-3f);
  EXPECT_EQ(sprite->textureOffset().y, 0.3f) << "the vertical offset stays";
  world->time().timeScale = 0;
  Frames(30);
  EXPECT_NEAR(sprite->textureOffset().x, expected, 1e-5f) << "paused: the water stands still";
}

}  // namespace
}  // namespace hero_test
