/*
 * Runs a flying enemy as a small state machine, together with the two eye beams it fires. Once
 * ActiObject has woken it, physics steps during play take it from Idle, after a wait, to Move
 * along its path, and to Attack when the scan has found the hero; EndAnimationAttack returns it to
 * Idle. EnemyChangeStatus switches the beams and animator flags that belong to a status, so status
 * changes go through it. While attacking, the robot turns the eyes, and each eye casts its ray and
 * stretches its sprite in its own physics step.
 */
#include "enemies/enemy_robot_bat.h"

#include <cmath>

#include "core/game_playing.h"
#include "core/math_game.h"
#include "enemies/enemy_robot_hits.h"
#include "heroes/player_manager.h"
#include "level/object_move_path.h"
#include "platform/anim/animator.h"
#include "platform/core/codec.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/physics/collision_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/sprite_renderer.h"

HT_DEFINE_COMPONENT(EnemyRobotBat_EyesLaze)
HT_DEFINE_COMPONENT(EnemyRobotBat)

void EnemyRobotBat_EyesLaze::Describe(engine::TypeBuilder<EnemyRobotBat_EyesLaze>& t) {
  t.Field("_damageLaze", &EnemyRobotBat_EyesLaze::_damageLaze);
  t.Field("_heightMaxLaze", &EnemyRobotBat_EyesLaze::_heightMaxLaze).Range(0, 1000);
  t.Field("_contactCollision", &EnemyRobotBat_EyesLaze::_contactCollision);
  t.Field("_directionRay", &EnemyRobotBat_EyesLaze::_directionRay);
  t.Field("_isActi", &EnemyRobotBat_EyesLaze::_isActi);
  t.Field("_countCollision", &EnemyRobotBat_EyesLaze::_countCollision);
}

void EnemyRobotBat_EyesLaze::Awake() {
  if (auto* sprite = GetComponent<engine::SpriteRenderer>()) _spriteRenderer = sprite->handle<engine::SpriteRenderer>();
}

void EnemyRobotBat_EyesLaze::Start() { EndLaze(); }

void EnemyRobotBat_EyesLaze::StartLaze() {
  _isActi = true;
  gameObject().SetActive(true);
}

void EnemyRobotBat_EyesLaze::EndLaze() {
  // The width goes to zero with the height kept, so no stretch from the last attack shows before
  // the next ray is cast.
  if (engine::SpriteRenderer* sprite = _spriteRenderer.get()) sprite->SetSize({0, sprite->size().y});
  _isActi = false;
  gameObject().SetActive(false);
}

void EnemyRobotBat_EyesLaze::ChangeRotation(float rotaion) { transform().SetLocalRotation(rotaion); }

// fmod keeps the sign of its input, so a negative remainder is lifted by a full turn: -30 becomes
// 330, and 390 becomes 30. StepAttack relies on this when it compares the angle with
// kAngleEyesDown, which is 330.
float EnemyRobotBat_EyesLaze::GetRotation() const {
  float angle = std::fmod(transform().localRotation(), 360.0f);
  return angle < 0 ? angle + 360.0f : angle;
}

void EnemyRobotBat_EyesLaze::FixedUpdate() {
  // Not gated by the game status: an eye that is on keeps its length and its bite.
  if (!_isActi) return;
  _directionRay = transform().right();
  float length = enemy_robot_hits::CastBeam(gameObject(), _directionRay, _heightMaxLaze, _contactCollision,
                                            _arrayCollision, _countCollision, _damageLaze);
  if (engine::SpriteRenderer* sprite = _spriteRenderer.get()) sprite->SetSize({length, sprite->size().y});
}

