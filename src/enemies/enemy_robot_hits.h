#pragma once
// What the robots and the singer share about being hit and hitting: the hit-point rule, the
// bump of their bodies and the stomp's push back. Each keeps its own fields; these only act
// on them.

#include "core/game_interfaces.h"
#include "heroes/player_manager.h"
#include "platform/core/event.h"
#include "platform/core/game_object.h"
#include "platform/physics/contact_filter_2d.h"
#include "platform/physics/raycast_hit_2d.h"

namespace enemy_robot_hits {

// Knock-back of the bump and of the stomp, in units per second.
inline constexpr float kKnockBack = 4;

// A hit on `self` with `hp` hit points: ignored outside play, for amounts not above 0 and
// once the enemy is already down (two bullets in one step kill it once). At 0 or below it
// fires `die` and deactivates `self`; a single hit that leaves it standing fires `hurt`.
void TakeHit(engine::GameObject& self, float& hp, float damage, bool isTimer, const engine::Event<>& hurt,
             const engine::Event<>& die);

// `hero` (when it is the player) takes `damage` from `attacker`, pushed away from it.
void Bump(engine::GameObject& attacker, engine::GameObject* hero, float damage);

// One beam ray from `beam`'s position along `direction`, `length` long, through `filter`,
// keeping the nearest hit in `nearest` (`count` 0 or 1). Returns the length to draw: up to
// the hit, or the full length. A hero it rests on takes `damage` as a single hit.
float CastBeam(engine::GameObject& beam, engine::Vec2 direction, float length, const engine::ContactFilter2D& filter,
               engine::RaycastHit2D& nearest, int& count, float damage);

// A hero landing on `self`: `self` takes the hero's stomp as a single hit, then the hero is
// pushed away with no damage.
template <class Self>
void Stomped(Self& self, engine::GameObject* hero, float forceDamage) {
  if (!PlayerManager::CheckObjectPlayer(hero)) return;
  self.TakeDamage(Enum::SourceDamage::Player, hero, engine::Vec2{0, 0}, forceDamage, false);
  Bump(self.gameObject(), hero, 0);
}

}  // namespace enemy_robot_hits
