#pragma once
// The finish line: the hero crossing it, shielded or not, completes the level.

#include "platform/core/component.h"

namespace engine {
class Collider2D;
}

class CheckPointFinishGame final : public engine::Component {
  HT_COMPONENT(CheckPointFinishGame, engine::Component)

 public:
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void TouchZone(engine::GameObject& other);
};
