/*
 * Keeps a spawned hazard inert until its collider is armed, then ends it on its first contact with
 * the ground or the hero. Awake stores the collider and turns it off, AnimationEndAppear turns it
 * on, and OnTriggerEnter2D sorts the contact and finishes through Hide, which fires the event and
 * destroys the object.
 */
#include "bosses/enemy_boss_vespera.h"

#include "core/game_interfaces.h"
#include "core/layer_manager.h"
#include "heroes/player_manager.h"
#include "platform/core/codec.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/physics/collider_2d.h"

HT_DEFINE_COMPONENT(EnemyBossVespera)

void EnemyBossVespera::Describe(engine::TypeBuilder<EnemyBossVespera>& t) {
  t.Field("_damageCollision", &EnemyBossVespera::_damageCollision)
      .Field("_eventCollision", &EnemyBossVespera::_eventCollision)
      .Method("Hide", &EnemyBossVespera::Hide)
      .Method("AnimationEndAppear", &EnemyBossVespera::AnimationEndAppear);
}

void EnemyBossVespera::Awake() {
  if (auto* c = GetComponent<engine::Collider2D>()) {
    _collider = c->handle<engine::Collider2D>();
    c->SetEnabled(false);
  }
}

void EnemyBossVespera::AnimationEndAppear() {
  if (engine::Collider2D* c = _collider.get()) c->SetEnabled(true);
}

bool EnemyBossVespera::IsArmed() const {
  const engine::Collider2D* c = _collider.get();
  return c && c->enabled();
}

void EnemyBossVespera::OnTriggerEnter2D(engine::Collider2D& other) {
  // Spent already: a second touch in the same step does nothing.
  if (gameObject().destroyed()) return;
  engine::GameObject& hit = other.gameObject();
  if (hit.layer() == LayerManager::layerGround) {
    Hide();
    return;
  }
  // Anything that is neither ground nor hero is ignored, so the object lives on through such
  // contacts.
  if (!PlayerManager::CheckObjectPlayer(&hit)) return;
  ITakeDamage* hero = hit.GetComponent<ITakeDamage>();
  Hide();
  if (hero) hero->TakeDamage(Enum::SourceDamage::Enemy, &gameObject(), engine::Vec2{0, 0}, _damageCollision, false);
}

void EnemyBossVespera::Hide() {
  // Hide can also be called by name, so this guard keeps the event from firing twice.
  if (gameObject().destroyed()) return;
  _eventCollision.Invoke();
  world().Destroy(gameObject());
}
