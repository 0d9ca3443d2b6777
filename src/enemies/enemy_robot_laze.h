#pragma once
// The walking robot: patrols around its post and, at random moments, fires its chest beam,
// which starts 45 degrees below the horizontal on its facing side and sweeps upward. It does
// not look for the hero. Its attack clip calls AnimationStartAttakLaze and then
// AnimationEndAttakLaze (or EndAnimationAttack).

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
class GameObject;
class SpriteRenderer;
}  // namespace engine
class CharacterCollision;

// The chest beam: one ray a physics step while on, its sprite stretched to the first obstacle,
// hurting the hero it rests on every step.
class EnemyRobotLaze_Laze final : public engine::Component {
  HT_COMPONENT(EnemyRobotLaze_Laze, engine::Component)

 public:
  static constexpr float kDamageLaze = 10;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;

  void StartLaze(bool _isRight);
  void EndLaze();
  void ChangeRotation(float rotaion);
  void PlussRotation(float rotaion);
  void ChangeLaze(float _length);

  bool isActi() const { return _isActi; }
  bool isRight() const { return _isRight; }
  int countCollision() const { return _countCollision; }
  engine::Vec2 directionRay() const { return _directionRay; }

 private:
  float _damageLaze = kDamageLaze;
  float _heightMaxLaze = 0;
  engine::ContactFilter2D _contactCollision;
  engine::Handle<engine::GameObject> _tfLateLaze;
  engine::RaycastHit2D _arrayCollision;
  bool _isRight = true;
  engine::Vec2 _directionRay{};
  bool _isActi = false;
  int _countCollision = 0;
  engine::Vec2 _localEntry{};
  engine::Handle<engine::SpriteRenderer> _spriteRenderer;
};

class EnemyRobotLaze final : public engine::Component,
                             public IResetObject,
                             public IOnActivateObject,
                             public ITakeDamage,
                             public IForceVertical {
  HT_COMPONENT(EnemyRobotLaze, engine::Component)

 public:
  static constexpr float kSpeedMove = 1;
  static constexpr float kRangeAction = 2;
  static constexpr float kTimeWaitIdle = 1;
  static constexpr float kSpeedRotaionLaze = 30;
  static constexpr float kHp = 10;
  static constexpr float kDamageCollision = 10;
  // Out of 100: the chance to fire at the end of a pause, and on reaching a patrol target.
  static constexpr int kChanceAttackIdle = 21;
  static constexpr int kChanceAttackTarget = 41;
  // The beam starts this far below the horizontal on the facing side.
  static constexpr float kAngleStartLaze = 45;
  static constexpr const char* kParamesterMove = "isMove";
  static constexpr const char* kParamesterAttack = "isAttack";

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;

  void ActiObject() override;
  void ResetObject() override;
  void TakeDamage(Enum::SourceDamage _sourceDamage, engine::GameObject* _obj, engine::Vec2 _velocity, float _damage,
                  bool _isTimer) override;
  void ForceVertical(engine::GameObject* _obj, float _forceDamage) override;
  void EnemyChangeStatus(Enum::EnemyStatus _newStatus);
  void AnimationStartAttakLaze();
  void AnimationEndAttakLaze();
  void EndAnimationAttack();

  Enum::EnemyStatus enemyStatus() const { return _enemyStatus; }
  engine::Vec2 localTarget() const { return _localTarget; }
  bool isWaitAttak() const { return _isWaitAttak; }
  float hp() const { return _hp; }

 private:
  void StepIdle(float dt);
  void StepMove(float dt);
  void NewTarget();
  bool FacingLeft() const;
  void SetBool(const std::string& name, bool value);

  float _speedMove = kSpeedMove;
  float _rangeAction = kRangeAction;
  float _timeWaitIdle = kTimeWaitIdle;
  float _speedRotaionLaze = kSpeedRotaionLaze;
  engine::Handle<engine::SpriteRenderer> _spriteRenderer;
  engine::Handle<EnemyRobotLaze_Laze> _lazeEnemy;
  float _hp = kHp;
  float _damageCollision = kDamageCollision;
  engine::Event<> _eventTakeDamage;
  engine::Event<> _eventDie;
  Enum::EnemyStatus _enemyStatus = Enum::EnemyStatus::Other;
  bool _isActi = false;
  engine::Vec2 _localEntry{};
  engine::Vec2 _localTarget{};
  engine::Vec2 _nextMovement{};
  float _timeWaitStatusCurrent = 0;
  engine::Handle<CharacterCollision> _characterCollision;
  engine::Handle<engine::Animator> _animator;
  bool _isWaitAttak = false;
  std::string _paramesterMove = kParamesterMove;
  std::string _paramesterAttack = kParamesterAttack;
};
