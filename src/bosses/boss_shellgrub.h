#pragma once
// The burrowing boss: it walks on the ground, burrows into it and follows the hero under ground
// inside its band, bursts up under the hero throwing it upward, and charges a hero close by.
// After a charge or a burst it rests stunned, an easy target. The arena brings it on.

#include <cstdint>

#include "bosses/script_boss_base.h"
#include "core/enum.h"
#include "core/game_interfaces.h"
#include "platform/core/enum_traits.h"
#include "platform/core/event.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace engine {
class Animator;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine
class CharacterCollision;
class DamgeUpMoveUnderGroundBossShellgrub;
class GUIMapBoss;
class LimitDownGroundBossShellgrub;

class BossShellgrub final : public ScriptBossBase, public ITakeDamage {
  HT_COMPONENT(BossShellgrub, ScriptBossBase)

 public:
  enum class StypeMove : int32_t { Ground = 0, UnderGround = 1 };
  enum class StypeMoveUnderGround : int32_t { Down = 0, Vertical = 1, Up = 2 };

  static constexpr float kHp = 100;
  static constexpr float kDamageCollision = 10;
  static constexpr float kDamageAttackRun = 10;
  static constexpr int32_t kGoldReward = 100;
  static constexpr float kSpeedMove = 1;
  static constexpr float kRangUpMoveUnderGround = 1;
  static constexpr float kForceCollision = 4;
  // The charge is ready this long after the fight starts and after each charge.
  static constexpr float kTimeAttackRun = 5;
  // A hero this close ahead (the probe's reach) is seen from a rest; closer than kNearCharge
  // across, the rest always ends in the charge check.
  static constexpr float kDistanceScan = 4;
  static constexpr float kNearCharge = 2;
  // Limits of a walk, a travel under ground, a burst and a charge.
  static constexpr float kTimeMoveGround = 5;
  static constexpr float kTimeUnderGround = 7;
  static constexpr float kTimeMoveUp = 2;
  static constexpr float kTimeAttackRunLimit = 4;
  // A hero this much higher than the boss under ground is out of reach: it travels anywhere.
  static constexpr float kHeightOutOfReach = 2;
  // How far a burst that never met the hero rises.
  static constexpr float kHeightUpAlone = 2;
  // Squared distance at which a burrow has reached its target.
  static constexpr float kArrived = 1e-10f;

  static constexpr const char* kParamAppear = "isAppear";
  static constexpr const char* kParamMove = "isMove";
  static constexpr const char* kParamMoveGround = "isMoveGround";
  static constexpr const char* kParamStypeMoveGround = "moveGround";
  static constexpr const char* kParamAttack = "isAttack";
  static constexpr const char* kParamStypeAttack = "attack";
  static constexpr const char* kParamDie = "isDie";

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;

  void Appear() override;
  void TakeDamage(Enum::SourceDamage _sourceDamage, engine::GameObject* _obj, engine::Vec2 _velocity, float _damage,
                  bool _isTimer) override;

  void Hide();
  void BossAction();
  void EnemyDie();
  void EnemyChangeStatus(Enum::EnemyStatus _statusNext);
  void UpdateStatusAction();
  void Movement();
  void ChangeNextMovementX(float _x) { _nextMovement.x += _x; }
  void SetNextMovementX(float _x) { _nextMovement.x = _x; }
  void ChangeNextMovementY(float _y) { _nextMovement.y += _y; }
  void SetNextMovementY(float _y) { _nextMovement.y = _y; }
  void ChangeDirectionMove(bool _isRight);
  void RandomWaitNextStatus(engine::Vec2 _limitTime);
  void ChangePhysicalGravity(bool _isPhysicalGravity);
  bool CheckUpMoveUnderGround() const;
  bool ScanfPlayerAttackRun() const;
  void CharacterStartMoveVerticalUnderGround();
  void CharacterStartMoveUpUnderGround();
  void CharacterEndMoveUpUnderGround();
  void CharacterDamageAttackRun();

  // Animation events.
  void EndAnimationAppear();
  void EndAnimationAttack();
  void EndAnimationDie();

  Enum::EnemyStatus enemyStatus() const { return _enemyStatus; }
  StypeMove stypeMove() const { return _stypeMove; }
  StypeMoveUnderGround stypeMoveUnderGround() const { return _stypeMoveUnderGround; }
  float hpCurrent() const { return _hpCurrent; }
  float hp() const { return _hp; }
  bool isCheckAttackRun() const { return _isCheckAttackRun; }
  bool IsFacingRight() const;
  engine::Vec2 localTarget() const { return _localTarget; }
  float timeWaitStatusCurrent() const { return _timeWaitStatusCurrent; }
  float timeWaitNextStatusCurrent() const { return _timeWaitNextStatusCurrent; }

 private:
  void StayStatusIdle();
  void StayStatusMove();
  void StayStatusMoveGround();
  void StayStatusMoveUnderGround();
  void StayStatusAttack();
  void StartStatusIdle();
  void StartStatusMove();
  void StartStatusAttack();
  void EndStatusMove();
  void EndStatusAttack();
  void Burrow();
  void Walk();
  void CheckAttackRun();
  // A new target under ground at the burrow height: at the hero, or anywhere in the band
  // while the hero is well above.
  void NewTargetUnderGround();
  void FaceHero();
  bool WallAhead();
  // The band's ends and height; without a band, no limits and the boss's own height.
  float LimitLeft() const;
  float LimitRight() const;
  float Height() const;
  float ClampToBand(float x) const;

  float _hp = kHp;
  float _damageCollision = kDamageCollision;
  float _damageAttackRun = kDamageAttackRun;
  int32_t _goldReward = kGoldReward;
  engine::Event<> _eventAttackRun;
  engine::Event<> _eventTakeDamage;
  engine::Event<> _eventDie;
  engine::Handle<GUIMapBoss> _guiMapBoss;
  float _speedMove = kSpeedMove;
  float _speedRunAttack = 0;
  float _rangUpMoveUnderGround = kRangUpMoveUnderGround;
  engine::Vec2 _timeWaitStatusIdle{1, 2};
  engine::Vec2 _timeWaitStatusStunned{3, 4};
  engine::Handle<DamgeUpMoveUnderGroundBossShellgrub> _damageUpMoveGround;
  engine::Handle<LimitDownGroundBossShellgrub> _limitMoveUnderGround;
  engine::Handle<engine::SpriteRenderer> _spriteRenderer;
  Enum::EnemyStatus _enemyStatus = Enum::EnemyStatus::Other;
  engine::Vec2 _localTarget{};
  engine::Vec2 _nextMovement{};
  float _hpCurrent = 0;
  float _timeWaitNextStatusCurrent = 0;
  float _timeWaitStatusCurrent = 0;
  StypeMove _stypeMove = StypeMove::Ground;
  bool _isCheckAttackRun = false;
  float _timeWaitAttackRunCurrent = 0;
  engine::Handle<CharacterCollision> _characterCollision;
  engine::Handle<engine::Rigidbody2D> _rigidbody;
  engine::Handle<engine::Animator> _animator;
  StypeMoveUnderGround _stypeMoveUnderGround = StypeMoveUnderGround::Down;
};

HT_ENUM_NAMES(BossShellgrub::StypeMove, {"Ground", 0}, {"UnderGround", 1})
HT_ENUM_NAMES(BossShellgrub::StypeMoveUnderGround, {"Down", 0}, {"Vertical", 1}, {"Up", 2})
