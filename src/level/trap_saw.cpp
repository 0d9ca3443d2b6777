/*
 * Moves a saw along its path on fixed steps and hurts a hero who touches it. ActiObject just
 * raises a flag; FixedUpdate reads it and does the moving.
 */
#include "level/trap_saw.h"

#include "core/game_playing.h"
#include "level/object_move_path.h"
#include "level/trap_die.h"
#include "platform/core/codec.h"
#include "platform/physics/collider_2d.h"

HT_DEFINE_COMPONENT(TrapSaw)

void TrapSaw::Describe(engine::TypeBuilder<TrapSaw>& t) {
  t.Field("_damage", &TrapSaw::_damage);
  t.Field("_movePath", &TrapSaw::_movePath);
  t.Field("_isActi", &TrapSaw::_isActi);
  t.Method("ActiObject", &TrapSaw::ActiObject);
}

// Nothing in this class lowers the flag again, and level data can set it from the start.
void TrapSaw::ActiObject() { _isActi = true; }

void TrapSaw::FixedUpdate() {
  if (!IsGamePlaying() || !_isActi) return;
  if (ObjectMovePath* path = _movePath.get()) path->Movement();
}

void TrapSaw::OnTriggerEnter2D(engine::Collider2D& other) {
  HurtHero(&other.gameObject(), gameObject(), Enum::SourceDamage::Trap, engine::Vec2{0, 0}, _damage, false);
}
