/*
 * Turns a trigger entry into damage, trying the hero first and then another ITakeDamage, and fires
 * the collision event only after a hit is dealt.
 */
#include "level/trap_water.h"

#include "core/game_interfaces.h"
#include "core/player_roster.h"
#include "level/trap_die.h"
#include "platform/core/codec.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider_2d.h"

HT_DEFINE_COMPONENT(TrapWater)

namespace {
constexpr engine::Vec2 kSplash{0, 4};
}

void TrapWater::Describe(engine::TypeBuilder<TrapWater>& t) {
  t.Field("_damage", &TrapWater::_damage);
  t.Field("_eventCollisiom", &TrapWater::_eventCollisiom);
}

void TrapWater::OnTriggerEnter2D(engine::Collider2D& other) {
  engine::GameObject& obj = other.gameObject();
  if (HurtHero(&obj, gameObject(), Enum::SourceDamage::SuperTrap, kSplash, _damage, false)) {
    _eventCollisiom.Invoke();
    return;
  }
  // An untouchable hero is spared, not taken for some other victim.
  if (obj.GetComponent<IPlayerHero>()) return;
  if (ITakeDamage* victim = obj.GetComponent<ITakeDamage>()) {
    // With `_damage` at 2 the victim gets 2 * 100 = 200. The hit comes before the event, so
    // listeners run after the victim's TakeDamage.
    victim->TakeDamage(Enum::SourceDamage::SuperTrap, &gameObject(), kSplash, _damage * kOtherDamageFactor, false);
    _eventCollisiom.Invoke();
  }
}
