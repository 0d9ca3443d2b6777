/*
 * Holds the state of a flyer that shares its time between a path and its shots. The activation
 * interface wakes it, the reset interface sends it back to its entry, and the damage interface
 * wears down _hp. Two flags steer it: one for being awake, one for flying right now.
 */
#pragma once
// A flyer on a path that, every few seconds of flight, hovers to shoot a bullet straight ahead.
// It hurts a hero it touches (knocked away at 5) and dies when its hit points run out.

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
class ObjectMovePath;

class EnemyBirdFlyAttackBullet final : public engine::Component,
                                       public IOnActivateObject,
                                       public IResetObject,
                                       public ITakeDamage {
  HT_COMPONENT(EnemyBirdFlyAttackBullet, engine::Component)

 public:
  static constexpr float kHp = 10;
  static constexpr float kDamage = 10;
  static constexpr float kKnockBack = 5;
  // Default for _paramesterAttack; the name must match a bool parameter in the animator, or the
  // attack is never requested there.
  static constexpr const char* kParamesterAttack = "attack";

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  void ActiObject() override;
  void StopMove();
  void TakeDamage(Enum::SourceDamage _sourceDamage, engine::GameObject* _obj, engine::Vec2 _velocity, float _damage,
                  bool _isTimer) override;
  void ResetObject() override;
  // Fires the shot while the bird hovers; EndAnimationAttack must follow it to resume flight.
  void AnimationAttackBullet();
  void EndAnimationAttack();

  float hp() const { return _hp; }
  // Also false during a shooting pause, so it does not tell a sleeping bird from one that is
  // attacking.
  bool isMove() const { return _isMove; }

 private:
  void SetAttack(bool value);

  float _hp = kHp;
  float _damage = kDamage;
  // Seconds of flight between shots; hovering time does not count.
  float _timeAttack = 0;
  float _speedBullet = 0;
  engine::Handle<engine::GameObject> _tfPointAttack;
  engine::ObjectTemplate _objBullet;
  engine::Event<> _eventTakeDamage;
  engine::Event<> _eventAttack;
  engine::Event<> _eventDie;
  engine::Handle<ObjectMovePath> _pathMove;
  engine::Vec2 _localEntry{};
  bool _isMove = false;
  bool _isAction = false;
  engine::Vec2 _localLate{};
  engine::Vec2 _localCurrent{};
  float _timeAttackCurrent = 0;
  // Muzzle offset for facing right, read once in Awake and mirrored for shots to the left.
  engine::Vec2 _localAttackEntry{};
  engine::Handle<engine::SpriteRenderer> _spriteRenderer;
  engine::Handle<engine::Animator> _animator;
  std::string _paramesterAttack = kParamesterAttack;
};
