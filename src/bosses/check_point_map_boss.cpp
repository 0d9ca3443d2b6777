/*
 * Runs the short scene at a boss arena's entrance. A hero's touch raises the start event, tells
 * the level, moves the revival point, limits the camera to the arena and arms the first stage.
 * Update then carries the scene from Gate to Boss on one shared timer, and the end of the last
 * stage calls Appear on the boss. The stages advance only in the Storyline status, which this
 * class waits for and does not set itself. The public stage methods can also move the scene on
 * without the timer.
 */
#include "bosses/check_point_map_boss.h"

#include "bosses/script_boss_base.h"
#include "core/game_level_manager.h"
#include "core/game_manager.h"
#include "core/layer_manager.h"
#include "heroes/player_manager.h"
#include "level/object_move_path.h"
#include "platform/core/codec.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider_2d.h"
#include "services/camera_game_level.h"

HT_DEFINE_COMPONENT(CheckPointMapBoss)

void CheckPointMapBoss::Describe(engine::TypeBuilder<CheckPointMapBoss>& t) {
  // These strings name the saved values, so their spelling has to stay as it is: a changed one no
  // longer matches data stored under the old name.
  t.Field("_speedAniamtionCamera", &CheckPointMapBoss::_speedAniamtionCamera)
      .Field("_timeAnimationGate", &CheckPointMapBoss::_timeAnimationGate)
      .Field("_timeAnimationBoss", &CheckPointMapBoss::_timeAnimationBoss)
      .Field("_colliderViewCameraMapBoss", &CheckPointMapBoss::_colliderViewCameraMapBoss)
      .Field("_gateMapBossMove", &CheckPointMapBoss::_gateMapBossMove)
      .Field("_scriptBossBase", &CheckPointMapBoss::_scriptBossBase)
      .Field("_eventStartMapBoss", &CheckPointMapBoss::_eventStartMapBoss)
      .Field("_timeMoveCameraCurrent", &CheckPointMapBoss::_timeMoveCameraCurrent)
      .Field("_isAniamtionCamera", &CheckPointMapBoss::_isAniamtionCamera)
      .Field("_animationCamera", &CheckPointMapBoss::_animationCamera)
      .Field("_collider", &CheckPointMapBoss::_collider)
      .Method("StartMoveGate", &CheckPointMapBoss::StartMoveGate)
      .Method("EndMoveGate", &CheckPointMapBoss::EndMoveGate)
      .Method("EndAniamtionBoss", &CheckPointMapBoss::EndAniamtionBoss);
}

void CheckPointMapBoss::SetTimes(float speedCamera, float timeGate, float timeBoss) {
  _speedAniamtionCamera = speedCamera;
  _timeAnimationGate = timeGate;
  _timeAnimationBoss = timeBoss;
}

void CheckPointMapBoss::SetArena(engine::BoxCollider2D* viewCamera, ObjectMovePath* gate, ScriptBossBase* boss) {
  // A null argument clears the reference, and the step that needs it is skipped later.
  _colliderViewCameraMapBoss = viewCamera ? viewCamera->handle<engine::BoxCollider2D>() : nullptr;
  _gateMapBossMove = gate ? gate->handle<ObjectMovePath>() : nullptr;
  _scriptBossBase = boss ? boss->handle<ScriptBossBase>() : nullptr;
}

void CheckPointMapBoss::Awake() {
  if (auto* own = GetComponent<engine::BoxCollider2D>()) _collider = own->handle<engine::BoxCollider2D>();
}

void CheckPointMapBoss::OnTriggerEnter2D(engine::Collider2D& other) {
  // Outside Playing the touch is dropped whole and the collider stays on, so a later entry can
  // still start the scene.
  if (GameManager::gameStatus != Enum::GameStatus::Playing) return;
  const int layer = other.gameObject().layer();
  if (layer != LayerManager::layerPlayer && layer != LayerManager::layerIgnorePlayer) return;
  _eventStartMapBoss.Invoke();
  if (GameLevelManager* level = GameLevelManager::Instance) level->StartMapBoss();
  if (PlayerManager* roster = PlayerManager::Instance) {
    // The revival point becomes the entrance's own position, not the hero's.
    roster->UpdateLocaltionRevival(transform().position());
    roster->ResetActionHero(PlayerManager::StypeHeroCurrent());
  }
  if (CameraGameLevel* camera = CameraGameLevel::Instance) {
    if (const engine::BoxCollider2D* view = _colliderViewCameraMapBoss.get()) camera->SetLimitView(view->area());
  }
  _animationCamera = AnimationMapBoss::Gate;
  _timeMoveCameraCurrent = 0;
  _isAniamtionCamera = true;
  // Once per level load: a hero revived at the entrance must not start it again.
  if (engine::BoxCollider2D* own = _collider.get()) own->SetEnabled(false);
}

void CheckPointMapBoss::Update() {
  if (GameManager::gameStatus != Enum::GameStatus::Storyline || !_isAniamtionCamera) return;
  const float dt = world().time().deltaTime;
  switch (_animationCamera) {
    case AnimationMapBoss::Gate:
      StayGate(dt);
      break;
    case AnimationMapBoss::Boss:
      StayBoss(dt);
      break;
    case AnimationMapBoss::Null:
    case AnimationMapBoss::Player:
      break;
  }
}

void CheckPointMapBoss::StayGate(float dt) {
  _timeMoveCameraCurrent += dt;
  ObjectMovePath* gate = _gateMapBossMove.get();
  // With a gate time of 2, the gate is moved on each update after 0.5 s until the stage ends just
  // past 2 s. With a gate time of 0 the stage normally ends on its first update, before the gate
  // has moved.
  if (_timeMoveCameraCurrent > kTimeStartGate && gate) gate->Movement();
  if (CameraGameLevel* camera = CameraGameLevel::Instance; camera && gate) {
    camera->CameraViewAnimation(gate->transform().position(), _speedAniamtionCamera * dt);
  }
  if (_timeMoveCameraCurrent > _timeAnimationGate) {
    // Both stages count on this timer, so it is cleared to give the boss stage its full time.
    _timeMoveCameraCurrent = 0;
    _animationCamera = AnimationMapBoss::Boss;
  }
}

void CheckPointMapBoss::StayBoss(float dt) {
  _timeMoveCameraCurrent += dt;
  ScriptBossBase* boss = _scriptBossBase.get();
  if (CameraGameLevel* camera = CameraGameLevel::Instance; camera && boss) {
    camera->CameraViewAnimation(boss->transform().position(), _speedAniamtionCamera * dt);
  }
  if (_timeMoveCameraCurrent > _timeAnimationBoss) {
    // The scene is marked as over before Appear runs, so code called from there already sees it
    // closed. It also ends when there is no boss.
    _animationCamera = AnimationMapBoss::Null;
    _isAniamtionCamera = false;
    if (boss) boss->Appear();
    _timeMoveCameraCurrent = 0;
  }
}

void CheckPointMapBoss::StartMoveGate() {
  _animationCamera = AnimationMapBoss::Gate;
  _timeMoveCameraCurrent = 0;
}

// The timer runs on: called at 1.5 s with a boss time of 2, this leaves about 0.5 s for the boss
// stage.
void CheckPointMapBoss::EndMoveGate() { _animationCamera = AnimationMapBoss::Boss; }

void CheckPointMapBoss::EndAniamtionBoss() {
  _animationCamera = AnimationMapBoss::Null;
  _isAniamtionCamera = false;
  if (ScriptBossBase* boss = _scriptBossBase.get()) boss->Appear();
}
