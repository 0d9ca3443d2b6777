#pragma once
// Vespera: a flying boss that hovers, flies at the hero or to points inside its flying box, and
// attacks with an aimed sting, the beams of the two laser robots at its sides (which then rest
// for 5 s) or a hazard dropped at or near the hero. Its clips make the attack events; the arena
// brings it on. It stays kinematic for the whole fight and falls once dead.

#include <cstdint>

#include "bosses/script_boss_base.h"
#include "core/enum.h"
#include "core/game_interfaces.h"
#include "platform/core/enum_traits.h"
#include "platform/core/event.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/object_template.h"

namespace engine {
class Animator;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine
class CharacterCollision;
class GUIMapBoss;
class LimitFlyBossVespera;
class RobotBossVespera;

class BossVespera final : public ScriptBossBase, public ITakeDamage {
  HT_COMPONENT(BossVespera, ScriptBossBase)

 public:
  enum class StypeAttack : int32_t { Bullet = 0, Robot = 1, Enemy = 2 };

  static constexpr float kHp = 100;
  static constexpr float kDamageCollision = 10;
  static constexpr float kDamageAttackRun = 10;
  static constexpr int32_t kGoldReward = 100;
  static constexpr float kSpeedFly = 1;
  static constexpr float kRangeLaze = 4;
  static constexpr float kViewDistance = 2;
  static constexpr float kViewFov = 360;
  static constexpr float kTimeBeforeTargetLost = 2;
  static constexpr float kForceCollision = 4;
  static constexpr float kAngleBullet = 45;
  // The robots rest this long after each robot attack is chosen.
  static constexpr float kTimeWaitAttackRobot = 5;
  // A chase fires only after the hero has been in sight this long without a break.
  static constexpr float kTimeSightBullet = 2;
  // A free flight that has not arrived by then decides again.
  static constexpr float kTimeFlyFree = 4;
  // Squared distance at which a free flight has arrived.
  static constexpr float kArrived = 1e-10f;

  static constexpr const char* kParamFly = "isFly";
  static constexpr const char* kParamAttack = "isAttack";
  static constexpr const char* kParamAppear = "isAppear";
  static constexpr const char* kParamStypeAttack = "attack";
  static constexpr const char* kParamDie = "isDie";

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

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
  float GetViewDirectionCurrent() const;
  engine::Vec2 GetLocalTarget() const;
  void ScanForPlayer();
  bool ScanForPlayerCurrent() const;
  bool CheckAttackLaze() const;
  void RandomNewLocalTarget();

  // Animation events.
  void EndAnimationAppear();
  void CharacterInsBullet();
  void CharacterStartAttackRobot();
  void CharacterEndAttackRobot();
  void CharacterInsEnemy();
  void EndAnimationAttack();
  void EndAnimationDie();

  Enum::EnemyStatus enemyStatus() const { return _enemyStatus; }
  StypeAttack stypeAttack() const { return _stypeAttack; }
  float hpCurrent() const { return _hpCurrent; }
  float hp() const { return _hp; }
  bool isTargetPlayer() const { return _isTargetPlayer; }
  bool isWaitAttackRobot() const { return _isWaitAttackRobot; }
  bool IsFacingRight() const;
  engine::Vec2 localTarget() const { return _localTarget; }
  float timeWaitStatusCurrent() const { return _timeWaitStatusCurrent; }
  float timeWaitNextStatusCurrent() const { return _timeWaitNextStatusCurrent; }

 private:
  void StayStatusIdle();
  void StayStatusFly();
  void StayStatusAttack() {}
  void StartStatusIdle();
  void StartStatusFly();
  void StartStatusAttack();
  void EndStatusIdle() {}
  void EndStatusFly();
  void EndStatusAttack();
  void ChooseAttack(StypeAttack _stype);
  // A robot attack when the robots are rested (they then rest), else `instead`.
  void ChooseRobotOr(StypeAttack instead);
  void StayFlyTarget(bool inSight);
  void StayFlyFree();
  engine::Vec2 HeroPosition() const;
  void SetBool(const char* name, bool value);
  void SetFloat(const char* name, float value);

  float _hp = kHp;
  float _damageCollision = kDamageCollision;
  float _damageAttackRun = kDamageAttackRun;
  int32_t _goldReward = kGoldReward;
  engine::Event<> _eventTakeDamage;
  engine::Event<> _eventDie;
  engine::Handle<GUIMapBoss> _guiMapBoss;
  float _speedFly = kSpeedFly;
  float _rangeLaze = kRangeLaze;
  float _viewDistance = kViewDistance;
  float _viewDirection = 0;
  float _viewFov = kViewFov;
  engine::Vec2 _timeWaitNextStatus{2, 3};
  float _timeBeforeTargetLost = kTimeBeforeTargetLost;
  engine::Handle<LimitFlyBossVespera> _limitFlyBoss;
  float _speedMoveBullet = 0;
  engine::ObjectTemplate _objBullet;
  engine::Handle<engine::GameObject> _pointAttackBulleRight;
  engine::Handle<engine::GameObject> _pointAttackBulleLeft;
  engine::Event<> _eventAttackBullet;
  engine::ObjectTemplate _objEnemy;
  engine::Event<> _eventInsEnemy;
  engine::Handle<RobotBossVespera> _robotRight;
  engine::Handle<RobotBossVespera> _robotLeft;
  engine::Handle<engine::SpriteRenderer> _spriteRenderer;
  Enum::EnemyStatus _enemyStatus = Enum::EnemyStatus::Other;
  StypeAttack _stypeAttack = StypeAttack::Bullet;
  engine::Vec2 _localTarget{};
  engine::Vec2 _nextMovement{};
  float _hpCurrent = 0;
  float _timeWaitNextStatusCurrent = 0;
  float _timeWaitStatusCurrent = 0;
  float _timeBeforeTargetLostCurrent = 0;
  bool _isWaitAttackRobot = false;
  float _timeWaitAttackRobotCurrent = 0;
  bool _isTargetPlayer = false;
  engine::Handle<CharacterCollision> _characterCollision;
  engine::Handle<engine::Rigidbody2D> _rigidbody;
  engine::Handle<engine::Animator> _animator;
};

HT_ENUM_NAMES(BossVespera::StypeAttack, {"Bullet", 0}, {"Robot", 1}, {"Enemy", 2})
