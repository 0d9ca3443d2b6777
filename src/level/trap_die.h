#pragma once
// The kill zone: a hero whose collider runs into it dies, whatever its hit points.

#include "platform/core/component.h"

class TrapDie final : public engine::Component {
  HT_COMPONENT(TrapDie, engine::Component)

 public:
  static constexpr float kDamage = 100000;

  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};