void EnemyRobotBat::Describe(engine::TypeBuilder<EnemyRobotBat>& t) {
  t.Field("_speedRotation", &EnemyRobotBat::_speedRotation);
  t.Field("_viewDistance", &EnemyRobotBat::_viewDistance);
  t.Field("_viewDirection", &EnemyRobotBat::_viewDirection);
  t.Field("_viewFov", &EnemyRobotBat::_viewFov);
  t.Field("_timeWaitIdle", &EnemyRobotBat::_timeWaitIdle);
  t.Field("_objectMovePath", &EnemyRobotBat::_objectMovePath);
  t.Field("_eyesAttackI", &EnemyRobotBat::_eyesAttackI);
  t.Field("_eyesAttackII", &EnemyRobotBat::_eyesAttackII);
  t.Field("_hp", &EnemyRobotBat::_hp);
  t.Field("_damageCollision", &EnemyRobotBat::_damageCollision);
  t.Field("_eventTakeDamage", &EnemyRobotBat::_eventTakeDamage);
  t.Field("_eventDie", &EnemyRobotBat::_eventDie);
  t.Field("_enemyStatus", &EnemyRobotBat::_enemyStatus);
  t.Field("_isActi", &EnemyRobotBat::_isActi);
  t.Field("_isTargetPlayer", &EnemyRobotBat::_isTargetPlayer);
  t.Field("_timeWaitStatusCurrent", &EnemyRobotBat::_timeWaitStatusCurrent);
  t.Field("_localEntry", &EnemyRobotBat::_localEntry);
  t.Field("_isRotaionEyes", &EnemyRobotBat::_isRotaionEyes);
  t.Method("ActiObject", &EnemyRobotBat::ActiObject);
  t.Method("ResetObject", &EnemyRobotBat::ResetObject);
  t.Method("EndAnimationAttack", &EnemyRobotBat::EndAnimationAttack);
}

void EnemyRobotBat::Awake() {
  if (auto* body = GetComponent<engine::Rigidbody2D>()) _rigidbody2D = body->handle<engine::Rigidbody2D>();
  if (auto* animator = GetComponent<engine::Animator>()) _animator = animator->handle<engine::Animator>();
}

void EnemyRobotBat::Start() {
  _localEntry = transform().position();
  EnemyChangeStatus(Enum::EnemyStatus::Idle);
}

void EnemyRobotBat::ActiObject() { _isActi = true; }

void EnemyRobotBat::ResetObject() {
  transform().SetPosition3({_localEntry.x, _localEntry.y, 0});
  _isActi = false;
  // When the robot is reset in mid-attack, this change of status is what puts out both beams.
  EnemyChangeStatus(Enum::EnemyStatus::Idle);
  SetBool(_paramesterMove, false);
  SetBool(_paramesterAttack, false);
  SetBool(_paramesterJump, false);
}

void EnemyRobotBat::SetBool(const std::string& name, bool value) {
  if (engine::Animator* animator = _animator.get()) animator->SetBool(name, value);
}

void EnemyRobotBat::EnemyChangeStatus(Enum::EnemyStatus _newStatus) {
  // Asking for the current status does nothing, so a running attack does not restart its sweep.
  // The status starts as Other, which lets the first change to Idle in Start pass.
  if (_newStatus == _enemyStatus) return;
  if (_enemyStatus == Enum::EnemyStatus::Attack) {
    SetBool(_paramesterAttack, false);
    if (EnemyRobotBat_EyesLaze* eye = _eyesAttackI.get()) eye->EndLaze();
    if (EnemyRobotBat_EyesLaze* eye = _eyesAttackII.get()) eye->EndLaze();
  } else if (_enemyStatus == Enum::EnemyStatus::Move) {
    SetBool(_paramesterMove, false);
  }
  _enemyStatus = _newStatus;
  if (_enemyStatus == Enum::EnemyStatus::Attack) {
    SetBool(_paramesterAttack, true);
    if (EnemyRobotBat_EyesLaze* eye = _eyesAttackI.get()) {
      eye->ChangeRotation(kAngleEyesUp);
      eye->StartLaze();
    }
    if (EnemyRobotBat_EyesLaze* eye = _eyesAttackII.get()) {
      eye->ChangeRotation(-kAngleEyesUp);
      eye->StartLaze();
    }
    _isRotaionEyes = true;
  } else if (_enemyStatus == Enum::EnemyStatus::Move) {
    SetBool(_paramesterMove, true);
  }
}

