#include "items/register_item_types.h"

#include "items/bullet_effect_hero.h"
#include "items/bullet_hero.h"
#include "items/items_base.h"
#include "items/items_pickups.h"
#include "items/items_pillar_healing.h"
#include "items/items_star_game.h"
#include "items/pool_bullet_hero.h"
#include "items/trap_contain_items.h"
#include "platform/core/type_info.h"

void RegisterItemTypes(engine::TypeRegistry& types) {
  types.Add<BulletHeroBase>();
  types.Add<BulletHeroRed>();
  types.Add<BulletHeroBlue>();
  types.Add<BulletHeroGreen>();
  types.Add<BulletEffectHeroBase>();
  types.Add<BulletEffectHeroRed>();
  types.Add<BulletEffectHeroBlue>();
  types.Add<BulletEffectHeroGreen>();
  types.Add<PoolBulletHero>();
  types.Add<ItemsBase>();
  types.Add<ItemsGold>();
  types.Add<ItemsBullet>();
  types.Add<ItemsHp>();
  types.Add<ItemsEnergy>();
  types.Add<ItemsMagnet>();
  types.Add<ItemsShield>();
  types.Add<ItemsPower>();
  types.Add<ItemsLife>();
  types.Add<ItemsStarGame>();
  types.Add<ItemsPillarHealing>();
  types.Add<TrapContainItems>();
}
