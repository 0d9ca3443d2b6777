/*
 * Switches a box collider on for a strike and off after it, passing whatever touches it meanwhile
 * to the shared contact helper. Start must run before the first StartAttack, because it records
 * the resting offset from which the box is placed on either side.
 */
#include "bosses/boss_ninja_attack_near.h"

#include "bosses/script_boss_base.h"
#include "platform/core/codec.h"
#include "platform/core/game_object.h"
#include "platform/physics/box_collider_2d.h"

HT_DEFINE_COMPONENT(BossNinjaAttackNear)

void BossNinjaAttackNear::Describe(engine::TypeBuilder<BossNinjaAttackNear>& t) {
  t.Field("_damageAttackNear", &BossNinjaAttackNear::_damageAttackNear)
      .Field("_collider", &BossNinjaAttackNear::_collider)
      .Field("_localEntry", &BossNinjaAttackNear::_localEntry)
      .Method("EndAttack", &BossNinjaAttackNear::EndAttack);
}

void BossNinjaAttackNear::Awake() {
  if (auto* box = GetComponent<engine::BoxCollider2D>()) _collider = box->handle<engine::BoxCollider2D>();
}

void BossNinjaAttackNear::Start() {
  _localEntry = transform().localPosition();
  if (engine::BoxCollider2D* box = _collider.get()) box->SetEnabled(false);
}

void BossNinjaAttackNear::StartAttack(bool _isRight) {
  if (engine::BoxCollider2D* box = _collider.get()) box->SetEnabled(true);
  // Placed from the stored offset, not the current position, so repeated strikes do not drift.
  BossPlaceHitBox(transform(), _localEntry, _isRight);
}

void BossNinjaAttackNear::EndAttack() {
  if (engine::BoxCollider2D* box = _collider.get()) box->SetEnabled(false);
}

bool BossNinjaAttackNear::IsOn() const {
  const engine::BoxCollider2D* box = _collider.get();
  // Without a box the strike counts as off.
  return box && box->enabled();
}

void BossNinjaAttackNear::OnTriggerEnter2D(engine::Collider2D& other) {
  BossHitHeroOnContact(&other.gameObject(), gameObject(), Enum::SourceDamage::Enemy, 0, _damageAttackNear);
}
