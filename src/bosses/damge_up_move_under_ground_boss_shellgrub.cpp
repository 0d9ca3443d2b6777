/*
 * Opens a hit box for a burst and throws a hero who touches it upward. Awake finds the collider,
 * notes its resting offset and shuts it. StartDamage and EndDamage open and close it, and the
 * trigger handler deals the damage through the hero's ITakeDamage.
 */
#include "bosses/damge_up_move_under_ground_boss_shellgrub.h"

#include "bosses/script_boss_base.h"
#include "core/game_interfaces.h"
#include "heroes/player_manager.h"
#include "platform/core/codec.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/physics/collider_2d.h"

HT_DEFINE_COMPONENT(DamgeUpMoveUnderGroundBossShellgrub)

void DamgeUpMoveUnderGroundBossShellgrub::Describe(engine::TypeBuilder<DamgeUpMoveUnderGroundBossShellgrub>& t) {
  t.Field("_damage", &DamgeUpMoveUnderGroundBossShellgrub::_damage)
      .Field("_eventCollision", &DamgeUpMoveUnderGroundBossShellgrub::_eventCollision)
      .Field("_collider", &DamgeUpMoveUnderGroundBossShellgrub::_collider)
      .Field("_localCollider", &DamgeUpMoveUnderGroundBossShellgrub::_localCollider)
      .Method("EndDamage", &DamgeUpMoveUnderGroundBossShellgrub::EndDamage);
}

// Off until a burst, from creation: the boss is still hidden on its first frame.
void DamgeUpMoveUnderGroundBossShellgrub::Awake() {
  // Any kind of collider will do here. With none on this object, the saved reference stays in use.
  if (auto* c = GetComponent<engine::Collider2D>()) _collider = c->handle<engine::Collider2D>();
  _localCollider = transform().localPosition();
  if (engine::Collider2D* c = _collider.get()) c->SetEnabled(false);
}

void DamgeUpMoveUnderGroundBossShellgrub::StartDamage(bool _isRight) {
  if (engine::Collider2D* c = _collider.get()) c->SetEnabled(true);
  // Placing starts from the offset kept in Awake, so repeated bursts share the same base.
  BossPlaceHitBox(transform(), _localCollider, _isRight);
}

void DamgeUpMoveUnderGroundBossShellgrub::EndDamage() {
  if (engine::Collider2D* c = _collider.get()) c->SetEnabled(false);
}

bool DamgeUpMoveUnderGroundBossShellgrub::IsOn() const {
  const engine::Collider2D* c = _collider.get();
  return c && c->enabled();
}

void DamgeUpMoveUnderGroundBossShellgrub::OnTriggerEnter2D(engine::Collider2D& other) {
  engine::GameObject* hero = &other.gameObject();
  if (!PlayerManager::CheckObjectPlayer(hero)) return;
  if (ITakeDamage* target = hero->GetComponent<ITakeDamage>()) {
    // The velocity is (0, 4), with no sideways part whichever side the boss faces.
    target->TakeDamage(Enum::SourceDamage::Enemy, &gameObject(), engine::Vec2{0, kForceUp}, _damage, false);
  }
  // Raised for each hero touch, even when no ITakeDamage was found to take the damage.
  _eventCollision.Invoke();
}
