#pragma once
// A trigger zone that switches on a list of dormant level objects (enemies, traps, platforms)
// the first time the hero reaches it, shielded or not.

#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace engine {
class Collider2D;
}

class CheckPointActivited final : public engine::Component {
  HT_COMPONENT(CheckPointActivited, engine::Component)

 public:
  void Awake() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  // The contact step on its own, for whatever touched the zone.
  void TouchZone(engine::GameObject& other);

  std::vector<engine::Handle<engine::GameObject>>& listObjectActivited() { return _listObjectActivited; }

 private:
  void ActivateObjects();

  std::vector<engine::Handle<engine::GameObject>> _listObjectActivited;
  engine::Handle<engine::Collider2D> _collider;
};
