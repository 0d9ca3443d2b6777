#pragma once
// What the simple enemies share without a common base: hurting a hero they touch, the
// hit-point rule of a hit, and facing the way they travel.

#include "core/enum.h"
#include "platform/core/event.h"
#include "platform/core/math.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace EnemyTouchHero {

// Unit vector from `from` to `to` times `speed`; zero when the two points coincide.
engine::Vec2 KnockBack(engine::Vec2 from, engine::Vec2 to, float speed);

// Hurts `other` with a single hit when it is the player, knocked away from the attacker at
// `knockBack` (0: none). False when `other` is not the player.
bool Hurt(engine::GameObject* other, engine::GameObject& attacker, float damage, float knockBack,
          Enum::SourceDamage source = Enum::SourceDamage::Enemy);

// A hit on an enemy with hit points: ignored outside play, for an amount of exactly 0 and once
// the enemy is gone; at 0 or below `_eventDie` fires and the enemy's object goes inactive,
// otherwise a single hit fires `_eventTakeDamage`. True when the hit killed.
bool LoseHp(float& _hp, float _damage, bool _isTimer, const engine::Event<>& _eventTakeDamage,
            const engine::Event<>& _eventDie, engine::GameObject& self);

// Death: `_eventDie`, then the object goes inactive.
void Die(const engine::Event<>& _eventDie, engine::GameObject& self);

// The art faces right: a sideways move flips it while moving left; a purely vertical or zero
// move keeps the facing.
void FaceTravelX(engine::SpriteRenderer* sprite, engine::Vec2 _directionNomal);

}  // namespace EnemyTouchHero
