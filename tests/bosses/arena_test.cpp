// The boss arena on a tiny level: who starts it and when, the stages of its sequence and
// their timing, the camera shut inside the arena and gliding, the gate driven only from half
// a second into its stage, and the boss brought on at the end.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "bosses/boss_world.h"
#include "bosses/check_point_map_boss.h"
#include "bosses/script_boss_base.h"
#include "core/game_level_manager.h"
#include "core/game_manager.h"
#include "heroes/player_manager.h"
#include "level/object_move_path.h"
#include "platform/core/codec.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider_2d.h"
#include "services/camera_game_level.h"

namespace boss_test {

// A boss that only counts how often the arena brings it on.
class FakeBoss final : public ScriptBossBase {
  HT_COMPONENT(FakeBoss, ScriptBossBase)

 public:
  int appears = 0;
  void Appear() override {
    ScriptBossBase::Appear();
    ++appears;
  }
};
HT_DEFINE_COMPONENT(FakeBoss)
void FakeBoss::Describe(engine::TypeBuilder<FakeBoss>&) {}

namespace {

using Stage = CheckPointMapBoss::AnimationMapBoss;
using Status = Enum::GameStatus;

// Frames of 1/8 s: every timer sum is exact, so the stage limits fall where the table says.
constexpr float kFrame = 0.125f;

class ArenaTest : public BossWorldTest {
 protected:
  ArenaTest() {
    world->types().Add<FakeBoss>();
    flow = Object("GameLevelManager", {0, 0}).AddComponent<GameLevelManager>();
    camera = Object("Camera", {0, 0}).AddComponent<CameraGameLevel>();
    camera->SetLocaltionCamera({0, 0});
    camera->SetLimitView(engine::Bounds2D{{-100, -100}, {100, 100}});
    Run(1.2f);  // the level's start wait
    view = Object("ViewArena", {20, 3}).AddComponent<engine::BoxCollider2D>();
    view->SetSize({12, 6});
    view->SetIsTrigger(true);
    view->SetEnabled(false);
    gate = &Spawn(R"({"name": "Gate", "components": [
        {"type": "Rigidbody2D", "bodyType": "Kinematic"},
        {"type": "ObjectMovePath", "_listPointMoveEditor": [
          {"localTarget": [0, 0], "actionMove": "Fly", "speedMove": 60, "timeWait": 0},
          {"localTarget": [0, -3], "actionMove": "Fly", "speedMove": 60, "timeWait": 0}]}]})",
                  {15, 5});
    boss = Object("Boss", {24, 1}).AddComponent<FakeBoss>();
    engine::GameObject& entrance = Object("Entrance", {15, 1});
    entrance.AddComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
    arena = entrance.AddComponent<CheckPointMapBoss>();
    arena->SetTimes(4, 1.0f, 0.5f);
    arena->SetArena(view, gate->GetComponent<ObjectMovePath>(), boss);
    Frames(1);
  }

  // A body on `layer` moved into the entrance for a couple of physics steps.
  void Enter(const std::string& layer) {
    engine::GameObject& mover = Spawn(R"({"name": "Mover", "layer": ")" + layer + R"(", "components": [
        {"type": "Rigidbody2D", "bodyType": "Kinematic", "gravityScale": 0},
        {"type": "BoxCollider2D", "size": [0.6, 1]}]})",
                                      {-30, 1});
    Frames(1);
    mover.transform().SetPosition({15, 1});
    Frames(2);
    mover.SetActive(false);
  }
  // A hero walking in, as the physics step reports it: the sequence's own frames come after.
  void EnterNow() {
    engine::GameObject& hero = Object("Walker", {15, 1});
    hero.SetLayer(Layer("Player"));
    arena->OnTriggerEnter2D(*hero.AddComponent<engine::BoxCollider2D>());
  }
  void Step() { world->Tick(kFrame); }
  engine::Vec2 CameraAt() const { return camera->transform().position(); }

  GameLevelManager* flow = nullptr;
  CameraGameLevel* camera = nullptr;
  engine::BoxCollider2D* view = nullptr;
  engine::GameObject* gate = nullptr;
  FakeBoss* boss = nullptr;
  CheckPointMapBoss* arena = nullptr;
};

