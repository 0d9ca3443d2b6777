#pragma once
// What the three hero controllers share: entering and leaving the level, binding the touch
// pad, reset, the state changes with their designer events and animation parameters,
// untouchability, the after-damage protection, firing, the energy and shield hooks, applying
// the gathered movement, and the timed-damage window. Each colour adds its own state steps.

#include <array>
#include <string>
#include <vector>

#include "core/enum.h"
#include "heroes/character_stype_base.h"
#include "items/property_bullet_hero.h"
#include "platform/core/coroutine.h"
#include "platform/core/event.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/physics/raycast_hit_2d.h"

namespace engine {
class Animator;
class PhysicsSystem;
class CapsuleCollider2D;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine
class BulletHeroBase;
class CharacterCollision;

class CharacterHeroBase : public CharacterStypeBase {
  HT_COMPONENT(CharacterHeroBase, CharacterStypeBase)

 public:
  static constexpr float kTimeWaitEffectTakeDamageTime = 0.5f;
  static constexpr float kRateIncreasePowerAtEnergy = 0.25f;
  static constexpr float kJumpX = 0.5f;
  // The after-damage protection shows as a blink of this period and strength.
  static constexpr float kBlinkPeriod = 0.1f;
  static constexpr float kBlinkAlpha = 0.35f;
  // How far below the capsule a walker looks for the slope it stands on, and the normal above
  // which the ground counts as flat.
  static constexpr float kSlopeHoldReach = 0.5f;
  static constexpr float kFlatNormalY = 0.9999f;
  static constexpr const char* _paramesterAction = "action";
  static constexpr const char* _paramesterJump = "isJump";
  static constexpr const char* _paramesterAttack = "isAttack";
  static constexpr const char* _paramesterDie = "isDie";
  static constexpr const char* _paramesterEnergy = "energy";
  static constexpr const char* _paramesterAppear = "isAppear";
  static constexpr const char* _paramesterDisappear = "isDisappear";

  // Touch pad input.
  void Move(float _axitX);
  virtual void Jump() = 0;
  // The walkers attack from the ground or the air, not from a jump.
  virtual void Attack();

  void Appear() override;
  void Disappear() override;
  engine::Vec2 GetLocalCharacter() const override;
  void SetLocalCharacter(engine::Vec2 _local, bool _isResetPhysical) override;
  // No hero supports it.
  void SetStatusCharacter(Enum::PlayerStatus _status) override;
  void SetVelocity(engine::Vec2 _velocity, bool _reset) override;
  void HeroReset() override;
  void StartEffectiveItemsEnergy() override;
  void EndEffectiveItemsEnergy() override;
  void StartEffectiveItemsShield() override;
  void EndEffectiveItemsShield() override;

  // Called by the animation clips.
  void EventEndAnimationAppear();
  void EventEndAnimationDisappear();
  void CharacterAtttack();
  void CharacterChangeStatusConversion();

  // Bound in the level data, normally to the take-damage event.
  void EffectUndying(float _timeEffect);
  void ControlAnimation(std::string _paramester, float _value);
  void CharacterUndying(Enum::StatusUndying _stypeUndying, bool _isUndy);

  Enum::PlayerStatus playerStatus() const { return _playerStatus; }
  engine::Vec2 nextMovement() const { return _nextMovement; }
  const std::vector<Enum::StatusUndying>& listStypeUndying() const { return _listStypeUndying; }
  bool isEnergy() const { return _isEnergy; }
  bool isEffectTakeDamageTime() const { return _isEffectTakeDamageTime; }
  float ratePowerCharacter() const { return _ratePowerCharacter; }
  float speedMoveCurrent() const { return _speedMove + _speedMove * _ratePowerCharacter; }
  float forceJumpCurrent() const { return _forceJump + _forceJump * _ratePowerCharacter; }
  bool facingLeft() const;
  // Level data sets these; tests may set them by code.
  void SetSpeedMove(float speed) { _speedMove = speed; }
  void SetForceJump(float force) { _forceJump = force; }
  void SetListPropertyBullet(std::vector<PropertyBulletHero> list) { _listPropertyBullet = std::move(list); }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void FixedUpdate() override;

