#pragma once
// The inventor's hand strike: a trigger box on a child of the boss, switched on for the strike
// on the side the boss faces; it hurts and throws back a hero once per touch.

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace engine {
class BoxCollider2D;
}

class DamageHandBossCogwell final : public engine::Component {
  HT_COMPONENT(DamageHandBossCogwell, engine::Component)

 public:
  static constexpr float kForceCollision = 4;

  void Awake() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  void StartDamageHand(bool _isRight);
  void EndDamageHand();

  bool IsOn() const;

 private:
  float _damageCollision = 0;
  engine::Event<> _eventCollision;
  engine::Handle<engine::BoxCollider2D> _collider;
  engine::Vec2 _localCollider{};
};
