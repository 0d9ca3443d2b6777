#include "items/register_item_types.h"

#include "items/bullet_effect_hero.h"
#include "items/bullet_hero.h"
#include "items/items_base.h"
#include "items/pool_bullet_hero.h"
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
}
