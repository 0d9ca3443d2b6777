/*
 * Moves a flyer along its path while _isMove is set, and turns its sprite to match the travel.
 * ActiObject and StopMove only switch that flag, which the physics step reads. Contact and damage
 * go through EnemyTouchHero and work whether or not the bird is moving. Start must record the
 * entry position before a reset can put the bird back there.
 */
#include "enemies/enemy_bird_fly.h"

#include "core/game_playing.h"
#include "enemies/enemy_path_step.h"
#include "enemies/enemy_touch_hero.h"
#include "level/object_move_path.h"
#include "platform/core/codec.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/sprite_renderer.h"

HT_DEFINE_COMPONENT(EnemyBirdFly)

void EnemyBirdFly::Describe(engine::TypeBuilder<EnemyBirdFly>& t) {
  t.Field("_hp", &EnemyBirdFly::_hp);
  t.Field("_damage", &EnemyBirdFly::_damage);
  t.Field("_eventTakeDamage", &EnemyBirdFly::_eventTakeDamage);
  t.Field("_eventDie", &EnemyBirdFly::_eventDie);
  t.Field("_pathMove", &EnemyBirdFly::_pathMove);
  t.Field("_localEntry", &EnemyBirdFly::_localEntry);
  t.Field("_isMove", &EnemyBirdFly::_isMove);
  t.Field("_localLate", &EnemyBirdFly::_localLate);
  t.Field("_localCurrent", &EnemyBirdFly::_localCurrent);
  t.Field("_spriteRenderer", &EnemyBirdFly::_spriteRenderer);
  t.Method("ActiObject", &EnemyBirdFly::ActiObject);
  t.Method("StopMove", &EnemyBirdFly::StopMove);
  t.Method("ResetObject", &EnemyBirdFly::ResetObject);
  t.Method("Die", &EnemyBirdFly::Die);
}

void EnemyBirdFly::Awake() {
  // A sprite found here replaces the serialized handle; if none is found, the serialized one
  // stays.
  if (auto* sprite = gameObject().GetComponentInChildren<engine::SpriteRenderer>(true)) {
    _spriteRenderer = sprite->handle<engine::SpriteRenderer>();
  }
}

void EnemyBirdFly::Start() { _localEntry = transform().position(); }

void EnemyBirdFly::FixedUpdate() {
  if (!IsGamePlaying() || !_isMove) return;
  // The path step moves the transform and yields the travel direction, which then decides the way
  // the sprite faces.
  MathAngleCurrent(EnemyPathStep::Step(_pathMove.get(), transform(), _localLate, _localCurrent));
}

void EnemyBirdFly::MathAngleCurrent(engine::Vec2 _directionNomal) {
  EnemyTouchHero::FaceTravelX(_spriteRenderer.get(), _directionNomal);
}

void EnemyBirdFly::ActiObject() { _isMove = true; }

void EnemyBirdFly::StopMove() { _isMove = false; }

void EnemyBirdFly::TakeDamage(Enum::SourceDamage, engine::GameObject*, engine::Vec2, float _damageTake, bool _isTimer) {
  // Source, attacker and velocity are ignored, so a hit costs hit points but does not push the
  // bird off its path.
  EnemyTouchHero::LoseHp(_hp, _damageTake, _isTimer, _eventTakeDamage, _eventDie, gameObject());
}

void EnemyBirdFly::ResetObject() {
  // Hit points and death stay as they are: only the walk starts over.
  EnemyPathStep::PlaceAtEntry(transform(), _localEntry);
  // After a reset the bird waits at its entry until ActiObject is called again.
  _isMove = false;
}

void EnemyBirdFly::Die() { EnemyTouchHero::Die(_eventDie, gameObject()); }

void EnemyBirdFly::OnTriggerEnter2D(engine::Collider2D& other) {
  // Not gated: a flyer still waiting for its checkpoint hurts a hero who flies into it.
  EnemyTouchHero::Hurt(&other.gameObject(), gameObject(), _damage, kKnockBack);
}