TEST_F(ArenaTest, OnlyAHeroLayerInPlayStartsIt) {
  struct Case {
    const char* layer;
    Status status;
    bool starts;
  };
  const Case cases[] = {
      {"Enemy", Status::Playing, false},          {"Default", Status::Playing, false},
      {"Items", Status::Playing, false},          {"Player", Status::Pause, false},
      {"Ignore Player", Status::Pause, false},    {"Ignore Player", Status::Playing, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.layer) + (c.status == Status::Pause ? " paused" : " in play"));
    GameManager::ChangeStatusGame(c.status);
    Enter(c.layer);
    EXPECT_EQ(arena->isAniamtionCamera(), c.starts);
    EXPECT_EQ(arena->GetComponent<engine::BoxCollider2D>()->enabled(), !c.starts) << "armed only until it starts";
    if (!c.starts) {
      EXPECT_EQ(GameManager::gameStatus, c.status);
    }
  }
  EXPECT_EQ(Fired("_eventStartMapBoss"), 1);
  EXPECT_EQ(GameManager::gameStatus, Status::Storyline);
}

TEST_F(ArenaTest, EnteringStopsPlayMovesTheRevivalPointAndShutsTheCameraInside) {
  red->gameObject().SetActive(true);
  roster->ChangeStypePlayer(Enum::PlayerStype::Red);
  const int resetsBefore = red->resets;
  Enter("Player");
  EXPECT_EQ(GameManager::gameStatus, Status::Storyline);
  EXPECT_EQ(roster->localtionRevival(), (engine::Vec2{15, 1}));
  EXPECT_EQ(red->resets, resetsBefore + 1) << "the current hero stops what it does";
  EXPECT_EQ(arena->animationCamera(), Stage::Gate);
}

TEST_F(ArenaTest, DuringTheFightTheCameraStaysInsideTheArena) {
  arena->SetTimes(40, 1.0f, 0.5f);
  EnterNow();
  for (int i = 0; i < 16; ++i) Step();
  ASSERT_EQ(boss->appears, 1);
  // The fight: play resumes and the camera follows the hero again, but never past the arena's
  // box, wherever the hero goes.
  GameManager::ChangeStatusGame(Status::Playing);
  for (engine::Vec2 target : {engine::Vec2{60, 3}, engine::Vec2{-40, 3}, engine::Vec2{20, 40}}) {
    for (int i = 0; i < 240; ++i) {
      camera->SetLocaltionTarget(target);
      Frames(1);
      const engine::Vec2 c = CameraAt();
      ASSERT_GE(c.x, 14.0f - 1e-3f);
      ASSERT_LE(c.x, 26.0f + 1e-3f);
      ASSERT_LE(c.y, 6.0f + 1e-3f);
    }
  }
}

TEST_F(ArenaTest, StagesRunTheirTimesTheGateMovesFromHalfASecondAndTheBossComesOn) {
  EnterNow();
  // Frame n of the sequence (1/8 s each): the stage and its timer after it, whether the gate
  // has been driven by then (its first step ends its first pause), and how often the boss has
  // been brought on.
  struct Row {
    int frame;
    Stage stage;
    float timer;
    bool gateDriven;
    int appears;
  };
  const Row rows[] = {
      {1, Stage::Gate, 0.125f, false, 0}, {4, Stage::Gate, 0.5f, false, 0},   // 0.5 is not past 0.5
      {5, Stage::Gate, 0.625f, true, 0},  {8, Stage::Gate, 1.0f, true, 0},    // 1.0 is not past 1.0
      {9, Stage::Boss, 0.0f, true, 0},    {13, Stage::Boss, 0.5f, true, 0},
      {14, Stage::Null, 0.0f, true, 1},   {30, Stage::Null, 0.0f, true, 1},
  };
  int frame = 0;
  engine::Vec2 lastCamera = CameraAt();
  for (const Row& r : rows) {
    while (frame < r.frame) {
      Step();
      ++frame;
      const float moved = engine::Vec2::Distance(CameraAt(), lastCamera);
      EXPECT_LE(moved, 4 * kFrame + 1e-4f) << "frame " << frame << ": the glide is limited per frame";
      lastCamera = CameraAt();
    }
    SCOPED_TRACE("frame " + std::to_string(r.frame));
    EXPECT_EQ(arena->animationCamera(), r.stage);
    EXPECT_FLOAT_EQ(arena->timeMoveCameraCurrent(), r.timer);
    EXPECT_EQ(Fired("_eventActionStartFly") > 0, r.gateDriven);
    EXPECT_EQ(boss->appears, r.appears);
    EXPECT_EQ(arena->isAniamtionCamera(), r.stage != Stage::Null);
  }
  EXPECT_EQ(camera->stypeMove(), CameraGameLevel::StypeMove::Animation);
  EXPECT_EQ(GameManager::gameStatus, Status::Storyline) << "the boss resumes play, not the arena";
}

