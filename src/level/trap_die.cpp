#include "level/trap_die.h"

#include "core/game_interfaces.h"
#include "heroes/player_manager.h"
#include "platform/core/codec.h"
#include "platform/physics/collision_2d.h"

HT_DEFINE_COMPONENT(TrapDie)

void TrapDie::Describe(engine::TypeBuilder<TrapDie>&) {}

void TrapDie::OnCollisionEnter2D(const engine::Collision2D& collision) {
  engine::GameObject* other = collision.gameObject;
  if (!PlayerManager::CheckObjectPlayer(other)) return;
  if (ITakeDamage* hero = other->GetComponent<ITakeDamage>()) {
    hero->TakeDamage(Enum::SourceDamage::SuperTrap, &gameObject(), engine::Vec2{0, 0}, kDamage, false);
  }
}
