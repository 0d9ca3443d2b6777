/*
 * Registers the bullet's saved fields and settles each touch: ground, a box or a hero hit spends
 * the bullet, and other touches leave it flying.
 */
#include "bosses/bullet_boss_ninja.h"

#include "bosses/script_boss_base.h"
#include "core/layer_manager.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider_2d.h"

HT_DEFINE_COMPONENT(BulletBossNinja)

// The ninja's levels save its lifetime before its event.
void BulletBossNinja::Describe(engine::TypeBuilder<BulletBossNinja>& t) {
  t.Field("_damageBullet", &BulletBossNinja::_damageBullet)
      .Field("_timeExist", &BulletBossNinja::_timeExist)
      .Field("_eventCollision", &BulletBossNinja::_eventCollision)
      .Field("_directionMove", &BulletBossNinja::_directionMove)
      .Field("_speedBullet", &BulletBossNinja::_speedBullet)
      .Field("_timeExistCurrent", &BulletBossNinja::_timeExistCurrent)
      .Method("Hide", &BulletBossNinja::Hide);
}

void BulletBossNinja::OnTriggerEnter2D(engine::Collider2D& other) {
  // Two touches in one step: the bullet is already spent on the first.
  if (gameObject().destroyed()) return;
  engine::GameObject& hit = other.gameObject();
  // The layers are tested first, so an object on either one stops the bullet without being tried
  // as a hero.
  if (hit.layer() == LayerManager::layerGround || hit.layer() == LayerManager::layerBox) {
    Spend();
    return;
  }
  // The push passed is 0, and on false the bullet stays unspent.
  if (!BossHitHeroOnContact(&hit, gameObject(), Enum::SourceDamage::Enemy, 0, _damageBullet)) return;
  Spend();
}
