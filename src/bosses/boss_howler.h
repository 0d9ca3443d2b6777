#pragma once
// The howler: a walking boss that decides afresh at every stand where the hero is now. It
// strikes up close, runs at a hero level with it (once every 5 s at most) and howls up walking
// and flying minions. Its clips make the attack events; the arena brings it on.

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
class CapsuleCollider2D;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine
class BossHowlerAttackNear;
class CharacterCollision;
class GUIMapBoss;
class LimitFlyEnemyBossHowler;

class BossHowler final : public ScriptBossBase, public ITakeDamage {
  HT_COMPONENT(BossHowler, ScriptBossBase)

 public:
  enum class StypeAttack : int32_t { Near = 0, RunFast = 1, Enemy = 2 };

  static constexpr float kHp = 100;
  static constexpr float kDamageCollision = 10;
  static constexpr float kDamageAttackRun = 10;
  static constexpr int32_t kGoldReward = 100;
  static constexpr float kSpeedMoveChase = 1;
  static constexpr float kSpeedMoveFree = 1;
  static constexpr float kMeleeRange = 1;
  static constexpr float kViewDistance = 2;
  static constexpr float kViewFov = 360;
  static constexpr float kForceCollision = 4;
  // The run is ready again this long after its last use; a walk or a run lasts at most this.
  static constexpr float kTimeAttackRunFast = 5;
  static constexpr float kTimeMoveLimit = 5;
  // A hero at most this much higher or lower is level with the boss (for the strike and the
  // run), and a lost hero this much or more out of level is howled at.
  static constexpr float kHeightLevel = 1;
  static constexpr float kHeightOutOfSight = 2;
  // A walk that ends short of a hero in reach stops this far from it.
  static constexpr float kDistanceShort = 2;
  // Where minions are made, above the boss.
  static constexpr float kHeightEnemy = 1;
  static constexpr float kHeightEnemyFly = 2;

  static constexpr const char* kParamAppear = "isAppear";
  static constexpr const char* kParamMove = "isMove";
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
  void ChangeDirectionMove(bool _isRight);
  float GetViewDirectionCurrent() const;
  bool ScanForPlayerCurrent() const;
  bool ScanfCheckAttackNear() const;
  void DamageRunFast();

  // Animation events.
  void EndAnimationAppear();
  void CharacterStartAttackNear();
  void CharacterEndAttackNear();
  void CharacterInsEnemy();
  void CharacterInsEnemyFly();
  void CharacterEndAnimationAtack();
  void EndAnimationAttack();
  void EndAnimationDie();

  Enum::EnemyStatus enemyStatus() const { return _enemyStatus; }
  StypeAttack stypeAttack() const { return _stypeAttack; }
  float hpCurrent() const { return _hpCurrent; }
  bool isAttackRunFast() const { return _isAttackRunFast; }
  float timeWaitAttackRunFast() const { return _timeWaitAttackRunFast; }
  bool IsFacingRight() const;
  engine::Vec2 localTarget() const { return _localTarget; }
  float timeWaitStatusCurrent() const { return _timeWaitStatusCurrent; }

 private:
  void StayStatusIdle();
  void StayStatusMove();
  void StayStatusAttack();
  void StartStatusIdle();
  void StartStatusMove();
  void StartStatusAttack();
  void EndStatusMove();
  void EndStatusAttack();
  void ChooseAttack(StypeAttack _stype);
  // The decision at the end of a stand; the walking target's x.
  float Decide(engine::Vec2 hero, engine::Vec2 self);
  bool WallAhead();
  engine::GameObject* MakeMinion(const engine::ObjectTemplate& minion, float height);

  engine::Handle<GUIMapBoss> _guiMapBoss;
  float _hp = kHp;
  float _damageCollision = kDamageCollision;
  float _damageAttackRun = kDamageAttackRun;
  int32_t _goldReward = kGoldReward;
  engine::Event<> _eventAttackRun;
  engine::Event<> _eventTakeDamage;
  engine::Event<> _eventDie;
  float _speedMoveChase = kSpeedMoveChase;
  float _speedMoveFree = kSpeedMoveFree;
  float _meleeRange = kMeleeRange;
  float _viewDistance = kViewDistance;
  float _viewDirection = 0;
  float _viewFov = kViewFov;
  engine::Vec2 _timeWaitNextStatus{3, 4};
  engine::Handle<engine::SpriteRenderer> _spriteRenderer;
  engine::Handle<BossHowlerAttackNear> _scriptAttackNear;
  engine::Event<> _eventAttackNear;
  engine::ObjectTemplate _objEnemy;
  engine::Handle<LimitFlyEnemyBossHowler> _limitFly;
  engine::ObjectTemplate _objEnemyFly;
  engine::Event<> _eventAttackEnemy;
  Enum::EnemyStatus _enemyStatus = Enum::EnemyStatus::Other;
  engine::Vec2 _localTarget{};
  engine::Vec2 _nextMovement{};
  engine::Vec2 _localEntryPointAttackBullet{};
  float _hpCurrent = 0;
  float _timeWaitNextStatusCurrent = 0;
  float _timeWaitStatusCurrent = 0;
  bool _isAttackRunFast = false;
  float _timeWaitAttackRunFast = 0;
  StypeAttack _stypeAttack = StypeAttack::Near;
  engine::Handle<engine::CapsuleCollider2D> _capsuleCollider2D;
  engine::Handle<CharacterCollision> _characterCollision;
  engine::Handle<engine::Rigidbody2D> _rigidbody;
  engine::Handle<engine::Animator> _animator;
};

HT_ENUM_NAMES(BossHowler::StypeAttack, {"Near", 0}, {"RunFast", 1}, {"Enemy", 2})
