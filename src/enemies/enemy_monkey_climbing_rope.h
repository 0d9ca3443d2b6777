#pragma once
// A climber going up and down a rope along its path once a checkpoint wakes it; drawn upside
// down while it climbs down. It hurts a hero it touches (no knock-back) and dies when its hit
// points run out.

#include "core/game_interfaces.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace engine {
class SpriteRenderer;
}
class ObjectMovePath;

class EnemyMonkeyClimbingRope final : public engine::Component,
                                      public IOnActivateObject,
                                      public IResetObject,
                                      public ITakeDamage {
  HT_COMPONENT(EnemyMonkeyClimbingRope, engine::Component)

 public:
  static constexpr float kHp = 10;
  static constexpr float kDamageCollision = 10;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  void ActiObject() override;
  void TakeDamage(Enum::SourceDamage _sourceDamage, engine::GameObject* _obj, engine::Vec2 _velocity, float _damage,
                  bool _isTimer) override;
  void ResetObject() override;
  void EnemyDie();
  void MathAngleCurrent(engine::Vec2 _directionNomal);

  float hp() const { return _hp; }

 private:
  engine::Vec2 _localEntry{};
  bool _isMove = false;
  engine::Handle<ObjectMovePath> _pathMove;
  float _hp = kHp;
  float _damageCollision = kDamageCollision;
  engine::Event<> _eventTakeDamage;
  engine::Event<> _eventDie;
  engine::Vec2 _localLate{};
  engine::Vec2 _localCurrent{};
  engine::Handle<engine::SpriteRenderer> _spriteRenderer;
};
