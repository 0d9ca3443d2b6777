#pragma once
// A pathless bird that dies when it strikes a hero. It stands still unless something carries
// it, such as a ring of birds; a reset brings it back, with the hit points it had left.

#include "core/game_interfaces.h"
#include "platform/core/component.h"
#include "platform/core/event.h"

class EnemyBird final : public engine::Component, public IResetObject, public ITakeDamage {
  HT_COMPONENT(EnemyBird, engine::Component)

 public:
  static constexpr float kHp = 10;
  static constexpr float kDamage = 10;
  static constexpr float kKnockBack = 4;

  void ResetObject() override;
  void TakeDamage(Enum::SourceDamage _sourceDamage, engine::GameObject* _obj, engine::Vec2 _velocity, float _damage,
                  bool _isTimer) override;
  void Die();

  void OnTriggerEnter2D(engine::Collider2D& other) override;

  float hp() const { return _hp; }

 private:
  float _hp = kHp;
  float _damage = kDamage;
  engine::Event<> _eventTakeDamage;
  engine::Event<> _eventDie;
};
