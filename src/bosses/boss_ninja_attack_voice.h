#pragma once
// The ninja's shout: an area around it, switched on for the shout, that hurts a hero inside.

#include "platform/core/component.h"

class BossNinjaAttackVoice final : public engine::Component {
  HT_COMPONENT(BossNinjaAttackVoice, engine::Component)

 public:
  static constexpr float kDamage = 10;

  void Awake() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  void StartAttack();
  void EndAttack();

 private:
  float _damage = kDamage;
};
