/*
 * Runs a finish line and a hero through a world with a real physics system, so the level must end
 * through a trigger contact and not through a direct call to the zone. The hero first stays away
 * from the line while the level starts, then is moved onto it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/check_point_finish_game.h"
#include "core/game_level_manager.h"
#include "core/game_manager.h"
#include "core/layer_manager.h"
#include "core_test_support.h"
#include "platform/core/log.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/rigidbody_2d.h"

namespace core_test {
namespace {

using Status = Enum::GameStatus;

// Through the physics world's own trigger contacts: a shielded hero walking over the line.
TEST(ZonePhysicsTest, AShieldedHeroCrossingTheFinishLineEndsTheLevel) {
  engine::Log::SetStderr(false);
  GameManager::ChangeStatusGame(Status::Playing);
  engine::World world(TestProject(), engine::Assets(HEROTRIO_TEST_DATA));
  world.AddSystem(std::make_unique<engine::PhysicsSystem>(world));
  world.CreateScene("Level");
  world.CreateObject("Layers").AddComponent<LayerManager>();
  engine::GameObject& line = world.CreateObject("Finish");
  line.transform().SetPosition({3, 0});
  line.AddComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
  line.AddComponent<CheckPointFinishGame>();
  engine::GameObject& hero = world.CreateObject("Hero");
  hero.SetLayer(LayerManager::layerIgnorePlayer);
  auto* body = hero.AddComponent<engine::Rigidbody2D>();
  body->SetBodyType(engine::RigidbodyType2D::Kinematic);
  hero.AddComponent<engine::BoxCollider2D>();
  auto* flow = world.CreateObject("Flow").AddComponent<GameLevelManager>();
  // 70 ticks of 1/60 s are about 1.17 s, after which the status must be Playing.
  for (int i = 0; i < 70; ++i) world.Tick(1.0f / 60.0f);  // the level start
  ASSERT_EQ(GameManager::gameStatus, Status::Playing);
  // Ten more ticks with the hero off the line show that the line does not fire by itself.
  for (int i = 0; i < 10; ++i) world.Tick(1.0f / 60.0f);
  EXPECT_TRUE(line.activeSelf());
  // The hero is placed straight onto the line, and the ticks that follow let physics report the
  // overlap.
  hero.transform().SetPosition({3, 0});
  for (int i = 0; i < 3; ++i) world.Tick(1.0f / 60.0f);
  EXPECT_EQ(GameManager::gameStatus, Status::GameFinish);
  EXPECT_FALSE(line.activeSelf());
  EXPECT_EQ(GameLevelManager::Instance, flow);
  engine::Log::SetStderr(true);
}

}  // namespace
}  // namespace core_test
