#pragma once
// What Vespera drops on the hero: harmless while it forms (its appear clip), then it hurts the
// hero it touches and bursts there or on the ground. Its template decides how it travels.

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/handle.h"

namespace engine {
class Collider2D;
}

class EnemyBossVespera final : public engine::Component {
  HT_COMPONENT(EnemyBossVespera, engine::Component)

 public:
  void Awake() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  void Hide();
  // Animation event at the end of the appear clip.
  void AnimationEndAppear();

  bool IsArmed() const;

 private:
  float _damageCollision = 0;
  engine::Event<> _eventCollision;
  engine::Handle<engine::Collider2D> _collider;
};
