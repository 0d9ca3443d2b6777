/*
 * Moves a climbing enemy along its path and turns its sprite to match. ActiObject sets _isMove,
 * after which each fixed step passes the direction from EnemyPathStep on to MathAngleCurrent.
 * ResetObject puts it back at the position saved in Start and stops it until it is activated
 * again. Damage, death and contact are handed to EnemyTouchHero.
 */
#include "enemies/enemy_monkey_climbing_rope.h"

#include "core/game_playing.h"
#include "enemies/enemy_path_step.h"
#include "enemies/enemy_touch_hero.h"
#include "level/object_move_path.h"
#include "platform/core/codec.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/sprite_renderer.h"

HT_DEFINE_COMPONENT(EnemyMonkeyClimbingRope)

void EnemyMonkeyClimbingRope::Describe(engine::TypeBuilder<EnemyMonkeyClimbingRope>& t) {
  t.Field("_localEntry", &EnemyMonkeyClimbingRope::_localEntry);
  t.Field("_isMove", &EnemyMonkeyClimbingRope::_isMove);
  t.Field("_pathMove", &EnemyMonkeyClimbingRope::_pathMove);
  t.Field("_hp", &EnemyMonkeyClimbingRope::_hp);
  t.Field("_damageCollision", &EnemyMonkeyClimbingRope::_damageCollision);
  t.Field("_eventTakeDamage", &EnemyMonkeyClimbingRope::_eventTakeDamage);
  t.Field("_eventDie", &EnemyMonkeyClimbingRope::_eventDie);
  t.Field("_localLate", &EnemyMonkeyClimbingRope::_localLate);
  t.Field("_localCurrent", &EnemyMonkeyClimbingRope::_localCurrent);
  t.Field("_spriteRenderer", &EnemyMonkeyClimbingRope::_spriteRenderer);
  t.Method("ActiObject", &EnemyMonkeyClimbingRope::ActiObject);
  t.Method("ResetObject", &EnemyMonkeyClimbingRope::ResetObject);
  t.Method("EnemyDie", &EnemyMonkeyClimbingRope::EnemyDie);
}

void EnemyMonkeyClimbingRope::Awake() {
  if (auto* sprite = gameObject().GetComponentInChildren<engine::SpriteRenderer>(true)) {
    _spriteRenderer = sprite->handle<engine::SpriteRenderer>();
  }
}

void EnemyMonkeyClimbingRope::Start() { _localEntry = transform().position(); }

void EnemyMonkeyClimbingRope::FixedUpdate() {
  // Only movement waits for activation; touching the monkey hurts the hero even while it is still.
  if (!IsGamePlaying() || !_isMove) return;
  MathAngleCurrent(EnemyPathStep::Step(_pathMove.get(), transform(), _localLate, _localCurrent));
}

void EnemyMonkeyClimbingRope::MathAngleCurrent(engine::Vec2 _directionNomal) {
  // The art climbs up; a sideways or zero step keeps the way it is drawn.
  engine::SpriteRenderer* sprite = _spriteRenderer.get();
  // A direction with y of -0.5 flips the sprite head down and 0.5 sets it upright. Skipping zero
  // keeps a pause on a downward climb from turning it up again.
  if (sprite && _directionNomal.y != 0) sprite->SetFlipY(_directionNomal.y < 0);
}

void EnemyMonkeyClimbingRope::ActiObject() { _isMove = true; }

void EnemyMonkeyClimbingRope::TakeDamage(Enum::SourceDamage, engine::GameObject*, engine::Vec2, float _damageTake,
                                         bool _isTimer) {
  EnemyTouchHero::LoseHp(_hp, _damageTake, _isTimer, _eventTakeDamage, _eventDie, gameObject());
}

void EnemyMonkeyClimbingRope::ResetObject() {
  EnemyPathStep::PlaceAtEntry(transform(), _localEntry);
  // Without this the next fixed step would carry it off along the path again.
  _isMove = false;
}

// Kills outright, whatever _hp is left, and raises the same _eventDie that TakeDamage hands to
// LoseHp.
void EnemyMonkeyClimbingRope::EnemyDie() { EnemyTouchHero::Die(_eventDie, gameObject()); }

void EnemyMonkeyClimbingRope::OnTriggerEnter2D(engine::Collider2D& other) {
  // This is a trigger, so the hero passes through the monkey; the final zero means the touch gives
  // no knock-back.
  EnemyTouchHero::Hurt(&other.gameObject(), gameObject(), _damageCollision, 0);
}
