// The path mover at its turning points: the doubled pause at point 0, the extra step at the
// bottom of a back-and-forth path, a cycle's wrap flown at point 0's speed, a once-path's end
// and its repeated event; walks that leave y alone, ballistic launches that land on their
// waypoint, rotating flight and the reset.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "level/object_move_path.h"
#include "platform/core/codec.h"
#include "platform/core/load_error.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "support/hero_world.h"

namespace hero_test {
namespace {

using Action = ObjectMovePath::ActionMove;
using Status = ObjectMovePath::StatusAction;
using Stype = ObjectMovePath::StypeMove;
using Point = ObjectMovePath::PointMove;

// Moves its path once per physics step, as the level's owners do.
class PathDriver final : public engine::Component {
  HT_COMPONENT(PathDriver, engine::Component)

 public:
  void FixedUpdate() override {
    if (auto* path = GetComponent<ObjectMovePath>()) path->Movement();
  }
};

}  // namespace

HT_DEFINE_COMPONENT(PathDriver)
void PathDriver::Describe(engine::TypeBuilder<PathDriver>&) {}

namespace {

// At 1/60 s a step, speed 6 covers 0.1 a step; targets sit between whole steps. A wait of
// 0.09 s ends on its 6th step, 0.04 s on its 3rd, 0 on its 1st.
constexpr float kSpeed = 6;

class PathTest : public HeroWorldTest {
 protected:
  ObjectMovePath& Path(Stype stype, std::vector<Point> points, engine::Vec2 at = {0, 0}) {
    engine::GameObject& o = Object("Mover", at);
    auto* path = o.AddComponent<ObjectMovePath>();
    path->SetStypeMove(stype);
    path->listPointMoveEditor() = std::move(points);
    Frames(1);  // the first frame lays out the run-time list
    return *path;
  }
  // Calls Movement `count` times.
  static void Steps(ObjectMovePath& path, int count) {
    for (int i = 0; i < count; ++i) path.Movement();
  }
};

struct Turn {
  int step;  // Movement calls so far
  float x, y;
  Status status;
  int index;
  bool up;
};

struct PathCase {
  const char* name;
  Stype stype;
  std::vector<Point> points;
  std::vector<Turn> turns;
};

class PathTurnTest : public PathTest, public ::testing::WithParamInterface<PathCase> {};

TEST_P(PathTurnTest, StandsWhereTheRulesSayAtEachTurn) {
  const PathCase& c = GetParam();
  ObjectMovePath& path = Path(c.stype, c.points);
  int done = 0;
  for (const Turn& t : c.turns) {
    Steps(path, t.step - done);
    done = t.step;
    SCOPED_TRACE("after step " + std::to_string(t.step));
    engine::Vec2 p = path.transform().position();
    EXPECT_NEAR(p.x, t.x, 1e-4f);
    EXPECT_NEAR(p.y, t.y, 1e-4f);
    EXPECT_EQ(path.statusAction(), t.status);
    EXPECT_EQ(path.indexPathMove(), t.index);
    EXPECT_EQ(path.isMoveUp(), t.up);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Paths, PathTurnTest,
    ::testing::Values(
        // Point 0's pause runs twice before the first departure (steps 1-6 and 8-13); the
        // top turn pauses point 1's 3 steps; at the bottom one still step (27) comes before
        // point 0's pause.
        PathCase{"BackAndForth",
                 Stype::Loop,
                 {Point({0, 0}, Action::Fly, kSpeed, 0.09f), Point({0.45f, 0}, Action::Fly, kSpeed, 0.04f)},
                 {{5, 0, 0, Status::Start, 0, true},
                  {6, 0, 0, Status::Stay, 0, true},
                  {7, 0, 0, Status::Start, 1, true},
                  {12, 0, 0, Status::Start, 1, true},
                  {13, 0, 0, Status::Stay, 1, true},
                  {14, 0.1f, 0, Status::Stay, 1, true},
                  {18, 0.45f, 0, Status::Start, 0, false},
                  {20, 0.45f, 0, Status::Start, 0, false},
                  {21, 0.45f, 0, Status::Stay, 0, false},
                  {22, 0.35f, 0, Status::Stay, 0, false},
                  {26, 0, 0, Status::Stay, 0, true},
                  {27, 0, 0, Status::Start, 1, true},
                  {32, 0, 0, Status::Start, 1, true},
                  {33, 0, 0, Status::Stay, 1, true},
                  {34, 0.1f, 0, Status::Stay, 1, true}}},
        // After point 2 the cycle flies straight home at point 0's speed and after point 2's
        // pause, though point 2 walks.
        PathCase{"ClosedLoopWraps",
                 Stype::ClosedLoop,
                 {Point({0, 0}, Action::Fly, kSpeed, 0), Point({0.25f, 0}, Action::Fly, kSpeed, 0),
                  Point({0.25f, 0.25f}, Action::Move, 3, 0.04f)},
                 {{1, 0, 0, Status::Stay, 0, true},
                  {2, 0, 0, Status::Start, 1, true},
                  {6, 0.25f, 0, Status::Start, 2, true},
                  {10, 0.25f, 0.25f, Status::Start, 0, true},
                  {12, 0.25f, 0.25f, Status::Start, 0, true},
                  {13, 0.25f, 0.25f, Status::Stay, 0, true},
                  {14, 0.25f - 0.0707107f, 0.25f - 0.0707107f, Status::Stay, 0, true},
                  {17, 0, 0, Status::Start, 1, true},
                  {18, 0, 0, Status::Stay, 1, true},
                  {19, 0.1f, 0, Status::Stay, 1, true}}},
        // A walk moves x only.
        PathCase{"OnceWalk",
                 Stype::Once,
                 {Point({0, 0}, Action::Move, kSpeed, 0), Point({0.25f, 1}, Action::Move, kSpeed, 0)},
                 {{3, 0, 0, Status::Stay, 1, true}, {6, 0.25f, 0, Status::Stay, 2, true},
                  {9, 0.25f, 0, Status::Stay, 2, true}}}),
    [](const ::testing::TestParamInfo<PathCase>& info) { return std::string(info.param.name); });

TEST_F(PathTest, OncePathRaisesItsEndOnArrivalAndOnEveryLaterCall) {
  ObjectMovePath& path =
      Path(Stype::Once, {Point({0, 0}, Action::Fly, kSpeed, 0), Point({0.25f, 0}, Action::Fly, kSpeed, 0)});
  Steps(path, 5);
  EXPECT_EQ(Fired("_eventEndMovePath"), 0);
  Steps(path, 1);  // arrives
  EXPECT_EQ(Fired("_eventEndMovePath"), 1);
  EXPECT_EQ(path.localTarget().x, 0.25f);
  Steps(path, 2);
  EXPECT_EQ(Fired("_eventEndMovePath"), 3);
  EXPECT_EQ(path.transform().position().x, 0.25f);
  // Each pause that ends announces its leg.
  EXPECT_EQ(Fired("_eventActionStartFly"), 2);
}

TEST_F(PathTest, PointsFollowTheMoversPlacementTurnAndScale) {
  engine::GameObject& o = Object("Mover", {10, 5});
  o.transform().SetRotation(90);
  o.transform().SetLocalScale({2, 2});
  auto* path = o.AddComponent<ObjectMovePath>();
  path->listPointMoveEditor() = {Point({0, 0}, Action::Fly, 1, 0), Point({1, 0}, Action::Move, 2, 0.5f)};
  Frames(1);
  ASSERT_EQ(path->listPointMove().size(), 2u);
  EXPECT_NEAR(path->listPointMove()[1].localTarget.x, 10, 1e-5f);
  EXPECT_NEAR(path->listPointMove()[1].localTarget.y, 7, 1e-5f);
  EXPECT_EQ(path->listPointMove()[1].actionMove, Action::Move);
  EXPECT_EQ(path->listPointMove()[1].timeWait, 0.5f);
  EXPECT_EQ(path->localEntry(), (engine::Vec2{10, 5}));
}

TEST_F(PathTest, OnePointOrNoneNeverMoves) {
  ObjectMovePath& path = Path(Stype::Loop, {Point({1, 0}, Action::Fly, kSpeed, 0)});
  Steps(path, 30);
  EXPECT_EQ(path.transform().position(), (engine::Vec2{0, 0}));
  EXPECT_EQ(path.statusAction(), Status::Start);
}

TEST_F(PathTest, WalkHeldShortOfItsTargetNeverEnds) {
  ObjectMovePath& path =
      Path(Stype::Once, {Point({0, 0}, Action::Move, kSpeed, 0), Point({0.25f, 0}, Action::Move, kSpeed, 0)});
  Steps(path, 3);  // on the leg toward point 1
  for (int i = 0; i < 30; ++i) {
    path.Movement();
    engine::Vec2 p = path.transform().position();
    path.transform().SetPosition({std::fmin(p.x, 0.1f), p.y});  // a wall just short of it
  }
  EXPECT_EQ(path.indexPathMove(), 1);
  EXPECT_EQ(path.statusAction(), Status::Stay);
  EXPECT_EQ(Fired("_eventEndMovePath"), 0);
}

TEST_F(PathTest, ResetAfterTurningWalksUpFromPointZeroWithTheDoubledPause) {
  ObjectMovePath& path =
      Path(Stype::Loop, {Point({0, 0}, Action::Fly, kSpeed, 0.09f), Point({0.45f, 0}, Action::Fly, kSpeed, 0)});
  Steps(path, 22);  // walking down
  ASSERT_FALSE(path.isMoveUp());
  path.ResetObject();
  EXPECT_TRUE(path.isMoveUp());
  EXPECT_EQ(path.indexPathMove(), 0);
  EXPECT_EQ(path.statusAction(), Status::Start);
  EXPECT_EQ(path.transform().position(), (engine::Vec2{0, 0}));
  EXPECT_EQ(path.localTarget(), (engine::Vec2{0, 0}));
  Steps(path, 13);
  EXPECT_EQ(path.transform().position().x, 0.0f);
  Steps(path, 1);
  EXPECT_NEAR(path.transform().position().x, 0.1f, 1e-5f);
}

TEST_F(PathTest, LevelDataLaysOutTheWaypoints) {
  world->LoadScenePathNow(std::string(HEROTRIO_TEST_DATA) + "/paths_level.json");
  Frames(1);
  auto* path = world->FindObject("/Gate")->GetComponent<ObjectMovePath>();
  ASSERT_NE(path, nullptr);
  ASSERT_EQ(path->listPointMove().size(), 3u);
  EXPECT_EQ(path->listPointMove()[1].localTarget, (engine::Vec2{10, 2}));
  EXPECT_EQ(path->listPointMove()[1].actionMove, Action::Move);
  EXPECT_EQ(path->listPointMove()[1].speedMove, 1.5f);
  EXPECT_EQ(path->listPointMove()[2].actionMove, Action::Jump);
  EXPECT_EQ(path->listPointMove()[2].speedMove, 0.0f);  // left out: the record's default
  EXPECT_EQ(path->listPointMove()[2].timeWait, 0.2f);
  EXPECT_EQ(path->timeWait(), 1.0f);
}

TEST_F(PathTest, AnUnknownActionFailsTheLoadWithItsPath) {
  const std::string file = ::testing::TempDir() + "/paths_bad_action.json";
  std::ofstream(file) << R"({"scene": "Bad", "objects": [{"name": "M", "components": [
    {"type": "ObjectMovePath", "_listPointMoveEditor": [{"localTarget": [0, 0], "actionMove": "Walk"}]}]}]})";
  try {
    world->LoadScenePathNow(file);
    FAIL() << "loaded";
  } catch (const engine::LoadError& e) {
    EXPECT_NE(std::string(e.what()).find("_listPointMoveEditor"), std::string::npos) << e.what();
  }
}

