/*
 * Adds each component class of the sound, advertising, camera and effect services to the type
 * registry it is given, and keeps no state of its own.
 */
#include "services/register_service_types.h"

#include "platform/core/type_info.h"
#include "services/admob_manager.h"
#include "services/back_ground_effect.h"
#include "services/camera_game_level.h"
#include "services/effect_game_2d.h"
#include "services/element_effect_game_base.h"
#include "services/house_ad_overlay.h"
#include "services/pool_effect_game_system.h"
#include "services/sound_bg_2d.h"
#include "services/sound_game_manager.h"
#include "services/sound_sfx_2d.h"
#include "services/sound_sfx_3d.h"
#include "services/water_scrolling_effect.h"

// A class is added here by its type alone, so a new service component needs its own line as well
// as its include above.
void RegisterServiceTypes(engine::TypeRegistry& types) {
  types.Add<SoundGameManager>();
  types.Add<SoundBG2D>();
  types.Add<SoundSFX2D>();
  types.Add<SoundSFX3D>();
  types.Add<AdmobManager>();
  types.Add<HouseAdOverlay>();
  types.Add<CameraGameLevel>();
  types.Add<BackGroundEffect>();
  types.Add<WaterScrollingEffect>();
  types.Add<ElementEffectGameBase>();
  types.Add<PoolEffectGameSystem>();
  types.Add<EffectGame2D>();
}
