/*
 * Adds the bullet, item and effect types to the registry the caller passes in, and keeps no state
 * of its own.
 */
#include "items/register_item_types.h"

#include "items/bullet_effect_hero.h"
#include "items/bullet_hero.h"
#include "items/effective_items_bullet.h"
#include "items/effective_items_energy.h"
#include "items/effective_items_magnet.h"
#include "items/effective_items_pluss_hp.h"
#include "items/effective_items_power.h"
#include "items/effective_items_shield.h"
#include "items/hero_effect_items_flash.h"
#include "items/hero_effect_items_magnet.h"
#include "items/hero_effect_items_power.h"
#include "items/items_base.h"
#include "items/items_pickups.h"
#include "items/items_pillar_healing.h"
#include "items/items_star_game.h"
#include "items/pool_bullet_hero.h"
#include "items/trap_contain_items.h"
#include "platform/core/type_info.h"

// Types are named by their C++ class, so a new one needs both its header above and its own line
// here. PropertyBulletHero has no line because it is a plain record read through its Codec, not a
// component.
void RegisterItemTypes(engine::TypeRegistry& types) {
  // The groups that have a Base type start with it; put a new type inside its group.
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
  // The names level data can use on a trap, such as _itemsContain or ObjectBreak, are listed in
  // TrapContainItems::Describe.
  types.Add<TrapContainItems>();
  types.Add<EffectiveItemsBase>();
  types.Add<EffectiveItemsTimed>();
  types.Add<EffectiveItemsEnergy>();
  types.Add<EffectiveItemsMagnet>();
  types.Add<EffectiveItemsShield>();
  types.Add<EffectiveItemsPower>();
  types.Add<EffectiveItemsPlussHp>();
  types.Add<EffectiveItemsBullet>();
  types.Add<HeroEffectItemsBase>();
  types.Add<HeroEffectItemsEnergy>();
  types.Add<HeroEffectItemsShield>();
  types.Add<HeroEffectItemsHp>();
  types.Add<HeroEffectItemsLife>();
  types.Add<HeroEffectItemsMagnet>();
  types.Add<HeroEffectItemsPower>();
}
