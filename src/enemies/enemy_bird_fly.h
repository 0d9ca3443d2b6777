#pragma once
// A flyer that passes through heroes: follows its path once a checkpoint wakes it, hurts a
// hero it touches (knocked away at 5) and dies when its hit points run out.

#include "core/game_interfaces.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace engine {
class SpriteRenderer;
}
class ObjectMovePath;

class EnemyBirdFly final : public engine::Component, public IOnActivateObject, public IResetObject, public ITakeDamage {
  HT_COMPONENT(EnemyBirdFly, engine::Component)

 public:
  static constexpr float kHp = 10;
  static constexpr float kDamage = 10;
  static constexpr float kKnockBack = 5;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  void ActiObject() override;
  void StopMove();
  void TakeDamage(Enum::SourceDamage _sourceDamage, engine::GameObject* _obj, engine::Vec2 _velocity, float _damage,
                  bool _isTimer) override;
  void ResetObject() override;
  void Die();
  void MathAngleCurrent(engine::Vec2 _directionNomal);

  float hp() const { return _hp; }
  bool isMove() const { return _isMove; }

 private:
  float _hp = kHp;
  float _damage = kDamage;
  engine::Event<> _eventTakeDamage;
  engine::Event<> _eventDie;
  engine::Handle<ObjectMovePath> _pathMove;
  engine::Vec2 _localEntry{};
  bool _isMove = false;
  engine::Vec2 _localLate{};
  engine::Vec2 _localCurrent{};
  engine::Handle<engine::SpriteRenderer> _spriteRenderer;
};