 protected:
  void CharacterChangeStatus(Enum::PlayerStatus _statusNew);
  // The state handlers of H4; a colour adds to them.
  virtual void StartStatus(Enum::PlayerStatus _status);
  virtual void EndStatus(Enum::PlayerStatus _status);
  // Fires the state's end event and leaves it for Conversion without a start handler.
  void LeaveStatus(Enum::PlayerStatus _status);
  // The current state's frame step, then anything the colour does after it.
  // One frame step of the state the hero is in; each hero walks, flies and jumps its own way.
  void StepStatus();
  // Conversion and Idle default to the walkers' steps; the red hero hovers instead.
  virtual void StepConversion();
  virtual void StepIdle();
  virtual void StepMove() {}  // the red hero never walks
  virtual void StepFly() = 0;
  virtual void StepJump();
  virtual void StepAttack() = 0;
  virtual void AfterStepStatus() {}
  // The "action" value of the airborne state.
  virtual float FlyActionValue() const { return 2; }
  virtual Enum::PlayerStype StypeHero() const = 0;
  // A free bullet of the hero's colour.
  virtual BulletHeroBase* TakeBullet() const = 0;
  void HeroDie() override;

  void CharacterMovement();
  // Zeroes the gathered horizontal movement when the side it goes to is blocked.
  bool StopAtWall(bool _isMathAngleForward);
  bool IsGrounded() const;
  void CharacterChangeVelocity(engine::Vec2 _velocity, bool _isResetVelocity);
  // The walkers' jump impulse: straight up with a share sideways the way the hero faces.
  void JumpImpulse();
  // Falling onto objects below: their ForceVertical with `_force`, in the order found.
  void StompBelow(float _force);
  // The walkers' airborne step: stomping with `_force`, landing ends the state.
  void FlyStomping(float _force);
  void MoveLeavesWhenAirborne();
  // Single hits fire the take-damage event; continuous damage the timed one, at most every 0.5 s.
  void TakeDamageEvents(float _damage, bool _isTimer);
  void ReArmTakeDamageTime(float _deltaTime);
  void SetAnimBool(const char* _paramester, bool _value);
  void SetAnimFloat(const char* _paramester, float _value);
  engine::Vec2 Velocity() const;
  void ChangeVelocity(engine::Vec2 _velocity);
  void ResetControls();
  // A walker standing idle on a slope stays where it stands.
  void HoldOnSlope();

  float _jumpX = kJumpX;
  float _speedMove = 3;
  float _forceJump = 6;
  std::vector<PropertyBulletHero> _listPropertyBullet;
  engine::Handle<engine::GameObject> _tfAttackBullet;
  float _rateIncreasePowerAtEnergy = kRateIncreasePowerAtEnergy;
  engine::Handle<engine::SpriteRenderer> _spriteRenderer;
  engine::Event<> _eventStartIdle, _eventStayIdle, _eventEndIdle;
  engine::Event<> _eventStartMove, _eventStayMove, _eventEndMove;
  engine::Event<> _eventStartFly, _eventStayFly, _eventEndFly;
  engine::Event<> _eventStartJump, _eventStayJump, _eventEndJump;
  engine::Event<> _eventStartAttack, _eventStayAttack, _eventEndAttack;
  engine::Event<> _eventStartDie, _eventStayDie, _eventEndDie;
  engine::Event<> _eventTakeDamage;
  engine::Event<> _eventTakeDamageTime;
  float _ratePowerCharacter = 0;
  engine::Vec2 _nextMovement{};
  Enum::PlayerStatus _playerStatus = Enum::PlayerStatus::Other;
  std::vector<Enum::StatusUndying> _listStypeUndying;
  bool _isEnergy = false;
  bool _isEffectTakeDamageTime = true;
  float _timeWaitEffectTakeDamageTimeCurrent = 0;
  engine::Handle<CharacterCollision> _characterCollision;
  engine::Handle<engine::Rigidbody2D> _rigidbody2D;
  engine::Handle<engine::CapsuleCollider2D> _collider2D;
  engine::Handle<engine::Animator> _animator;
  // Found at the first physics step; a world keeps its systems for its whole life.
  const engine::PhysicsSystem* _physics = nullptr;

 private:
  engine::Coroutine EffectUndyingRoutine(float _timeEffect);
  void ShowBlink(float elapsed, bool on);
  const PropertyBulletHero* ChoosePropertyBullet() const;

  std::array<engine::RaycastHit2D, 3> _slopeHits{};
};

// Lists the fields every hero shares, in the place each hero declares them.
#define HT_HERO_FIELD(Class, name) t.Field(#name, &Class::name)
