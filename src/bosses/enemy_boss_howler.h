/*
 * Keeps the tuning, saved state and component links of a minion that moves between Idle, Move and
 * Attack. Engine callbacks drive the statuses, while animation events open and close the claw
 * strike and end the attack. The ITakeDamage and IForceVertical overrides let other objects hurt
 * it, and the const getters expose its state without letting callers change it.
 */
#pragma once
// The howler's walking minion: it wanders, chases the hero it sees and claws it up close.
// Bullets and stomps hurt it.

#include "core/enum.h"
#include "core/game_interfaces.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine
class BossHowlerAttackNear;
class CharacterCollision;

class EnemyBossHowler final : public engine::Component, public ITakeDamage, public IForceVertical {
  HT_COMPONENT(EnemyBossHowler, engine::Component)

 public:
  // Where a field below starts from one of these, a value loaded with the level replaces it. The
  // push, the wander distance and the walk limit have no field and are used directly.
  static constexpr float kHp = 100;
  static constexpr float kDamageAttackRun = 10;
  static constexpr float kDamageCollision = 10;
  static constexpr float kSpeedMoveChase = 1;
  static constexpr float kSpeedMoveFree = 0.5f;
  static constexpr float kMeleeRange = 1;
  static constexpr float kViewDistance = 2;
  static constexpr float kViewFov = 360;
  static constexpr float kTimeBeforeTargetLost = 2;
  static constexpr float kForceCollision = 4;
  // A wander goes at most this far either side of the last target; a walk lasts at most this.
  static constexpr float kDistanceWander = 4;
  static constexpr float kTimeMoveLimit = 5;

  // These have to match the names of the animator's bool parameters.
  static constexpr const char* kParamMove = "isMove";
  static constexpr const char* kParamAttack = "isAttack";

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;

  void TakeDamage(Enum::SourceDamage _sourceDamage, engine::GameObject* _obj, engine::Vec2 _velocity, float _damage,
                  bool _isTimer) override;
  void ForceVertical(engine::GameObject* _obj, float _forceDamage) override;

  void EnemyDie();
  void EnemyChangeStatus(Enum::EnemyStatus _statusNext);
  void Movement();
  void ChangeDirectionMove(bool _isRight);
  void ScanForPlayer();
  bool ScanfPlayerCurrent() const;

  // Animation events.
  void CharacterStartAttackNear();
  // Closes the strike only; the status stays Attack until EndAnimationAttack.
  void CharacterEndAttackNear();
  void EndAnimationAttack();

  Enum::EnemyStatus enemyStatus() const { return _enemyStatus; }
  float hp() const { return _hp; }
  bool isTargetPlayer() const { return _isTargetPlayer; }
  bool IsFacingRight() const;
  engine::Vec2 localTarget() const { return _localTarget; }

 private:
  void StayStatusIdle();
  void StayStatusMove();
  bool Wall(bool right);

  float _hp = kHp;
  float _damageAttackRun = kDamageAttackRun;
  float _damageCollision = kDamageCollision;
  engine::Event<> _eventTakeDamage;
  engine::Event<> _eventDie;
  float _speedMoveChase = kSpeedMoveChase;
  float _speedMoveFree = kSpeedMoveFree;
  float _meleeRange = kMeleeRange;
  float _viewDistance = kViewDistance;
  float _viewDirection = 0;
  float _viewFov = kViewFov;
  // x is the shortest and y the longest idle wait, in seconds.
  engine::Vec2 _timeWaitNextStatus{1, 3};
  float _timeBeforeTargetLost = kTimeBeforeTargetLost;
  engine::Handle<BossHowlerAttackNear> _scriptDamageNear;
  engine::Event<> _eventAttackNear;
  engine::Handle<engine::SpriteRenderer> _spriteRenderer;
  // Other differs from Idle, so the first change in Start is not dropped as a repeat.
  Enum::EnemyStatus _enemyStatus = Enum::EnemyStatus::Other;
  // Only x steers the wander, and a chase leaves it as it was.
  engine::Vec2 _localTarget{};
  engine::Vec2 _nextMovement{};
  // Drawn anew on each entry to Idle.
  float _timeWaitNextStatusCurrent = 0;
  // Times the idle wait and the walk in turn, starting from 0 for each.
  float _timeWaitStatusCurrent = 0;
  float _timeBeforeTargetLostCurrent = 0;
  bool _isTargetPlayer = false;
  engine::Vec2 _localOriginCheck{};
  float _rotationCharacterCurrent = 0;
  engine::Handle<CharacterCollision> _characterCollision;
  engine::Handle<engine::Animator> _animator;
};
