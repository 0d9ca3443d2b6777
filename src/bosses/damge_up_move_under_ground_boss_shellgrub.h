#pragma once
// The burrowing boss's burst: a hit box on a child, switched on while the boss bursts up from
// under the ground on the side it faces; a hero it meets is thrown straight up.

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace engine {
class Collider2D;
}

class DamgeUpMoveUnderGroundBossShellgrub final : public engine::Component {
  HT_COMPONENT(DamgeUpMoveUnderGroundBossShellgrub, engine::Component)

 public:
  // Straight up, this fast.
  static constexpr float kForceUp = 4;

  void Awake() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  void StartDamage(bool _isRight);
  void EndDamage();

  bool IsOn() const;
  engine::Vec2 localCollider() const { return _localCollider; }

 private:
  float _damage = 0;
  engine::Event<> _eventCollision;
  engine::Handle<engine::Collider2D> _collider;
  engine::Vec2 _localCollider{};
};
