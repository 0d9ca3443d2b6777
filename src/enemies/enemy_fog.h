#pragma once
// The fog creature: a ground enemy with sight. It idles, wanders about its post, notices the
// hero in its view cone and chases it, lashes its tongue when the hero is close and leaps at a
// hero that is close but higher up. It walks slopes tilted to the ground, stops at ledges and
// walls, and dies to bullets and stomps. The two strikes are child EnemyFogDamage areas,
// switched on only while a strike lasts.

#include "core/enum.h"
#include "core/game_interfaces.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace engine {
class Animator;
class CapsuleCollider2D;
class Rigidbody2D;
class SpriteRenderer;
struct Collision2D;
}  // namespace engine

class CharacterCollision;
class EnemyFogDamage;

class EnemyFog final : public engine::Component,
                       public IResetObject,
                       public IOnActivateObject,
                       public ITakeDamage,
                       public IForceVertical {
  HT_COMPONENT(EnemyFog, engine::Component)

 public:
  static constexpr float kSpeedMoveChase = 1;
  static constexpr float kSpeedMoveFree = 0.5f;
  static constexpr float kRangeAction = 2;
  static constexpr float kMeleeRange = 1;
  static constexpr float kViewDistance = 2;
  static constexpr float kViewDirection = 0;
  static constexpr float kViewFov = 360;
  static constexpr float kTimeWaitIdle = 1;
  static constexpr float kTimeWaitAttack = 1;
  static constexpr float kTimeWaitJump = 1;
  static constexpr float kTimeBeforeTargetLost = 2;
  static constexpr float kHp = 10;
  static constexpr float kDamageCollision = 10;
  // A hero more than this above the fog is leapt at instead of lashed.
  static constexpr float kHeightJump = 0.3f;
  static constexpr float kDistanceCheckBelow = 0.2f;
  static constexpr float kDistanceCheckAngleGrounded = 0.4f;
  static constexpr float kLimitRotation = 45;
  static constexpr float kSpeedRotation = 200;
  static constexpr float kForceKnockBack = 4;
  static constexpr const char* _paramesterMove = "isMove";
  static constexpr const char* _paramesterAttack = "isAttack";
  static constexpr const char* _paramesterJump = "isJump";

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

  // Called by the tongue clip.
  void CharacterStartAttackTongeFog();
  void CharacterEndAttackTongeFog();
  void EndAnimationAttack();

  Enum::EnemyStatus enemyStatus() const { return _enemyStatus; }
  bool isTargetPlayer() const { return _isTargetPlayer; }
  bool isActi() const { return _isActi; }
  float hp() const { return _hp; }
  float rotationCharacterCurrent() const { return _rotationCharacterCurrent; }
  engine::Vec2 localTarget() const { return _localTarget; }
  bool facingRight() const;

 private:
  void StepIdle(float dt);
  void StepMove(float dt);
  void StepJump();
  void StepAttack(float dt);
  void UpdateRotation(float dt);
  void ScanForPlayer(float dt);
  void CheckAttack();
  void Jump();
  bool EnemyCheckBelow(bool _isRight);
  // Ground one probe length under the point (x, bottom) of the body, along its down axis.
  bool GroundAt(float _x);
  void MathRotationCharacter();
  void SetAnimBool(const char* _paramester, bool _value);
  void SetFacingRight(bool _isRight);
  bool HasHero() const;
  engine::Vec2 HeroPosition() const;
  engine::Vec2 KnockBackTo(const engine::GameObject& hero) const;

  engine::Vec2 _forceJump{};
  float _speedMoveChase = kSpeedMoveChase;
  float _speedMoveFree = kSpeedMoveFree;
  float _rangeAction = kRangeAction;
  float _meleeRange = kMeleeRange;
  float _viewDistance = kViewDistance;
  float _viewDirection = kViewDirection;
  float _viewFov = kViewFov;
  engine::Vec2 _timeWaitNextStatus{3, 4};
  float _timeWaitIdle = kTimeWaitIdle;
  float _timeWaitAttack = kTimeWaitAttack;
  float _timeWaitJump = kTimeWaitJump;
  float _timeBeforeTargetLost = kTimeBeforeTargetLost;
  engine::Handle<EnemyFogDamage> _scriptdamageTongue;
  engine::Handle<EnemyFogDamage> _scriptdamageJump;
  engine::Handle<engine::SpriteRenderer> _spriteRenderer;
  float _hp = kHp;
  float _damageCollision = kDamageCollision;
  engine::Event<> _eventTakeDamage;
  engine::Event<> _eventDie;
  Enum::EnemyStatus _enemyStatus = Enum::EnemyStatus::Other;
  bool _isActi = false;
  engine::Vec2 _localEntry{};
  engine::Vec2 _localTarget{};
  engine::Vec2 _nextMovement{};
  float _timeWaitNextStatusCurrent = 0;
  float _timeWaitStatusCurrent = 0;
  float _timeBeforeTargetLostCurrent = 0;
  bool _isTargetPlayer = false;
  bool isStatusJump = false;
  bool _isStatusAttack = false;
  engine::Vec2 _localOriginCheck{};
  float _rotationCharacterCurrent = 0;
  engine::Handle<engine::CapsuleCollider2D> _capsuleCollider;
  engine::Handle<CharacterCollision> _characterCollision;
  engine::Handle<engine::Rigidbody2D> _rigidbody2D;
  engine::Handle<engine::Animator> _animator;
};
