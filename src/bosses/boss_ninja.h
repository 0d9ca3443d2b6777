/*
 * Declares a boss driven by one status value, with start, stay and end hooks for idle, move and
 * attack. Constants hold the defaults, and the private fields are seeded from them, so an instance
 * can carry its own values. Movement requests gather in _nextMovement, and the hooks share timers,
 * a target point and the chosen attack. Parameterless methods serve as animation events that open
 * and close each strike, and the small getters expose state without letting a caller change it.
 */
#pragma once
// The ninja: a walking boss that stands, walks and chases the hero once it has seen it, and
// strikes up close, fires aimed bullets, shouts around itself or calls a minion. Its clips
// make the attack events; the arena brings it on.

#include <cstdint>
#include <string>

#include "bosses/script_boss_base.h"
#include "core/enum.h"
#include "core/game_interfaces.h"
#include "platform/core/enum_traits.h"
#include "platform/core/event.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/object_template.h"

namespace engine {
// Forward declarations are enough for the handles below; code that calls into these types must
// include their headers.
class Animator;
class CapsuleCollider2D;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine
class BossNinjaAttackNear;
class BossNinjaAttackVoice;
class CharacterCollision;
class GUIMapBoss;

// Implementing ITakeDamage lets a hit be delivered through the interface, without the sender
// knowing which boss it struck.
class BossNinja final : public ScriptBossBase, public ITakeDamage {
  HT_COMPONENT(BossNinja, ScriptBossBase)

 public:
  // The numbers are explicit and repeated in the name table at the end of this header; change both
  // together.
  enum class StypeAttack : int32_t { Near = 0, Bullet = 1, Voice = 2, Enemy = 3 };

  // These only seed the fields of a new instance. Read _hp, _meleeRange and the like for the value
  // in force, not the constant.
  static constexpr float kHp = 100;
  static constexpr float kDamageCollision = 10;
  static constexpr int32_t kGoldReward = 100;
  static constexpr float kSpeedMoveChase = 1;
  static constexpr float kSpeedMoveFree = 0.5f;
  static constexpr float kMeleeRange = 1;
  static constexpr float kViewDistance = 2;
  static constexpr float kViewFov = 360;
  static constexpr float kTimeWaitAttack = 1;
  static constexpr float kTimeBeforeTargetLost = 1;
  static constexpr float kForceCollision = 4;
  // A hero this much higher is out of reach of the strike.
  static constexpr float kHeightNear = 0.5f;
  // A hero this much higher makes the free walk step away and shoot.
  static constexpr float kHeightStepAway = 1;
  static constexpr float kTimeUpdateLocalTarget = 1;
  static constexpr float kAngleBullet = 45;

  // Parameter names are plain strings, so the compiler does not notice one that differs from the
  // animator's own.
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
  // Adds to what is pending, whereas the setter below replaces it: changes of 0.02 and 0.01 leave
  // 0.03 on top of the earlier value, and a set to 0 then drops it all.
  void ChangeNextMovementX(float _x) { _nextMovement.x += _x; }
  void SetNextMovementX(float _x) { _nextMovement.x = _x; }
  void ChangeDirectionMove(bool _isRight);
  float GetViewDirectionCurrent() const;
  engine::Vec2 GetLocalTarget() const;
  void ScanForPlayer();
  // Being const, this form can only answer; ScanForPlayer above is free to update the target
  // fields.
  bool ScanForPlayerCurrent() const;
  void RandomWaitNextStatus();
  void RandomStatusIdle();

  // Animation events.
  void EndAnimationAppear();
  void CharacterStartAttackNear();
  void CharacterEndAttackNear();
  void CharacterStartAttackVoice();
  void CharacterEndAttackVoice();
  void CharacterInsBullet();
  void CharacterInsEnemy();
  void CharacterEndAnimationAtack();
  void EndAnimationAttack();
  void EndAnimationDie();

