/*
 * Adds the core component classes to the registry it is given, one call per class. The list is
 * kept by hand, so a new component needs its include and its own Add line here before level data
 * can name it.
 */
#include "core/register_core_types.h"

#include "core/check_point_activited.h"
#include "core/check_point_finish_game.h"
#include "core/game_contain.h"
#include "core/game_level_manager.h"
#include "core/game_manager.h"
#include "core/layer_manager.h"
#include "core/loading_scenes.h"
#include "core/localtion_revival_hero.h"
#include "core/math_game.h"
#include "core/scenes_loading_level.h"
#include "platform/core/type_info.h"

void RegisterGameCoreTypes(engine::TypeRegistry& types) {
  types.Add<LayerManager>();
  types.Add<MathGame>();
  types.Add<GameManager>();
  types.Add<GameLevelManager>();
  types.Add<GameContain>();
  types.Add<LoadingScenes>();
  types.Add<ScenesLoadingLevel>();
  types.Add<CheckPointActivited>();
  types.Add<CheckPointFinishGame>();
  types.Add<LocaltionRevivalHero>();
}
