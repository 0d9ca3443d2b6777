/*
 * Splits the enemy into a body and a shout: EnemySinger decides where to walk and when to attack,
 * and holds a handle to EnemySingerAttackVoice, which switches its own object and hurts a hero
 * entering it. The k constants are starting values for the matching fields, and the code reads the
 * fields; the numeric ones are exposed by name in Describe. _enemyStatus is written by
 * EnemyChangeStatus, which also keeps the animator and the shout in line with it.
 */
#pragma once
// The singer: wanders around its post, chases a hero it sees and shouts at it from close by
// (or at a wall between them). The shout is a child area switched on for the length of the
// shout clip, whose end calls EndAnimationAttack. No ledge check: it walks off edges.

#include <string>

#include "core/enum.h"
#include "core/game_interfaces.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace engine {
class Animator;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine
class CharacterCollision;

// The shout: hurts a hero once per entry while its object is active.
class EnemySingerAttackVoice final : public engine::Component {
  HT_COMPONENT(EnemySingerAttackVoice, engine::Component)

 public:
  static constexpr float kDamageVoice = 10;

  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  void StartAttack();
  void EndAttack();

 private:
  float _damageVoice = kDamageVoice;
  engine::Event<> _eventVoice;
};

class EnemySinger final : public engine::Component,
                          public IResetObject,
                          public IOnActivateObject,
                          public ITakeDamage,
                          public IForceVertical {
  HT_COMPONENT(EnemySinger, engine::Component)

 public:
  static constexpr float kSpeedMoveChase = 1;
  static constexpr float kSpeedMoveFree = 0.5f;
  static constexpr float kRangeAction = 2;
  // Shorter than kViewDistance, so with the defaults a hero can be seen and chased before being
  // close enough for the shout.
  static constexpr float kMeleeRange = 1;
  static constexpr float kViewDistance = 2;
  // ScanForPlayer negates this while facing left. 0 is its own mirror, so by default the facing
  // does not change the view direction.
  static constexpr float kViewDirection = 0;
  static constexpr float kViewFov = 360;
  static constexpr float kTimeWaitIdle = 1;
  static constexpr float kTimeBeforeTargetLost = 2;
  static constexpr float kHp = 10;
  static constexpr float kDamageCollision = 10;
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
  void EndAnimationAttack();

  Enum::EnemyStatus enemyStatus() const { return _enemyStatus; }
  bool isTargetPlayer() const { return _isTargetPlayer; }
  engine::Vec2 localTarget() const { return _localTarget; }
  float hp() const { return _hp; }

 private:
  void StepIdle(float dt);
  void StepMove(float dt);
  // Takes dt to age the memory of a hero out of view. Call it before CheckAttack, which reads the
  // _isTargetPlayer it leaves.
  void ScanForPlayer(float dt);
  void CheckAttack();
  void NewTarget();
  bool FacingLeft() const;
  void SetBool(const std::string& name, bool value);

  float _speedMoveChase = kSpeedMoveChase;
  float _speedMoveFree = kSpeedMoveFree;
  float _rangeAction = kRangeAction;
  float _meleeRange = kMeleeRange;
  float _viewDistance = kViewDistance;
  float _viewDirection = kViewDirection;
  float _viewFov = kViewFov;
  float _timeWaitIdle = kTimeWaitIdle;
  float _timeBeforeTargetLost = kTimeBeforeTargetLost;
  engine::Handle<engine::SpriteRenderer> _spriteRenderer;
  // May be null: the attack then still sets its animator flag, but no shout area is switched on.
  engine::Handle<EnemySingerAttackVoice> _enemyAttack;
  float _hp = kHp;
  float _damageCollision = kDamageCollision;
  engine::Event<> _eventTakeDamage;
  engine::Event<> _eventDie;
  // Other matches no branch in FixedUpdate, so nothing moves until Start sets Idle.
  Enum::EnemyStatus _enemyStatus = Enum::EnemyStatus::Other;
  // Gates FixedUpdate only; the damage and collision handlers of this class do not test it.
  bool _isActi = false;
  bool _isTargetPlayer = false;
  // Set in Start; patrol points and the position restored by ResetObject are based on it.
  engine::Vec2 _localEntry{};
  engine::Vec2 _localTarget{};
  // Scratch value of one StepMove call, back to zero when the call ends.
  engine::Vec2 _nextMovement{};
  float _timeWaitStatusCurrent = 0;
  // Time since the hero was last seen; grows only while _isTargetPlayer holds.
  float _timeBeforeTargetLostCurrent = 0;
  engine::Handle<CharacterCollision> _characterCollision;
  engine::Handle<engine::Rigidbody2D> _rigidbody2D;
  engine::Handle<engine::Animator> _animator;
  std::string _paramesterMove = kParamesterMove;
  std::string _paramesterAttack = kParamesterAttack;
};
