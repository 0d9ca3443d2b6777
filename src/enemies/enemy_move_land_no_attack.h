#pragma once
// A walker with a solid body: follows its path once a checkpoint wakes it, hurts a hero who
// bumps into it (knocked away at 5) and dies when its hit points run out. Not stompable.

#include "core/game_interfaces.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace engine {
class SpriteRenderer;
}
class ObjectMovePath;

class EnemyMoveLandNoAttack final : public engine::Component,
                                    public IOnActivateObject,
                                    public IResetObject,
                                    public ITakeDamage {
  HT_COMPONENT(EnemyMoveLandNoAttack, engine::Component)

 public:
  static constexpr float kHp = 10;
  static constexpr float kDamage = 10;
  static constexpr float kKnockBack = 5;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;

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
