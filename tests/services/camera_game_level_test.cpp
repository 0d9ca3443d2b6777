// The level camera: the dead zone, the catch-up rate and its floor, the limits it never
// follows onto, easing back inside, straight steps, and standing still while paused.

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics/collider_2d.h"
#include "services/camera_game_level.h"

namespace {

class CameraTest : public ::testing::Test {
 protected:
  CameraTest() {
    engine::Log::SetStderr(false);
    world = std::make_unique<engine::World>(engine::Project{}, engine::Assets("."));
    world->CreateScene("Test");
    camera = world->CreateObject("Camera").AddComponent<CameraGameLevel>();
    camera->SetSpeedMove(2);
    camera->SetLimitView(engine::Bounds2D{{-50, -50}, {50, 50}});
    camera->SetRangeTarget({-2, 1.5f});
    camera->SetLocaltionCamera({0, 0});
  }
  ~CameraTest() override { engine::Log::SetStderr(true); }

  // One frame of `dt` while following `target`.
  void Follow(engine::Vec2 target, float dt = 0.1f) {
    camera->SetLocaltionTarget(target);
    world->Tick(dt);
  }
  engine::Vec2 At() const { return camera->transform().position(); }

  std::unique_ptr<engine::World> world;
  CameraGameLevel* camera = nullptr;
};

TEST_F(CameraTest, StartsAtDepthMinusTen) {
  EXPECT_EQ(camera->transform().position3().z, -10);
  EXPECT_EQ(CameraGameLevel::Instance, camera);
}

struct FollowCase {
  engine::Vec2 target;
  float speed;
  engine::Vec2 expected;  // after one frame of 0.1 s
};

class CameraFollowTest : public CameraTest, public ::testing::WithParamInterface<FollowCase> {};

TEST_P(CameraFollowTest, ClosesAShareOfTheGapOnlyOutsideTheDeadZone) {
  camera->SetSpeedMove(GetParam().speed);
  Follow(GetParam().target);
  EXPECT_NEAR(At().x, GetParam().expected.x, 1e-4f);
  EXPECT_NEAR(At().y, GetParam().expected.y, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Camera, CameraFollowTest,
    ::testing::Values(
        // Inside the dead zone (2, 1.5): no move.
        FollowCase{{1.9f, 1.4f}, 2, {0, 0}},
        // 3.5 right: excess 1.5 capped at 1, full rate 2: 3.5 x 0.1 x 2.
        FollowCase{{3.5f, 0}, 2, {0.7f, 0}},
        // 2.5 left: excess 0.5, rate 1.
        FollowCase{{-2.5f, 0}, 2, {-0.25f, 0}},
        // A slow camera still moves at 0.25 per second.
        FollowCase{{3, 0}, 0.1f, {3 * 0.1f * 0.25f, 0}},
        // Both axes at once: y excess 0.5 of 2.0.
        FollowCase{{4, 2}, 2, {0.8f, 0.2f}}));

TEST_F(CameraTest, AStepLandingOnALimitIsDroppedOnThatAxisOnly) {
  camera->SetLimitView(engine::Bounds2D{{-50, -50}, {0.5f, 50}});
  Follow({10, 10});  // x would reach 2: past the limit
  EXPECT_EQ(At().x, 0);
  EXPECT_GT(At().y, 0);
}

TEST_F(CameraTest, EasesBackFromBeyondALimitToOneUnitInside) {
  camera->SetLimitView(engine::Bounds2D{{-50, -50}, {5, 50}});
  camera->SetLocaltionCamera({8, 0});
  Follow({8, 0}, 0.25f);  // speed 2 x 0.25: half the way to 4
  EXPECT_NEAR(At().x, 6, 1e-4f);
  for (int i = 0; i < 40; ++i) Follow({8, 0}, 0.25f);
  // Back inside, it follows again, and a follow step never reaches the limit.
  EXPECT_GE(At().x, 4);
  EXPECT_LT(At().x, 5);
}

TEST_F(CameraTest, StraightStepsMoveAtMostTheGivenDistance) {
  camera->CameraViewAnimation({3, 4}, 1);
  EXPECT_NEAR(At().x, 0.6f, 1e-5f);
  EXPECT_NEAR(At().y, 0.8f, 1e-5f);
  EXPECT_EQ(camera->stypeMove(), CameraGameLevel::StypeMove::Animation);
  world->Tick(0.1f);  // no follow in this mode
  EXPECT_NEAR(At().x, 0.6f, 1e-5f);
  camera->CameraViewAnimation({3, 4}, 10);
  EXPECT_EQ(At(), (engine::Vec2{3, 4}));
  EXPECT_EQ(camera->transform().position3().z, -10);
}

TEST_F(CameraTest, FollowsATargetObjectUntilReset) {
  engine::GameObject& target = world->CreateObject("Target");
  target.transform().SetPosition({4, 0});
  camera->SetTarget(&target);
  world->Tick(0.1f);
  float x = At().x;
  EXPECT_GT(x, 0);
  camera->ResetTarget();
  world->Tick(0.1f);
  EXPECT_EQ(At().x, x);
}

TEST_F(CameraTest, StandsStillWhileTheTimeScaleIsZero) {
  world->time().timeScale = 0;
  Follow({10, 0});
  EXPECT_EQ(At(), (engine::Vec2{0, 0}));
}

}  // namespace
