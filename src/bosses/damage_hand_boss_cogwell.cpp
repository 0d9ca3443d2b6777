/*
 * Switches a hit box on and off around a strike and turns a hero's touch into damage. Awake has to
 * run first: it finds the box, saves its resting offset and turns it off. StartDamageHand and
 * EndDamageHand then open and close the strike.
 */
#include "bosses/damage_hand_boss_cogwell.h"

#include "bosses/script_boss_base.h"
#include "heroes/player_manager.h"
#include "platform/core/codec.h"
#include "platform/core/game_object.h"
#include "platform/physics/box_collider_2d.h"

HT_DEFINE_COMPONENT(DamageHandBossCogwell)

void DamageHandBossCogwell::Describe(engine::TypeBuilder<DamageHandBossCogwell>& t) {
  t.Field("_damageCollision", &DamageHandBossCogwell::_damageCollision)
      .Field("_eventCollision", &DamageHandBossCogwell::_eventCollision)
      .Field("_collider", &DamageHandBossCogwell::_collider)
      .Field("_localCollider", &DamageHandBossCogwell::_localCollider)
      .Method("EndDamageHand", &DamageHandBossCogwell::EndDamageHand);
}

void DamageHandBossCogwell::Awake() {
  if (auto* box = GetComponent<engine::BoxCollider2D>()) _collider = box->handle<engine::BoxCollider2D>();
  _localCollider = transform().localPosition();
  if (engine::BoxCollider2D* box = _collider.get()) box->SetEnabled(false);
}

void DamageHandBossCogwell::StartDamageHand(bool _isRight) {
  if (engine::BoxCollider2D* box = _collider.get()) box->SetEnabled(true);
  // The offset passed is the one saved in Awake, so a strike does not depend on where an earlier
  // one left the box.
  BossPlaceHitBox(transform(), _localCollider, _isRight);
}

void DamageHandBossCogwell::EndDamageHand() {
  if (engine::BoxCollider2D* box = _collider.get()) box->SetEnabled(false);
}

bool DamageHandBossCogwell::IsOn() const {
  const engine::BoxCollider2D* box = _collider.get();
  return box && box->enabled();
}

void DamageHandBossCogwell::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!PlayerManager::CheckObjectPlayer(&other.gameObject())) return;
  // Raised for each hero touch, before the damage is tried and whatever its result.
  _eventCollision.Invoke();
  BossHitHeroOnContact(&other.gameObject(), gameObject(), Enum::SourceDamage::Boss, kForceCollision, _damageCollision);
}
