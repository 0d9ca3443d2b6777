#pragma once
// Writes every trigger and collision call it hears into a shared log, as
// "<holder> TriggerEnter <other>", and runs an optional action from inside the call.

#include <functional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/physics/collision_2d.h"

namespace physics_test {

class ContactRecorder final : public engine::Component {
  HT_COMPONENT(ContactRecorder, engine::Component)

 public:
  std::vector<std::string>* log = nullptr;
  std::function<void(const std::string& what, engine::Collider2D& other)> action;
  engine::Collision2D lastCollision;

  void OnTriggerEnter2D(engine::Collider2D& other) override { Hear("TriggerEnter", other); }
  void OnTriggerStay2D(engine::Collider2D& other) override { Hear("TriggerStay", other); }
  void OnTriggerExit2D(engine::Collider2D& other) override { Hear("TriggerExit", other); }
  void OnCollisionEnter2D(const engine::Collision2D& c) override { HearCollision("CollisionEnter", c); }
  void OnCollisionStay2D(const engine::Collision2D& c) override { HearCollision("CollisionStay", c); }
  void OnCollisionExit2D(const engine::Collision2D& c) override { HearCollision("CollisionExit", c); }

 private:
  void Hear(const std::string& what, engine::Collider2D& other);
  void HearCollision(const std::string& what, const engine::Collision2D& c);
};

}  // namespace physics_test
