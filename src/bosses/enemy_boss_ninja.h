#pragma once
// The ninja's minion: a small walker that paces, chases the hero it sees and strikes up
// close. It takes hits from bullets; stomps do not reach it.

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
class BossNinjaAttackNear;
class CharacterCollision;

class EnemyBossNinja final : public engine::Component, public ITakeDamage {
  HT_COMPONENT(EnemyBossNinja, engine::Component)

 public:
  static constexpr float kHp = 20;
  static constexpr float kDamageCollision = 10;
  static constexpr float kSpeedMoveChase = 1;
  static constexpr float kSpeedMoveFree = 0.5f;
  static constexpr float kMeleeRange = 1;
  static constexpr float kViewDistance = 2;
  static constexpr float kViewFov = 360;
  static constexpr float kTimeBeforeTargetLost = 2;
  static constexpr float kForceCollision = 4;
  // How far ahead a pacing minion sets its target, and how long a walk lasts at most.
  static constexpr float kDistanceTarget = 10;
  static constexpr float kTimeMoveLimit = 5;

  static constexpr const char* kParamMove = "isMove";
  static constexpr const char* kParamAttack = "isAttack";

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;

  void TakeDamage(Enum::SourceDamage _sourceDamage, engine::GameObject* _obj, engine::Vec2 _velocity, float _damage,
                  bool _isTimer) override;
  // Shaped like a stomp, but the minion does not take stomps: nothing in play calls it.
  void ForceVertical(engine::GameObject* _obj, float _forceDamage);

  void EnemyDie();
  void EnemyChangeStatus(Enum::EnemyStatus _statusNext);
  void Movement();
  void ChangeDirectionMove(bool _isRight);
  float GetViewDirectionCurrent() const;
  void ScanForPlayer();
  bool ScanForPlayerCurrent() const;

  // Animation events.
  void CharacterStartAttackNear();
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
  engine::Vec2 HeroPosition() const;
  bool Wall(bool right);
  void SetBool(const char* name, bool value);

  float _hp = kHp;
  float _damageCollision = kDamageCollision;
  engine::Event<> _eventDie;
  float _speedMoveChase = kSpeedMoveChase;
  float _speedMoveFree = kSpeedMoveFree;
  float _meleeRange = kMeleeRange;
  float _viewDistance = kViewDistance;
  float _viewDirection = 0;
  float _viewFov = kViewFov;
  engine::Vec2 _timeWaitNextStatus{2, 3};
  float _timeBeforeTargetLost = kTimeBeforeTargetLost;
  engine::Handle<BossNinjaAttackNear> _scriptDamageNear;
  engine::Event<> _eventAttackNear;
  engine::Handle<engine::SpriteRenderer> _spriteRenderer;
  Enum::EnemyStatus _enemyStatus = Enum::EnemyStatus::Other;
  engine::Vec2 _localTarget{};
  engine::Vec2 _nextMovement{};
  float _timeWaitNextStatusCurrent = 0;
  float _timeWaitStatusCurrent = 0;
  float _timeBeforeTargetLostCurrent = 0;
  bool _isTargetPlayer = false;
  engine::Vec2 _localOriginCheck{};
  float _rotationCharacterCurrent = 0;
  engine::Handle<CharacterCollision> _characterCollision;
  engine::Handle<engine::Animator> _animator;
};
