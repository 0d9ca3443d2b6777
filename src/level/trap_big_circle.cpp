/*
 * Drives a spinning hazard in two independent parts: the wheel turns on every step in play, while
 * the path advances only after ActiObject has set _isActi. Contacts go straight to HurtHero,
 * whatever the state of that flag.
 */
#include "level/trap_big_circle.h"

#include "core/game_playing.h"
#include "level/object_move_path.h"
#include "level/trap_die.h"
#include "platform/core/codec.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/physics/collision_2d.h"

HT_DEFINE_COMPONENT(TrapBigCircle)

void TrapBigCircle::Describe(engine::TypeBuilder<TrapBigCircle>& t) {
  t.Field("_damageCollision", &TrapBigCircle::_damageCollision);
  t.Field("_speedRotation", &TrapBigCircle::_speedRotation);
  t.Field("tfRotaion", &TrapBigCircle::tfRotaion);
  t.Field("_isActi", &TrapBigCircle::_isActi);
  t.Field("_objectMovePath", &TrapBigCircle::_objectMovePath);
  t.Method("ActiObject", &TrapBigCircle::ActiObject);
  t.Method("EndMovePath", &TrapBigCircle::EndMovePath);
}

void TrapBigCircle::Awake() {
  if (auto* path = GetComponent<ObjectMovePath>()) _objectMovePath = path->handle<ObjectMovePath>();
}

// Only sets the flag that FixedUpdate reads, so calling it again changes nothing.
void TrapBigCircle::ActiObject() { _isActi = true; }

void TrapBigCircle::EndMovePath() { gameObject().SetActive(false); }

void TrapBigCircle::FixedUpdate() {
  if (!IsGamePlaying()) return;
  const float dt = world().time().deltaTime;
  if (_isActi) {
    if (ObjectMovePath* path = _objectMovePath.get()) path->Movement();
  }
  // Kept outside the _isActi test so the wheel also spins before activation. At 90 degrees per
  // second, a 0.02 second step turns it 1.8 degrees.
  if (engine::GameObject* wheel = tfRotaion.get()) wheel->transform().Rotate(_speedRotation * dt);
}

void TrapBigCircle::OnCollisionEnter2D(const engine::Collision2D& collision) {
  // The damage source is this object, and the velocity passed is zero.
  HurtHero(collision.gameObject, gameObject(), Enum::SourceDamage::Trap, engine::Vec2{0, 0}, _damageCollision, false);
}
