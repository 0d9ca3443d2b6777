// A tiny level scene: the level start brings the starting hero in at the start point with
// the camera there, the hero buttons switch heroes, the kill zone kills, and the next hero
// comes in at the revival point.

#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "heroes/character_hero_base.h"
#include "heroes/player_manager.h"
#include "platform/anim/animation_system.h"
#include "services/camera_game_level.h"
#include "support/hero_world.h"

namespace hero_test {
namespace {

using Stype = Enum::PlayerStype;
using Status = Enum::GameStatus;

// Loads a small scene from test data in place of a hand-built roster, so the level start runs by
// itself and the tests only pass time and press the pad's buttons. The constructor stops after one
// frame, with no hero in yet.
class LevelStartTest : public HeroWorldTest {
 protected:
  LevelStartTest() {
    world->AddSystem(std::make_unique<engine::AnimationSystem>());
    // Registered before the load, since the pad looked up below comes out of the scene file.
    world->types().Add<FakePad>();
    world->LoadScenePathNow(std::string(HEROTRIO_TEST_DATA) + "/level.json");
    pad = world->FindObjectOfType<FakePad>(true);
    roster = PlayerManager::Instance;
    Frames(1);
  }
  // The cast is unchecked and the result is dereferenced, so call this only once a hero is on
  // screen.
  CharacterHeroBase& Current() { return *static_cast<CharacterHeroBase*>(roster->Hero(roster->stypeHeroCurrent())); }

  PlayerManager* roster = nullptr;
};

TEST_F(LevelStartTest, StartingHeroEntersAtTheStartPointAndTakesTheControls) {
  ASSERT_NE(roster, nullptr);
  EXPECT_EQ(CameraGameLevel::Instance->transform().position(), (engine::Vec2{2, 1})) << "camera at the start";
  EXPECT_EQ(roster->stypeHeroCurrent(), Stype::Null);
  Run(1.1f);
  EXPECT_EQ(GameManager::gameStatus, Status::Playing);
  ASSERT_EQ(roster->stypeHeroCurrent(), Stype::Red);
  EXPECT_NEAR(Current().transform().position().x, 2, 1e-4f);
  Run(0.5f);
  ASSERT_TRUE(pad->right) << "bound at the end of the appear clip";
  // The press is repeated before each of the 120 frames, about two seconds. The hero must gain
  // more than 4 units from x = 2.
  for (int i = 0; i < 120; ++i) {
    pad->right(1);
    Frames(1);
  }
  EXPECT_GT(Current().transform().position().x, 6);
  EXPECT_GT(CameraGameLevel::Instance->transform().position().x, 3) << "the camera follows";
}

TEST_F(LevelStartTest, HeroButtonSwitchesAtTheLeavingHerosPlace) {
  Run(1.6f);
  ASSERT_TRUE(pad->heroGreen);
  // Read before the press, because Current() returns another hero once the switch is done.
  float x = Current().transform().position().x;
  pad->heroGreen();
  EXPECT_TRUE(pad->locked);
  Run(0.5f);
  ASSERT_EQ(roster->stypeHeroCurrent(), Stype::Green);
  EXPECT_FALSE(roster->Hero(Stype::Red)->gameObject().activeSelf());
  EXPECT_NEAR(Current().transform().position().x, x, 1e-3f);
  // The lock outlasts the switch itself: the green hero is already in, and the pad opens only in
  // this further half second.
  Run(0.5f);
  EXPECT_FALSE(pad->locked);
}

TEST_F(LevelStartTest, KillZoneKillsAndTheNextHeroComesInAtTheRevivalPoint) {
  Run(1.6f);
  roster->UpdateLocaltionRevival({5, 1});
  Current().SetLocalCharacter({30, 1.25f}, true);  // touching the kill zone
  Frames(3);
  EXPECT_FALSE(roster->CheckLifeHero(Stype::Red));
  EXPECT_EQ(GameManager::gameStatus, Status::Result);
  Run(1.1f);
  EXPECT_NE(roster->stypeHeroCurrent(), Stype::Red);
  EXPECT_EQ(GameManager::gameStatus, Status::Playing);
  // The revival point at x = 5 is far from both the start (2) and the kill zone (30), so the
  // position shows which one was used.
  EXPECT_NEAR(Current().transform().position().x, 5, 0.1f);
}

}  // namespace
}  // namespace hero_test
