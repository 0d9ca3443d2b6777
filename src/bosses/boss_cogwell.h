#pragma once
// The inventor: a walking boss that stands, walks toward the hero and attacks with a hand
// strike in front of it, a spray of bullets thrown forward and down, or, when it cannot see
// the hero, a homing rocket. Its clips make the attack events; the arena brings it on.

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
class DamageHandBossCogwell;
class GUIMapBoss;

class BossCogwell final : public ScriptBossBase, public ITakeDamage {
  HT_COMPONENT(BossCogwell, ScriptBossBase)

 public:
  enum class StypeAttack : int32_t { Rocket = 0, Bullet = 1, Hand = 2 };

  static constexpr float kHp = 100;
  static constexpr float kDamageCollision = 10;
  static constexpr float kDamageAttackRun = 10;
  static constexpr int32_t kGoldReward = 100;
  static constexpr float kMeleeRange = 1;
  static constexpr float kViewDistance = 2;
  static constexpr float kViewFov = 360;
  static constexpr float kForceCollision = 4;
  // A hero this much higher makes an unseen decision favour the rocket.
  static constexpr float kHeightRocket = 1;
  // Walking targets are renewed this often, at least this far toward the hero.
  static constexpr float kTimeUpdateLocalPlayer = 2;
  static constexpr float kStepMoveMin = 2;

  static constexpr const char* kParamAppear = "isAppear";
  static constexpr const char* kParamAttack = "isAttack";
  static constexpr const char* kParamMove = "isMove";
  static constexpr const char* kParamDie = "isDie";
  static constexpr const char* kParamStypeAttack = "attack";

  // The clip each attack selects: not the kind's own number.
  static float AnimationAttack(StypeAttack _stype);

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
  // Moves by the gathered step without turning: the boss turns only toward its target.
  void Movement();
  void ChangeNextMovementX(float _x) { _nextMovement.x += _x; }
  void SetNextMovementX(float _x) { _nextMovement.x = _x; }
  void ChangeDirectionMove(bool _isRight);
  float GetViewDirectionCurrent() const;
  bool ScanForPlayerCurrent() const;
  void UpdateNewLocaltionMove();

  void CharacterStartIdle();
  void CharacterStayIdle();
  void CharacterEndIdle() {}
  void CharacterStartMove();
  void CharacterStayMove();
  void CharacterEndMove();
  void CharacterStartAttack();
  void CharacterStayAttack() {}
  void CharacterEndAttack();
  void CharacterStartAttackBullet();
  void CharacterStartAttackRocket();
  void CharacterStartAttackHand() {}

  // Animation events.
  void EndAnimationAppear();
  void CharacterInsBullet();
  void CharacterInsRocket();
  void CharacterStartEffectDamageHand();
  void CharacterEndEffectDamageHand();
  void CharacterEndAniamtionAttack();
  void EndAnimationDie();

  Enum::EnemyStatus enemyStatus() const { return _enemyStatus; }
  StypeAttack stypeAttack() const { return _stypeAttack; }
  float hpCurrent() const { return _hpCurrent; }
  float hp() const { return _hp; }
  bool IsFacingRight() const;
  engine::Vec2 localTargetMove() const { return _localTargetMove; }
  float timeWaitStatusCurrent() const { return _timeWaitStatusCurrent; }
  float timeWaitNextStatusCurrent() const { return _timeWaitNextStatusCurrent; }

 private:
  void ChooseAttack(StypeAttack _stype);
  // Seen: a strike in 51 of 100 draws, bullets otherwise.
  void ChooseAttackInSight();
  void FaceHero();
  void PlacePoint(engine::GameObject* point, engine::Vec2 entry);
  engine::Vec2 HeroPosition() const;
  void SetBool(const char* name, bool value);
  void SetFloat(const char* name, float value);

  engine::Handle<GUIMapBoss> _guiMapBoss;
  float _hp = kHp;
  float _damageCollision = kDamageCollision;
  float _damageAttackRun = kDamageAttackRun;
  int32_t _goldReward = kGoldReward;
  engine::Event<> _eventTakeDamage;
  engine::Event<> _eventDie;
  float _speedMove = 0;
  float _meleeRange = kMeleeRange;
  float _viewDistance = kViewDistance;
  float _viewDirection = 0;
  float _viewFov = kViewFov;
  engine::Vec2 _timeWaitNextStatus{3, 4};
  engine::Vec2 _timeWaitNextStatusMove{3, 4};
  engine::Handle<engine::SpriteRenderer> _spriteRenderer;
  float _speedBullet = 0;
  engine::ObjectTemplate _objBullet;
  engine::Handle<engine::GameObject> _pointAttackBullet;
  engine::Event<> _eventAttackBullet;
  float _speedRocket = 0;
  engine::ObjectTemplate _objRocket;
  engine::Handle<engine::GameObject> _pointAttackRocket;
  engine::Event<> _eventAttackRocket;
  engine::Handle<DamageHandBossCogwell> _damageHandBossCogwell;
  engine::Event<> _eventAttackHandBossCogwell;
  Enum::EnemyStatus _enemyStatus = Enum::EnemyStatus::Other;
  StypeAttack _stypeAttack = StypeAttack::Rocket;
  engine::Vec2 _localPointBulletEntry{};
  engine::Vec2 _localPointRocketEntry{};
  engine::Vec2 _nextMovement{};
  float _hpCurrent = 0;
  float _timeWaitNextStatusCurrent = 0;
  float _timeWaitStatusCurrent = 0;
  engine::Handle<CharacterCollision> _characterCollision;
  engine::Handle<engine::Animator> _animator;
  engine::Handle<engine::Rigidbody2D> _rigidbody;
  float _timeUpdateLocalPlayerCurrent = 0;
  engine::Vec2 _localTargetMove{};
};

HT_ENUM_NAMES(BossCogwell::StypeAttack, {"Rocket", 0}, {"Bullet", 1}, {"Hand", 2})
