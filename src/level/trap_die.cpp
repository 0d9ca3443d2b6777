/*
 * Deals a fixed, huge damage to a hero in contact, both when the contact starts and while it
 * lasts. Both callbacks go through HurtHero, which TrapCapacitor uses as well.
 */
#include "level/trap_die.h"

#include "core/game_interfaces.h"
#include "heroes/player_manager.h"
#include "platform/core/codec.h"
#include "platform/physics/collision_2d.h"

HT_DEFINE_COMPONENT(TrapDie)

void TrapDie::Describe(engine::TypeBuilder<TrapDie>&) {}

bool HurtHero(engine::GameObject* other, engine::GameObject& trap, Enum::SourceDamage source, engine::Vec2 velocity,
              float damage, bool isTimer) {
  if (!PlayerManager::CheckObjectPlayer(other)) return false;
  if (ITakeDamage* hero = other->GetComponent<ITakeDamage>()) hero->TakeDamage(source, &trap, velocity, damage, isTimer);
  // True even when the hero has no ITakeDamage component and so took nothing.
  return true;
}

void TrapDie::OnCollisionEnter2D(const engine::Collision2D& collision) {
  HurtHero(collision.gameObject, gameObject(), Enum::SourceDamage::SuperTrap, engine::Vec2{0, 0}, kDamage, false);
}

void TrapDie::OnCollisionStay2D(const engine::Collision2D& collision) {
  HurtHero(collision.gameObject, gameObject(), Enum::SourceDamage::SuperTrap, engine::Vec2{0, 0}, kDamage, false);
}
