#pragma once
// Water: a hero falling in takes `_damage` and is tossed up a little; any other damageable
// thing that falls in takes a hundred times as much. One hit per entry.

#include "platform/core/component.h"
#include "platform/core/event.h"

class TrapWater final : public engine::Component {
  HT_COMPONENT(TrapWater, engine::Component)

 public:
  static constexpr float kOtherDamageFactor = 100;

  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  float _damage = 0;
  engine::Event<> _eventCollisiom;
};
