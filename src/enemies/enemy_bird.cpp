/*
 * Gives a bird hit points and a touch that hurts, with both the damage and the death rules
 * delegated to EnemyTouchHero. Damage taken runs through LoseHp on _hp, while a successful strike
 * goes straight to Die.
 */
#include "enemies/enemy_bird.h"

#include "enemies/enemy_touch_hero.h"
#include "platform/core/codec.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider_2d.h"

HT_DEFINE_COMPONENT(EnemyBird)

void EnemyBird::Describe(engine::TypeBuilder<EnemyBird>& t) {
  t.Field("_hp", &EnemyBird::_hp);
  t.Field("_damage", &EnemyBird::_damage);
  t.Field("_eventTakeDamage", &EnemyBird::_eventTakeDamage);
  t.Field("_eventDie", &EnemyBird::_eventDie);
  t.Method("ResetObject", &EnemyBird::ResetObject);
  t.Method("Die", &EnemyBird::Die);
}

void EnemyBird::ResetObject() { gameObject().SetActive(true); }

void EnemyBird::TakeDamage(Enum::SourceDamage, engine::GameObject*, engine::Vec2, float _damageTake, bool _isTimer) {
  EnemyTouchHero::LoseHp(_hp, _damageTake, _isTimer, _eventTakeDamage, _eventDie, gameObject());
}

// Does not touch _hp, so death by striking a hero leaves the hit points as they were.
void EnemyBird::Die() { EnemyTouchHero::Die(_eventDie, gameObject()); }

void EnemyBird::OnTriggerEnter2D(engine::Collider2D& other) {
  // A kamikaze: the strike costs the bird its life.
  if (EnemyTouchHero::Hurt(&other.gameObject(), gameObject(), _damage, kKnockBack)) Die();
}
