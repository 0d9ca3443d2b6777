#pragma once
// A revival point: the touchable hero passing it moves the place where the next hero comes in
// after a death to the point's own position.

#include "platform/core/component.h"

namespace engine {
class Collider2D;
}

class LocaltionRevivalHero final : public engine::Component {
  HT_COMPONENT(LocaltionRevivalHero, engine::Component)

 public:
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void TouchZone(engine::GameObject& other);
};
