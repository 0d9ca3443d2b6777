#include "services/register_service_types.h"

#include "platform/core/type_info.h"
#include "services/admob_manager.h"
#include "services/house_ad_overlay.h"
#include "services/sound_bg_2d.h"
#include "services/sound_game_manager.h"
#include "services/sound_sfx_2d.h"
#include "services/sound_sfx_3d.h"

void RegisterServiceTypes(engine::TypeRegistry& types) {
  types.Add<SoundGameManager>();
  types.Add<SoundBG2D>();
  types.Add<SoundSFX2D>();
  types.Add<SoundSFX3D>();
  types.Add<AdmobManager>();
  types.Add<HouseAdOverlay>();
}
