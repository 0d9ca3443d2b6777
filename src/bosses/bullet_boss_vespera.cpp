#include "bosses/bullet_boss_vespera.h"

#include "core/game_interfaces.h"
#include "core/layer_manager.h"
#include "heroes/player_manager.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider_2d.h"

HT_DEFINE_COMPONENT(BulletBossVespera)

void BulletBossVespera::Describe(engine::TypeBuilder<BulletBossVespera>& t) { DescribeBullet(t); }

void BulletBossVespera::OnTriggerEnter2D(engine::Collider2D& other) {
  // Two touches in one step: the sting is already spent on the first.
  if (gameObject().destroyed()) return;
  engine::GameObject& hit = other.gameObject();
  if (hit.layer() == LayerManager::layerGround) {
    Spend();
    return;
  }
  if (!PlayerManager::CheckObjectPlayer(&hit)) return;
  ITakeDamage* hero = hit.GetComponent<ITakeDamage>();
  // The sting is spent before the hero is hurt.
  Spend();
  if (hero) hero->TakeDamage(Enum::SourceDamage::Enemy, &gameObject(), engine::Vec2{0, 0}, _damageBullet, false);
}
