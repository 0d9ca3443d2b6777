#pragma once
// The howler's claw (and its walking minion's): a hit box on a child, switched on for the strike
// on the side the owner faces; it hits a hero once per touch as a boss does and knocks it back.

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace engine {
class BoxCollider2D;
}

class BossHowlerAttackNear final : public engine::Component {
  HT_COMPONENT(BossHowlerAttackNear, engine::Component)

 public:
  static constexpr float kForceAttackNear = 4;

  void Awake() override;
  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  void StartAttack(bool _isRight);
  void EndAttack();

  bool IsOn() const;

 private:
  float _damageAttackNear = 0;
  engine::Handle<engine::BoxCollider2D> _collider;
  engine::Vec2 _localEntry{};
};