TEST_F(ArenaTest, TheGateClosesAlongItsPathOnlyWhileItsStageDrivesIt) {
  arena->SetTimes(4, 2.0f, 0.5f);
  EnterNow();
  // 0.5 s of waiting, then a step of the mover in every frame of the stage: three steps of
  // pausing and arriving at its own place, then a unit per step down its 3-unit path.
  for (int i = 0; i < 7; ++i) Step();
  EXPECT_FLOAT_EQ(gate->transform().position().y, 5) << "still in the mover's first pauses";
  Step();
  EXPECT_FLOAT_EQ(gate->transform().position().y, 4);
  for (int i = 0; i < 9; ++i) Step();
  EXPECT_EQ(arena->animationCamera(), Stage::Boss);
  EXPECT_FLOAT_EQ(gate->transform().position().y, 2) << "closed";
  EXPECT_GE(Fired("_eventEndMovePath"), 1);
  for (int i = 0; i < 20; ++i) Step();
  EXPECT_FLOAT_EQ(gate->transform().position().y, 2);
}

TEST_F(ArenaTest, AShortGateStageDrivesTheGateAtMostOnce) {
  arena->SetTimes(4, 0.5f, 0.5f);
  EnterNow();
  for (int i = 0; i < 4; ++i) Step();
  EXPECT_EQ(arena->animationCamera(), Stage::Gate);
  EXPECT_EQ(Fired("_eventActionStartFly"), 0);
  Step();  // 0.625 s: past both limits in the same frame
  EXPECT_EQ(arena->animationCamera(), Stage::Boss);
  EXPECT_EQ(Fired("_eventActionStartFly"), 1) << "driven once";
  for (int i = 0; i < 10; ++i) Step();
  EXPECT_EQ(gate->GetComponent<ObjectMovePath>()->statusAction(), ObjectMovePath::StatusAction::Stay)
      << "no second step after its first";
}

TEST_F(ArenaTest, TheCameraGlidesToTheGateThenToTheBossWithoutSnapping) {
  arena->SetTimes(1, 1.0f, 0.5f);  // too slow to arrive in either stage
  EnterNow();
  const engine::Vec2 start = CameraAt();
  engine::Vec2 last = start;
  for (int i = 0; i < 9; ++i) {
    Step();
    EXPECT_NEAR(engine::Vec2::Distance(last, CameraAt()), kFrame, 1e-4f) << "every frame a full step";
    last = CameraAt();
  }
  const engine::Vec2 afterGate = CameraAt();
  EXPECT_LT(engine::Vec2::Distance(afterGate, gate->transform().position()),
            engine::Vec2::Distance(start, gate->transform().position()));
  for (int i = 0; i < 5; ++i) Step();
  EXPECT_LT(engine::Vec2::Distance(CameraAt(), boss->transform().position()),
            engine::Vec2::Distance(afterGate, boss->transform().position()));
  EXPECT_EQ(boss->appears, 1) << "the boss comes on where the glide reached";
}

TEST_F(ArenaTest, TheSequenceWaitsWhilePlayIsNotInStoryline) {
  EnterNow();
  GameManager::ChangeStatusGame(Status::Pause);
  for (int i = 0; i < 40; ++i) Step();
  EXPECT_EQ(arena->animationCamera(), Stage::Gate);
  EXPECT_FLOAT_EQ(arena->timeMoveCameraCurrent(), 0);
  EXPECT_EQ(boss->appears, 0);
}

}  // namespace
}  // namespace boss_test
