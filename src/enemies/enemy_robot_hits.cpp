/*
 * Applies hits to and from enemies for components that keep the hit points, damage and events
 * themselves. TakeHit changes the caller's hit points by reference, Bump pushes and damages the
 * hero, and CastBeam damages a hero found by one ray and reports how far the ray reached.
 */
#include "enemies/enemy_robot_hits.h"

#include "core/game_playing.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/physics/physics_system.h"

namespace enemy_robot_hits {

void TakeHit(engine::GameObject& self, float& hp, float damage, bool isTimer, const engine::Event<>& hurt,
             const engine::Event<>& die) {
  if (!(damage > 0) || !IsGamePlaying() || !self.activeInHierarchy()) return;
  hp -= damage;
  if (hp <= 0) {
    // Listeners run while the object is still active; deactivating it afterwards makes later hits
    // return early.
    die.Invoke();
    self.SetActive(false);
  } else if (!isTimer) {
    hurt.Invoke();
  }
}

void Bump(engine::GameObject& attacker, engine::GameObject* hero, float damage) {
  if (!PlayerManager::CheckObjectPlayer(hero)) return;
  ITakeDamage* victim = hero->GetComponent<ITakeDamage>();
  if (!victim) return;
  engine::Vec2 away = hero->transform().position() - attacker.transform().position();
  // An offset of (3, 4) becomes (0.6, 0.8) and then (2.4, 3.2), while two bodies on the same spot
  // give no push, since there is no direction to take.
  engine::Vec2 velocity = away.SqrMagnitude() > 0 ? away.Normalized() * kKnockBack : engine::Vec2{0, 0};
  victim->TakeDamage(Enum::SourceDamage::Enemy, &attacker, velocity, damage, false);
}

float CastBeam(engine::GameObject& beam, engine::Vec2 direction, float length, const engine::ContactFilter2D& filter,
               engine::RaycastHit2D& nearest, int& count, float damage) {
  count = 0;
  engine::PhysicsSystem* physics = beam.world().GetSystem<engine::PhysicsSystem>();
  if (!physics) return length;
  engine::Vec2 origin = beam.transform().position();
  count = physics->Raycast(origin, direction, filter, std::span<engine::RaycastHit2D>(&nearest, 1), length);
  if (count == 0) return length;
  engine::GameObject* hit = nearest.gameObject();
  if (PlayerManager::CheckObjectPlayer(hit)) {
    if (ITakeDamage* victim = hit->GetComponent<ITakeDamage>()) {
      victim->TakeDamage(Enum::SourceDamage::Enemy, &beam, engine::Vec2{0, 0}, damage, false);
    }
  }
  return engine::Vec2::Distance(origin, nearest.point);
}

}  // namespace enemy_robot_hits
