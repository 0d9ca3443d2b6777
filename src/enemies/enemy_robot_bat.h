#pragma once
// The flying robot: patrols its path by rotating flight and, once it sees the hero, hovers and
// sweeps two crossing eye beams back and forth between +30 and -30 degrees until its attack
// clip ends (EndAnimationAttack). It cannot be stomped.

#include <string>

#include "core/enum.h"
#include "core/game_interfaces.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/physics/contact_filter_2d.h"
#include "platform/physics/raycast_hit_2d.h"

namespace engine {
class Animator;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine
class ObjectMovePath;

// An eye beam: one ray a physics step along its right axis while on, its sprite stretched to
// the first obstacle, hurting the hero it rests on every step.
class EnemyRobotBat_EyesLaze final : public engine::Component {
  HT_COMPONENT(EnemyRobotBat_EyesLaze, engine::Component)

 public:
  static constexpr float kDamageLaze = 10;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;

  void StartLaze();
  void EndLaze();
  void ChangeRotation(float rotaion);
  // The local z angle in [0, 360).
  float GetRotation() const;

  bool isActi() const { return _isActi; }
  int countCollision() const { return _countCollision; }

 private:
  float _damageLaze = kDamageLaze;
  float _heightMaxLaze = 0;
  engine::ContactFilter2D _contactCollision;
  engine::RaycastHit2D _arrayCollision;
  engine::Vec2 _directionRay{};
  bool _isActi = false;
  int _countCollision = 0;
  engine::Handle<engine::SpriteRenderer> _spriteRenderer;
};

class EnemyRobotBat final : public engine::Component, public IResetObject, public IOnActivateObject, public ITakeDamage {
  HT_COMPONENT(EnemyRobotBat, engine::Component)

 public:
  static constexpr float kSpeedRotation = 30;
  static constexpr float kViewDistance = 2;
  static constexpr float kViewDirection = 0;
  static constexpr float kViewFov = 360;
  static constexpr float kTimeWaitIdle = 1;
  static constexpr float kHp = 10;
  static constexpr float kDamageCollision = 10;
  // The eyes sweep between these angles, crossing at 0.
  static constexpr float kAngleEyesUp = 30;
  static constexpr float kAngleEyesDown = 330;
  static constexpr const char* kParamesterMove = "isMove";
  static constexpr const char* kParamesterAttack = "isAttack";
  static constexpr const char* kParamesterJump = "isJump";

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;

  void ActiObject() override;
  void ResetObject() override;
  void TakeDamage(Enum::SourceDamage _sourceDamage, engine::GameObject* _obj, engine::Vec2 _velocity, float _damage,
                  bool _isTimer) override;
  void EnemyChangeStatus(Enum::EnemyStatus _newStatus);
  void EndAnimationAttack();

  Enum::EnemyStatus enemyStatus() const { return _enemyStatus; }
  bool isTargetPlayer() const { return _isTargetPlayer; }
  bool isRotaionEyes() const { return _isRotaionEyes; }
  float hp() const { return _hp; }

 private:
  void StepAttack(float dt);
  void ScanForPlayer();
  void SetBool(const std::string& name, bool value);

  float _speedRotation = kSpeedRotation;
  float _viewDistance = kViewDistance;
  float _viewDirection = kViewDirection;
  float _viewFov = kViewFov;
  float _timeWaitIdle = kTimeWaitIdle;
  engine::Handle<ObjectMovePath> _objectMovePath;
  engine::Handle<EnemyRobotBat_EyesLaze> _eyesAttackI;
  engine::Handle<EnemyRobotBat_EyesLaze> _eyesAttackII;
  float _hp = kHp;
  float _damageCollision = kDamageCollision;
  engine::Event<> _eventTakeDamage;
  engine::Event<> _eventDie;
  Enum::EnemyStatus _enemyStatus = Enum::EnemyStatus::Other;
  bool _isActi = false;
  bool _isTargetPlayer = false;
  float _timeWaitStatusCurrent = 0;
  engine::Vec2 _localEntry{};
  engine::Handle<engine::Rigidbody2D> _rigidbody2D;
  engine::Handle<engine::Animator> _animator;
  bool _isRotaionEyes = false;
  std::string _paramesterMove = kParamesterMove;
  std::string _paramesterAttack = kParamesterAttack;
  std::string _paramesterJump = kParamesterJump;
};
