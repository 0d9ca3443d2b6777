/*
 * Deals steady damage to the objects that the trigger callbacks have listed. Entry decides who can
 * be hurt; FixedUpdate then walks the list, drops entries whose object is gone or inactive, and
 * passes the others a fixed share of damage. StartEffect and StopEffect leave the collider to the
 * base's area helpers.
 */
#include "items/hero_effect_items_power.h"

#include "core/game_interfaces.h"
#include "core/game_playing.h"
#include "core/player_roster.h"
#include "platform/core/codec.h"
#include "platform/core/world.h"
#include "platform/physics/circle_collider_2d.h"

HT_DEFINE_COMPONENT(HeroEffectItemsPower)

void HeroEffectItemsPower::Describe(engine::TypeBuilder<HeroEffectItemsPower>& t) {
  t.Field("_damagePerSecond", &HeroEffectItemsPower::_damagePerSecond);
  t.Field("_collider", &HeroEffectItemsPower::_collider);
  t.Field("_listObjEffective", &HeroEffectItemsPower::_listObjEffective);
}

void HeroEffectItemsPower::Awake() { _listObjEffective.reserve(kReserveObjects); }

void HeroEffectItemsPower::StartEffect() { StartArea(_collider.get(), _listObjEffective); }

void HeroEffectItemsPower::StopEffect() { StopArea(_collider.get()); }

void HeroEffectItemsPower::OnTriggerEnter2D(engine::Collider2D& other) {
  engine::GameObject& obj = other.gameObject();
  // Heroes are kept out here, on entry, so the damage loop needs no such test of its own.
  if (!obj.GetComponent<ITakeDamage>() || IsPlayerObject(&obj)) return;
  _listObjEffective.push_back(obj.handle());
}

void HeroEffectItemsPower::OnTriggerExit2D(engine::Collider2D& other) {
  engine::GameObject& obj = other.gameObject();
  if (!obj.GetComponent<ITakeDamage>()) return;
  RemoveOne(_listObjEffective, obj);
}

void HeroEffectItemsPower::FixedUpdate() {
  if (!IsGamePlaying()) return;
  // Sixty steps are taken as one second, whatever the real step length: 30 per second gives 0.5 a
  // step.
  const float damage = _damagePerSecond / 60.0f;
  size_t i = 0;
  // The index moves on only past a kept entry. With [gone, A], erasing index 0 puts A there, and
  // advancing as well would leave A unhurt this step.
  while (i < _listObjEffective.size()) {
    engine::GameObject* obj = _listObjEffective[i].get();
    if (!obj || !obj->activeInHierarchy()) {
      // Gone or put away: it leaves the list, and the same place is looked at again.
      _listObjEffective.erase(_listObjEffective.begin() + static_cast<std::ptrdiff_t>(i));
      if (_listObjEffective.empty()) break;
      continue;
    }
    if (ITakeDamage* victim = obj->GetComponent<ITakeDamage>()) {
      victim->TakeDamage(Enum::SourceDamage::Player, &gameObject(), engine::Vec2{0, 0}, damage, false);
    }
    ++i;
  }
}
