/*
 * Switches a strike's hit box on and off and hands whatever enters it to the shared boss hit;
 * Start comes before the first StartAttack because it records the place the box is set from.
 */
#include "bosses/boss_howler_attack_near.h"

#include "bosses/script_boss_base.h"
#include "platform/core/codec.h"
#include "platform/core/game_object.h"
#include "platform/physics/box_collider_2d.h"

HT_DEFINE_COMPONENT(BossHowlerAttackNear)

void BossHowlerAttackNear::Describe(engine::TypeBuilder<BossHowlerAttackNear>& t) {
  t.Field("_damageAttackNear", &BossHowlerAttackNear::_damageAttackNear)
      .Field("_collider", &BossHowlerAttackNear::_collider)
      .Field("_localEntry", &BossHowlerAttackNear::_localEntry)
      .Method("EndAttack", &BossHowlerAttackNear::EndAttack);
}

void BossHowlerAttackNear::Awake() {
  if (auto* box = GetComponent<engine::BoxCollider2D>()) _collider = box->handle<engine::BoxCollider2D>();
}

void BossHowlerAttackNear::Start() {
  // Taken before any strike moves the box and kept unchanged, so left and right strikes don't add
  // up.
  _localEntry = transform().localPosition();
  if (engine::BoxCollider2D* box = _collider.get()) box->SetEnabled(false);
}

void BossHowlerAttackNear::StartAttack(bool _isRight) {
  if (engine::BoxCollider2D* box = _collider.get()) box->SetEnabled(true);
  BossPlaceHitBox(transform(), _localEntry, _isRight);
}

void BossHowlerAttackNear::EndAttack() {
  if (engine::BoxCollider2D* box = _collider.get()) box->SetEnabled(false);
}

bool BossHowlerAttackNear::IsOn() const {
  // A box that is missing counts as off.
  const engine::BoxCollider2D* box = _collider.get();
  return box && box->enabled();
}

void BossHowlerAttackNear::OnTriggerEnter2D(engine::Collider2D& other) {
  // The knock-back force is fixed; the damage stays 0 unless the field is set.
  BossHitHeroOnContact(&other.gameObject(), gameObject(), Enum::SourceDamage::Boss, kForceAttackNear,
                       _damageAttackNear);
}