void EnemyRobotBat::EndAnimationAttack() { EnemyChangeStatus(Enum::EnemyStatus::Idle); }

void EnemyRobotBat::FixedUpdate() {
  if (!IsGamePlaying() || !_isActi) return;
  float dt = world().time().deltaTime;
  switch (_enemyStatus) {
    case Enum::EnemyStatus::Idle:
      _timeWaitStatusCurrent += dt;
      // The wait must be exceeded, not just met, and the timer is cleared here so the next Idle
      // counts from zero.
      if (_timeWaitIdle < _timeWaitStatusCurrent) {
        _timeWaitStatusCurrent = 0;
        EnemyChangeStatus(Enum::EnemyStatus::Move);
      }
      break;
    case Enum::EnemyStatus::Move:
      // The flag comes from the scan at the end of an earlier step, so the attack begins on a step
      // after the sighting, and the path is not followed on that step.
      if (_isTargetPlayer) {
        EnemyChangeStatus(Enum::EnemyStatus::Attack);
      } else if (ObjectMovePath* path = _objectMovePath.get()) {
        path->MovementRotaion();
      }
      ScanForPlayer();
      break;
    case Enum::EnemyStatus::Attack:
      StepAttack(dt);
      break;
    default:
      break;
  }
}

void EnemyRobotBat::ScanForPlayer() {
  PlayerManager* roster = PlayerManager::Instance;
  if (!roster) {
    _isTargetPlayer = false;
    return;
  }
  _isTargetPlayer = MathGame::ScanObject(transform().position(), roster->GetLocalPlayer(), _viewDistance,
                                         transform().localRotation() + _viewDirection, _viewFov);
}

void EnemyRobotBat::StepAttack(float dt) {
  EnemyRobotBat_EyesLaze* eyeI = _eyesAttackI.get();
  EnemyRobotBat_EyesLaze* eyeII = _eyesAttackII.get();
  // If either eye is missing there is no sweep, and a remaining beam stays at its starting angle.
  if (!eyeI || !eyeII) return;
  // Degrees for this step: at 30 a second and a step of 0.02 s that is 0.6, so the 60 degrees of
  // one sweep take about 2 s.
  float v = _speedRotation * dt;
  // Eye I goes down while eye II goes up, then back: they cross at 0 on every sweep.
  float targetI = _isRotaionEyes ? kAngleEyesDown : kAngleEyesUp;
  float targetII = _isRotaionEyes ? kAngleEyesUp : kAngleEyesDown;
  // The shorter way round is taken, so from 30 to 330 the eye turns back 60 degrees through 0
  // instead of 300 forward.
  eyeI->ChangeRotation(engine::MoveTowardsAngle(eyeI->GetRotation(), targetI, v));
  eyeII->ChangeRotation(engine::MoveTowardsAngle(eyeII->GetRotation(), targetII, v));
  // One eye arriving is enough to turn both around, which keeps them sweeping in opposite
  // directions.
  if (eyeI->GetRotation() == targetI || eyeII->GetRotation() == targetII) _isRotaionEyes = !_isRotaionEyes;
}

void EnemyRobotBat::TakeDamage(Enum::SourceDamage, engine::GameObject*, engine::Vec2, float _damage, bool _isTimer) {
  enemy_robot_hits::TakeHit(gameObject(), _hp, _damage, _isTimer, _eventTakeDamage, _eventDie);
}

void EnemyRobotBat::OnCollisionEnter2D(const engine::Collision2D& collision) {
  if (!IsGamePlaying()) return;
  enemy_robot_hits::Bump(gameObject(), collision.gameObject, _damageCollision);
}
