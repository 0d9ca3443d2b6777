#pragma once
// The kill zone: a hero whose collider runs into it dies, whatever its hit points.

#include "core/enum.h"
#include "platform/core/component.h"
#include "platform/core/math.h"

class TrapDie final : public engine::Component {
  HT_COMPONENT(TrapDie, engine::Component)

 public:
  static constexpr float kDamage = 100000;

  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  // A hero that lands here while untouchable turns into a hero while still touching: that is
  // when its collision with a hero begins. A dead hero is untouchable, so this hits once.
  void OnCollisionStay2D(const engine::Collision2D& collision) override;
};

// The contact traps' hit: `other` takes the damage if it is a hero (on the player layer, so an
// untouchable one is spared). True when it was a hero.
bool HurtHero(engine::GameObject* other, engine::GameObject& trap, Enum::SourceDamage source, engine::Vec2 velocity,
              float damage, bool isTimer);