  Enum::EnemyStatus enemyStatus() const { return _enemyStatus; }
  StypeAttack stypeAttack() const { return _stypeAttack; }
  float hpCurrent() const { return _hpCurrent; }
  float hp() const { return _hp; }
  bool isTargetPlayer() const { return _isTargetPlayer; }
  bool isStatusAttack() const { return _isStatusAttack; }
  bool IsFacingRight() const;
  engine::Vec2 localTarget() const { return _localTarget; }
  float timeWaitStatusCurrent() const { return _timeWaitStatusCurrent; }
  float timeWaitNextStatusCurrent() const { return _timeWaitNextStatusCurrent; }

 private:
  void StayStatusIdle();
  void StayStatusMove();
  void StayStatusAttack();
  void StartStatusIdle();
  void StartStatusMove();
  void StartStatusAttack();
  // Leaving idle has nothing to undo.
  void EndStatusIdle() {}
  void EndStatusMove();
  void EndStatusAttack();
  void ChooseAttack(StypeAttack _stype);
  // Both walks receive the two positions by value, so one step works from a single snapshot.
  void StayChase(engine::Vec2 hero, engine::Vec2 self, float step);
  void StayFree(engine::Vec2 hero, engine::Vec2 self, float step);
  engine::Vec2 HeroPosition() const;
  void SetBool(const char* name, bool value);
  void SetFloat(const char* name, float value);

  engine::Handle<GUIMapBoss> _guiMapBoss;
  float _hp = kHp;
  float _damageCollision = kDamageCollision;
  int32_t _goldReward = kGoldReward;
  engine::Event<> _eventTakeDamage;
  engine::Event<> _eventDie;
  float _speedMoveChase = kSpeedMoveChase;
  float _speedMoveFree = kSpeedMoveFree;
  float _meleeRange = kMeleeRange;
  float _viewDistance = kViewDistance;
  float _viewDirection = 0;
  float _viewFov = kViewFov;
  engine::Vec2 _timeWaitNextStatus{3, 4};
  float _timeWaitAttack = kTimeWaitAttack;
  float _timeBeforeTargetLost = kTimeBeforeTargetLost;
  engine::Handle<engine::SpriteRenderer> _spriteRenderer;
  engine::Handle<BossNinjaAttackNear> _scriptAttackNear;
  engine::Event<> _eventAttackNear;
  engine::Handle<BossNinjaAttackVoice> _scriptAttackVoice;
  engine::Event<> _eventAttackVoice;
  // No constant backs this speed; it stays 0 until a value is assigned.
  float _speedMoveBullet = 0;
  engine::ObjectTemplate _objBulet;
  engine::Handle<engine::GameObject> _pointAttackBullet;
  engine::Event<> _eventAttackBullet;
  engine::ObjectTemplate _objEnemy;
  // Other has no hooks here, so a new instance is in none of idle, move or attack.
  Enum::EnemyStatus _enemyStatus = Enum::EnemyStatus::Other;
  engine::Vec2 _localTarget{};
  engine::Vec2 _nextMovement{};
  engine::Vec2 _localEntryPointAttackBullet{};
  // Starts at 0 rather than at _hp, so a new instance reports hpCurrent() 0 beside hp() 100.
  float _hpCurrent = 0;
  float _timeWaitNextStatusCurrent = 0;
  float _timeWaitStatusCurrent = 0;
  float _timeBeforeTargetLostCurrent = 0;
  float _timeWaitUpdateLocalTarget = 0;
  bool _isTargetPlayer = false;
  bool _isStatusAttack = false;
  StypeAttack _stypeAttack = StypeAttack::Near;
  engine::Handle<engine::CapsuleCollider2D> _capsuleCollider2D;
  engine::Handle<CharacterCollision> _characterCollision;
  engine::Handle<engine::Rigidbody2D> _rigidbody;
  engine::Handle<engine::Animator> _animator;
};

// Each pair ties a text name to the enum's number, so a new attack needs an entry here as well.
HT_ENUM_NAMES(BossNinja::StypeAttack, {"Near", 0}, {"Bullet", 1}, {"Voice", 2}, {"Enemy", 3})
