/*
 * Switches a box trigger on and off for a strike and passes damage to a hero inside it. Start
 * turns the box off and records its resting place; StartDamage and StopDamage then bracket each
 * strike, and HitHero acts only between them.
 */
#include "enemies/enemy_fog_damage.h"

#include "core/game_interfaces.h"
#include "core/game_playing.h"
#include "heroes/player_manager.h"
#include "platform/core/codec.h"
#include "platform/core/game_object.h"
#include "platform/physics/box_collider_2d.h"

HT_DEFINE_COMPONENT(EnemyFogDamage)

void EnemyFogDamage::Describe(engine::TypeBuilder<EnemyFogDamage>& t) {
  t.Field("_damage", &EnemyFogDamage::_damage).Range(0, 100000);
  t.Field("_boxCollider", &EnemyFogDamage::_boxCollider);
  t.Field("_localCollider", &EnemyFogDamage::_localCollider);
}

void EnemyFogDamage::Awake() {
  if (auto* box = GetComponent<engine::BoxCollider2D>()) _boxCollider = box->handle<engine::BoxCollider2D>();
}

void EnemyFogDamage::Start() {
  StopDamage();
  _localCollider = transform().localPosition();
}

void EnemyFogDamage::StartDamage(bool _isRight) {
  if (engine::BoxCollider2D* box = _boxCollider.get()) box->SetEnabled(true);
  // Mirrors about the parent: a resting place of (0.5, 0.1) becomes (-0.5, 0.1) to the left, with
  // the x scale at -1. Working from the recorded place keeps repeated strikes from flipping it
  // back.
  transform().SetLocalPosition({_isRight ? _localCollider.x : -_localCollider.x, _localCollider.y});
  transform().SetLocalScale({_isRight ? 1.0f : -1.0f, 1.0f});
}

void EnemyFogDamage::StopDamage() {
  if (engine::BoxCollider2D* box = _boxCollider.get()) box->SetEnabled(false);
}

bool EnemyFogDamage::isDamaging() const {
  const engine::BoxCollider2D* box = _boxCollider.get();
  return box && box->enabled();
}

void EnemyFogDamage::HitHero(engine::Collider2D& other) {
  if (!IsGamePlaying() || !isDamaging()) return;
  engine::GameObject& hero = other.gameObject();
  if (!PlayerManager::CheckObjectPlayer(&hero)) return;
  // Once hit the hero leaves the player layer for its blink, so this is one hit per blink.
  if (ITakeDamage* victim = hero.GetComponent<ITakeDamage>()) {
    // The zero vector means this hit carries no push, unlike touching the fog's body.
    victim->TakeDamage(Enum::SourceDamage::Enemy, &gameObject(), engine::Vec2{0, 0}, _damage, false);
  }
}