// ---- jumps -------------------------------------------------------------------------------

struct LaunchCase {
  float dx, dy;
  bool lands;  // false: no jump (too long, straight up or down)
};

class LaunchTest : public PathTest, public ::testing::WithParamInterface<LaunchCase> {};

TEST_P(LaunchTest, LaunchFollowsAParabolaThroughTheTarget) {
  const LaunchCase& c = GetParam();
  ObjectMovePath& path = Path(Stype::Once, {});
  engine::Vec2 v = path.MathVelocity({1, 1}, {1 + c.dx, 1 + c.dy});
  if (!c.lands) {
    EXPECT_NEAR(v.x, 0, 1e-5f);
    EXPECT_NEAR(v.y, 0, 1e-5f);
    return;
  }
  ASSERT_NE(v.x, 0);
  float t = c.dx / v.x;
  EXPECT_GT(t, 0);
  EXPECT_NEAR(v.y * t - 4.9f * t * t, c.dy, 1e-3f);
  // It leaves upwards, halfway between the target's direction and straight up.
  EXPECT_GT(v.y, 0);
}

INSTANTIATE_TEST_SUITE_P(Jumps, LaunchTest,
                         ::testing::Values(LaunchCase{2, 0, true}, LaunchCase{-2, 0, true}, LaunchCase{2, 1, true},
                                           LaunchCase{-1.5f, -1, true}, LaunchCase{3, 0.5f, true},
                                           LaunchCase{2, -0.02f, true}, LaunchCase{1.5f, -1, true},
                                           LaunchCase{4, 0, false}, LaunchCase{-3.5f, 0, false},
                                           LaunchCase{0, 2, false}, LaunchCase{0, -2, false}));

