/*
 * Adds eight component types to the registry passed in, so data that names one of them can be
 * turned into a component only after this call; the registry is borrowed for the call and not
 * kept.
 */
#include "heroes/register_hero_types.h"

#include "heroes/character_collision.h"
#include "heroes/character_controller.h"
#include "heroes/character_hero_blue.h"
#include "heroes/character_hero_green.h"
#include "heroes/character_hero_red.h"
#include "heroes/character_stype_base.h"
#include "heroes/player_manager.h"
#include "platform/core/type_info.h"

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
}
