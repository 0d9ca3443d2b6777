#pragma once
// The fire demon: a flying boss that hovers, repositions around the hero inside its flying
// box, and attacks with an aimed fireball or a ring of fireballs in all directions (ready once
// every 5 s). Down to half health it turns angry for good and its ring doubles. Its clips make
// the attack events; the arena brings it on. It stays kinematic for the fight and falls once
// dead. It has no sight and no facing of its own.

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
}  // namespace engine
class CharacterCollision;
class GUIMapBoss;
class LimitFlyBossDemonFire;

class BossDemonFire final : public ScriptBossBase, public ITakeDamage {
  HT_COMPONENT(BossDemonFire, ScriptBossBase)

 public:
  enum class StypeAttack : int32_t { Bullet = 0, MultiBullet = 1 };

  static constexpr float kHp = 100;
  static constexpr float kDamageCollision = 10;
  static constexpr int32_t kGoldReward = 100;
  static constexpr float kSpeedFly = 1;
  static constexpr float kForceCollision = 4;
  static constexpr float kAngleBullet = 45;
  // The ring recharges this long after each use.
  static constexpr float kTimeWaitAttackMultiBullet = 5;
  // A flight that has not arrived by then ends.
  static constexpr float kTimeFly = 5;
  // Squared distance at which a flight has arrived.
  static constexpr float kArrived = 1e-10f;
  // Fireballs in the ring, calm and angry.
  static constexpr int kCountMultiBullet = 5;
  static constexpr int kCountMultiBulletAngry = 10;
  // Health share at or below which the demon turns angry.
  static constexpr float kShareAngry = 0.5f;

  static constexpr const char* kParamFly = "isFly";
  static constexpr const char* kParamAttack = "isAttack";
  static constexpr const char* kParamAppear = "isAppear";
  static constexpr const char* kParamStypeAttack = "attack";
  static constexpr const char* kParamAngry = "angry";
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
  void ChangeNextMovementY(float _y) { _nextMovement.y += _y; }
  void SetNextMovementX(float _x) { _nextMovement.x = _x; }
  void SetNextMovementY(float _y) { _nextMovement.y = _y; }
  void RandomWaitNextStatus();
  void RandomNewLocalTarget();

  // Animation events.
  void EndAnimationAppear();
  void CharacterInsBullet();
  void CharacterInsMultiBullet();
  void EndAnimationAttack();
  void EndAnimationDie();

  Enum::EnemyStatus enemyStatus() const { return _enemyStatus; }
  StypeAttack stypeAttack() const { return _stypeAttack; }
  float hpCurrent() const { return _hpCurrent; }
  float hp() const { return _hp; }
  bool isBossAngry() const { return _isBossAngry; }
  bool isWaitAttackMultiBullet() const { return _isWaitAttackMultiBullet; }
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
  // The ring when it is ready (it then recharges), else an aimed fireball.
  void ChooseMultiBulletOrBullet();
  // Where a flight chosen from Idle goes, before it is kept to the box.
  engine::Vec2 BesideHero(engine::Vec2 hero, engine::Vec2 self, bool onBossSide);
  engine::Vec2 FreeTarget(engine::Vec2 hero, engine::Vec2 self);
  engine::Vec2 ClampToBox(engine::Vec2 p) const;
  void FireBullet(engine::Vec2 at, float degrees);

  float _hp = kHp;
  float _damageCollision = kDamageCollision;
  int32_t _goldReward = kGoldReward;
  engine::Event<> _eventTakeDamage;
  engine::Event<> _eventDie;
  engine::Handle<GUIMapBoss> _guiMapBoss;
  float _speedFly = kSpeedFly;
  engine::Vec2 _timeWaitNextStatus{2, 3};
  engine::Handle<LimitFlyBossDemonFire> _limitFlyBoss;
  float _speedMoveBullet = 0;
  engine::ObjectTemplate _objBullet;
  engine::Handle<engine::GameObject> _pointAttackBulle;
  Enum::EnemyStatus _enemyStatus = Enum::EnemyStatus::Other;
  StypeAttack _stypeAttack = StypeAttack::Bullet;
  engine::Vec2 _localTarget{};
  engine::Vec2 _nextMovement{};
  float _hpCurrent = 0;
  float _timeWaitNextStatusCurrent = 0;
  float _timeWaitStatusCurrent = 0;
  bool _isBossAngry = false;
  bool _isWaitAttackMultiBullet = false;
  float _timeWaitAttackMultiBulletCurrent = 0;
  engine::Handle<CharacterCollision> _characterCollision;
  engine::Handle<engine::Rigidbody2D> _rigidbody;
  engine::Handle<engine::Animator> _animator;
};

HT_ENUM_NAMES(BossDemonFire::StypeAttack, {"Bullet", 0}, {"MultiBullet", 1})