TEST_F(PathTest, JumpLegsLandOnTheirWaypoints) {
  SetGravity({0, -9.8f});
  Ground(-5, 20, 0);
  Ground(4, 6, 1);  // a ledge one unit up
  engine::GameObject& o = Object("Jumper", {0, 0.25f});
  o.SetActive(false);
  o.AddComponent<engine::Rigidbody2D>()->SetFreezeRotation(true);
  o.AddComponent<engine::BoxCollider2D>()->SetSize({0.5f, 0.5f});
  auto* path = o.AddComponent<ObjectMovePath>();
  path->listPointMoveEditor() = {Point({0, 0}, Action::Jump, 0, 0.2f), Point({2, 0}, Action::Jump, 0, 0.2f),
                                 Point({4.5f, 1}, Action::Jump, 0, 0.2f)};
  o.AddComponent<PathDriver>();
  o.SetActive(true);
  // Where the body stands as each leg ends: its fall has stopped and the next pause begins.
  std::vector<engine::Vec2> landings;
  Status last = path->statusAction();
  for (int i = 0; i < 600 && landings.size() < 3; ++i) {
    Frames(1);
    if (last == Status::Stay && path->statusAction() == Status::Start) landings.push_back(o.transform().position());
    last = path->statusAction();
  }
  ASSERT_EQ(landings.size(), 3u);
  EXPECT_NEAR(landings[0].x, 0, 1e-3f);  // the first leg goes to the start itself
  EXPECT_NEAR(landings[1].x, 2, 0.1f);
  EXPECT_NEAR(landings[1].y, 0.25f, 0.02f);
  EXPECT_NEAR(landings[2].x, 4.5f, 0.1f);
  EXPECT_NEAR(landings[2].y, 1.25f, 0.02f);
  EXPECT_EQ(Fired("_eventEndMovePath"), 1);
  EXPECT_EQ(Fired("_eventActionStartJump"), 3);
}

