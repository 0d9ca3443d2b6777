#include "heroes/register_hero_types.h"

#include "heroes/character_collision.h"
#include "heroes/character_controller.h"
#include "heroes/character_hero_blue.h"
#include "heroes/character_hero_green.h"
#include "heroes/character_hero_red.h"
#include "heroes/character_stype_base.h"
#include "heroes/player_manager.h"
#include "items/bullet_effect_hero.h"
#include "items/bullet_hero.h"
#include "items/pool_bullet_hero.h"
#include "level/trap_die.h"
#include "platform/core/type_info.h"
#include "services/back_ground_effect.h"
#include "services/camera_game_level.h"
#include "services/water_scrolling_effect.h"

void RegisterHeroTypes(engine::TypeRegistry& types) {
  // The probes live with the heroes; enemies, bosses and boxes use them too.
  types.Add<CharacterCollision>();
  types.Add<CharacterStypeBase>();
  types.Add<CharacterController>();
  types.Add<CharacterHeroBase>();
  types.Add<CharacterHeroRed>();
  types.Add<CharacterHeroBlue>();
  types.Add<CharacterHeroGreen>();
  types.Add<PlayerManager>();
  types.Add<BulletHeroBase>();
  types.Add<BulletHeroRed>();
  types.Add<BulletHeroBlue>();
  types.Add<BulletHeroGreen>();
  types.Add<BulletEffectHeroBase>();
  types.Add<BulletEffectHeroRed>();
  types.Add<BulletEffectHeroBlue>();
  types.Add<BulletEffectHeroGreen>();
  types.Add<PoolBulletHero>();
  types.Add<CameraGameLevel>();
  types.Add<BackGroundEffect>();
  types.Add<WaterScrollingEffect>();
  types.Add<TrapDie>();
}
