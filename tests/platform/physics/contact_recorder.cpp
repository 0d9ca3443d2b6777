/*
 * Turns each contact call into one log line and then runs the action, so the line is already
 * written when the action changes the world.
 */
#include "contact_recorder.h"

#include "platform/core/codec.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider_2d.h"

namespace physics_test {

HT_DEFINE_COMPONENT(ContactRecorder)

void ContactRecorder::Describe(engine::TypeBuilder<ContactRecorder>&) {}

void ContactRecorder::Hear(const std::string& what, engine::Collider2D& other) {
  if (log) log->push_back(gameObject().name() + " " + what + " " + other.gameObject().name());
  if (action) action(what, other);
}

void ContactRecorder::HearCollision(const std::string& what, const engine::Collision2D& c) {
  // Kept for tests to read after the call; stored first, so the action sees it too.
  lastCollision = c;
  if (log) log->push_back(gameObject().name() + " " + what + " " + c.gameObject->name());
  if (action) action(what, *c.collider);
}

}  // namespace physics_test