TEST_F(PathTest, JumpTooLongCountsAsTravelledWithoutMoving) {
  SetGravity({0, -9.8f});
  Ground(-5, 20, 0);
  engine::GameObject& o = Object("Jumper", {0, 0.25f});
  o.SetActive(false);
  o.AddComponent<engine::Rigidbody2D>()->SetFreezeRotation(true);
  o.AddComponent<engine::BoxCollider2D>()->SetSize({0.5f, 0.5f});
  auto* path = o.AddComponent<ObjectMovePath>();
  path->listPointMoveEditor() = {Point({0, 0}, Action::Jump, 0, 0), Point({4, 0}, Action::Jump, 0, 0)};
  o.AddComponent<PathDriver>();
  o.SetActive(true);
  Run(1);  // settles on the ground
  EXPECT_GT(Fired("_eventEndMovePath"), 0);
  EXPECT_NEAR(o.transform().position().x, 0, 1e-3f);
}

// ---- rotating flight ---------------------------------------------------------------------

TEST_F(PathTest, RotatingFlightTurnsTowardItsTargetAndArrives) {
  ObjectMovePath& path =
      Path(Stype::Loop, {Point({0, 0}, Action::Fly, 3, 0), Point({0, 2}, Action::Fly, 3, 0)});
  path.SetSpeedRotaion(600);
  path.MovementRotaion();  // the pause at home ends
  path.MovementRotaion();  // already within reach of home: on to point 1
  ASSERT_EQ(path.indexPathMove(), 1);
  path.MovementRotaion();  // the pause toward point 1 ends
  path.MovementRotaion();
  EXPECT_NEAR(path.transform().rotation(), 10, 1e-3f);  // 600 degrees a second, one step
  for (int i = 0; i < 120 && path.isMoveUp(); ++i) path.MovementRotaion();
  EXPECT_FALSE(path.isMoveUp());  // reached point 1 and turned back
  EXPECT_LT((path.transform().position() - engine::Vec2{0, 2}).SqrMagnitude(), 0.1f);
}

TEST_F(PathTest, RotatingFlightOnAWalkLogsAndStays) {
  ObjectMovePath& path =
      Path(Stype::Loop, {Point({0, 0}, Action::Move, 3, 0), Point({2, 0}, Action::Move, 3, 0)});
  engine::LogCapture log;
  path.MovementRotaion();
  path.MovementRotaion();
  EXPECT_EQ(path.transform().position(), (engine::Vec2{0, 0}));
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_EQ(log.lines()[0].text, "Only you Action Fly");
  EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Error);
}

}  // namespace
}  // namespace hero_test
