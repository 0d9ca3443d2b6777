#include "level/register_level_types.h"

#include "level/pool_trap_fire_fly.h"
#include "level/trap_boom.h"
#include "level/trap_boom_timer.h"
#include "level/trap_die.h"
#include "level/trap_fire_fly.h"
#include "level/trap_giant_hand.h"
#include "level/trap_laze.h"
#include "level/trap_laze_rotation.h"
#include "level/trap_road_rock.h"
#include "platform/core/type_info.h"

void RegisterLevelTypes(engine::TypeRegistry& types) {
  types.Add<TrapDie>();
  types.Add<TrapLaze>();
  types.Add<TrapLazeRotation>();
  types.Add<TrapGiantHand>();
  types.Add<PoolTrapFireFly>();
  types.Add<TrapFireFly>();
  types.Add<TrapBoom>();
  types.Add<TrapBoomTimer>();
  types.Add<TrapRoadRock>();
  types.Add<TrapSuperRock>();
}
