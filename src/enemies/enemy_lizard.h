/*
 * Declares the tuning, handles and timers behind the lizard's walk and spit cycle.
 * _timeWaitAttackCurrent runs up to _timeWaitAttack, then _isAttack holds the lizard still until
 * EndAttackBullet clears it. The interfaces let other objects wake, damage or stomp it without
 * knowing its class.
 */
#pragma once
// A lizard walking its path that stops now and then, after a random pause, to spit a bullet
// straight ahead; it turns back at walls, hurts a hero who bumps into it and can be stomped.

#include <string>

#include "core/game_interfaces.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/object_template.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine
class CharacterCollision;
class ObjectMovePath;

class EnemyLizard final : public engine::Component,
                          public IOnActivateObject,
                          public ITakeDamage,
                          public IForceVertical {
  HT_COMPONENT(EnemyLizard, engine::Component)

 public:
  static constexpr float kHp = 10;
  static constexpr float kDamageCollision = 10;
  static constexpr float kKnockBack = 4;
  static constexpr const char* kParamesterAction = "action";
  // The "action" values.
  static constexpr float kActionAttack = 1;
  // Its sign sets walking apart from attacking, with idle between them at zero.
  static constexpr float kActionWalk = -1;
  static constexpr float kActionIdle = 0;

  void Awake() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;

  void ActiObject() override;
  void TakeDamage(Enum::SourceDamage _sourceDamage, engine::GameObject* _obj, engine::Vec2 _velocity, float _damage,
                  bool _isTimer) override;
  void ForceVertical(engine::GameObject* _obj, float _forceDamage) override;
  void AttackBullet();
  void EndAttackBullet();

  float hp() const { return _hp; }
  bool isAttack() const { return _isAttack; }
  float timeWaitAttack() const { return _timeWaitAttack; }

 private:
  void Walk();
  void SetAction(float value);

  // Shortest pause in x and longest in y, in seconds.
  engine::Vec2 _limitTimeAttack{};
  float _speedBullet = 0;
  // Only its local position is read, as the bullet's offset from the lizard.
  engine::Handle<engine::GameObject> _tfPointAttack;
  engine::ObjectTemplate _objBullet;
  float _hp = kHp;
  float _damageCollision = kDamageCollision;
  engine::Event<> _eventTakeDamage;
  engine::Event<> _eventDie;
  // Starts at zero, so unless set otherwise the first spit comes as soon as the path is moving;
  // random pauses apply from then on.
  float _timeWaitAttack = 0;
  float _timeWaitAttackCurrent = 0;
  bool _isActi = false;
  bool _isAttack = false;
  engine::Handle<CharacterCollision> _characterCollision;
  // Awake does not look this one up, so it has to be set through its registered field. Without it
  // the lizard neither walks nor spits.
  engine::Handle<ObjectMovePath> _objectMovePath;
  engine::Handle<engine::SpriteRenderer> _spriteRenderer;
  engine::Handle<engine::Animator> _animator;
  std::string _paramesterAction = kParamesterAction;
  // Positions before and after the path's move within one Walk; their difference gives the facing.
  engine::Vec2 _localLate{};
  engine::Vec2 _localCurrent{};
};
