/*
 * Walks an enemy along a path while its move flag is on, and hurts the hero its solid body
 * collides with. ActiObject raises the flag, StopMove and ResetObject lower it, and each physics
 * step tests it, along with the game status, before moving. The step moves the transform through
 * EnemyPathStep and hands the measured direction to MathAngleCurrent for the sprite. Damage, death
 * and contact go to the EnemyTouchHero helpers, which are given this object's own hit points and
 * events.
 */
#include "enemies/enemy_move_land_no_attack.h"

#include "core/game_playing.h"
#include "enemies/enemy_path_step.h"
#include "enemies/enemy_touch_hero.h"
#include "level/object_move_path.h"
#include "platform/core/codec.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/physics/collision_2d.h"
#include "platform/render/sprite_renderer.h"

HT_DEFINE_COMPONENT(EnemyMoveLandNoAttack)

void EnemyMoveLandNoAttack::Describe(engine::TypeBuilder<EnemyMoveLandNoAttack>& t) {
  t.Field("_hp", &EnemyMoveLandNoAttack::_hp);
  t.Field("_damage", &EnemyMoveLandNoAttack::_damage);
  t.Field("_eventTakeDamage", &EnemyMoveLandNoAttack::_eventTakeDamage);
  t.Field("_eventDie", &EnemyMoveLandNoAttack::_eventDie);
  t.Field("_pathMove", &EnemyMoveLandNoAttack::_pathMove);
  t.Field("_localEntry", &EnemyMoveLandNoAttack::_localEntry);
  t.Field("_isMove", &EnemyMoveLandNoAttack::_isMove);
  t.Field("_localLate", &EnemyMoveLandNoAttack::_localLate);
  t.Field("_localCurrent", &EnemyMoveLandNoAttack::_localCurrent);
  t.Field("_spriteRenderer", &EnemyMoveLandNoAttack::_spriteRenderer);
  t.Method("ActiObject", &EnemyMoveLandNoAttack::ActiObject);
  t.Method("StopMove", &EnemyMoveLandNoAttack::StopMove);
  t.Method("ResetObject", &EnemyMoveLandNoAttack::ResetObject);
  t.Method("Die", &EnemyMoveLandNoAttack::Die);
}

void EnemyMoveLandNoAttack::Awake() {
  if (auto* sprite = gameObject().GetComponentInChildren<engine::SpriteRenderer>(true)) {
    _spriteRenderer = sprite->handle<engine::SpriteRenderer>();
  }
}

// ResetObject puts the walker back at this point, so it has to be recorded before the first step
// moves the transform.
void EnemyMoveLandNoAttack::Start() { _localEntry = transform().position(); }

void EnemyMoveLandNoAttack::FixedUpdate() {
  if (!IsGamePlaying() || !_isMove) return;
  // Step fills _localLate and _localCurrent with the positions around the move and returns the
  // unit direction between them, so going from (2, 0) to (2.1, 0) gives (1, 0). Without a path the
  // two are equal and the direction is zero.
  MathAngleCurrent(EnemyPathStep::Step(_pathMove.get(), transform(), _localLate, _localCurrent));
}

void EnemyMoveLandNoAttack::MathAngleCurrent(engine::Vec2 _directionNomal) {
  EnemyTouchHero::FaceTravelX(_spriteRenderer.get(), _directionNomal);
}

void EnemyMoveLandNoAttack::ActiObject() { _isMove = true; }

void EnemyMoveLandNoAttack::StopMove() { _isMove = false; }

void EnemyMoveLandNoAttack::TakeDamage(Enum::SourceDamage, engine::GameObject*, engine::Vec2, float _damageTake,
                                       bool _isTimer) {
  EnemyTouchHero::LoseHp(_hp, _damageTake, _isTimer, _eventTakeDamage, _eventDie, gameObject());
}

void EnemyMoveLandNoAttack::ResetObject() {
  // Hit points and death stay as they are: only the walk starts over.
  EnemyPathStep::PlaceAtEntry(transform(), _localEntry);
  _isMove = false;
}

void EnemyMoveLandNoAttack::Die() { EnemyTouchHero::Die(_eventDie, gameObject()); }

void EnemyMoveLandNoAttack::OnCollisionEnter2D(const engine::Collision2D& collision) {
  // Not gated: a walker still waiting for its checkpoint hurts a hero who walks into it.
  EnemyTouchHero::Hurt(collision.gameObject, gameObject(), _damage, kKnockBack);
}
