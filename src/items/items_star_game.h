#pragma once
// A level star: the first hero to touch it during play takes it, on whichever of its two layers
// it is (a blinking hero counts), and the level counts one more star towards its result.

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/handle.h"

namespace engine {
class Collider2D;
}

class ItemsStarGame final : public engine::Component {
  HT_COMPONENT(ItemsStarGame, engine::Component)

 public:
  void Awake() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  engine::Event<> _eventCollision;
  engine::Handle<engine::Collider2D> _collider;
};
