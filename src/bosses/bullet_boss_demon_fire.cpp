/*
 * Ends a fireball's flight at ground or at a hero, and lets it carry on through anything else it
 * touches.
 */
#include "bosses/bullet_boss_demon_fire.h"

#include "bosses/script_boss_base.h"
#include "core/layer_manager.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider_2d.h"

HT_DEFINE_COMPONENT(BulletBossDemonFire)

void BulletBossDemonFire::Describe(engine::TypeBuilder<BulletBossDemonFire>& t) { DescribeBullet(t); }

void BulletBossDemonFire::OnTriggerEnter2D(engine::Collider2D& other) {
  // Two touches in one step: the fireball is already spent on the first.
  if (gameObject().destroyed()) return;
  engine::GameObject& hit = other.gameObject();
  if (hit.layer() == LayerManager::layerGround) {
    Spend();
    return;
  }
  // On false the fireball is left unspent and flies on. The push strength passed is 0.
  if (!BossHitHeroOnContact(&hit, gameObject(), Enum::SourceDamage::Enemy, 0, _damageBullet)) return;
  Spend();
}
