#include "level/register_level_types.h"

#include "level/box_break.h"
#include "level/box_move_push.h"
#include "level/object_move_path.h"
#include "level/platform_flash.h"
#include "level/platform_move.h"
#include "level/platform_move_collision.h"
#include "level/pool_trap_fire_fly.h"
#include "level/rotate_object.h"
#include "level/trap_big_circle.h"
#include "level/trap_boom.h"
#include "level/trap_boom_timer.h"
#include "level/trap_bouncing.h"
#include "level/trap_capacitor.h"
#include "level/trap_die.h"
#include "level/trap_fire.h"
#include "level/trap_fire_fly.h"
#include "level/trap_giant_hand.h"
#include "level/trap_gusty.h"
#include "level/trap_laze.h"
#include "level/trap_laze_rotation.h"
#include "level/trap_road_rock.h"
#include "level/trap_saw.h"
#include "level/trap_water.h"
#include "platform/core/type_info.h"

void RegisterLevelTypes(engine::TypeRegistry& types) {
  types.Add<TrapDie>();
  types.Add<ObjectMovePath>();
  types.Add<TrapWater>();
  types.Add<TrapFire>();
  types.Add<TrapCapacitor>();
  types.Add<TrapSaw>();
  types.Add<TrapBigCircle>();
  types.Add<TrapBouncing>();
  types.Add<TrapGusty>();
  types.Add<TrapLaze>();
  types.Add<TrapLazeRotation>();
  types.Add<TrapGiantHand>();
  types.Add<PoolTrapFireFly>();
  types.Add<TrapFireFly>();
  types.Add<TrapBoom>();
  types.Add<TrapBoomTimer>();
  types.Add<TrapRoadRock>();
  types.Add<TrapSuperRock>();
  types.Add<PlatformMove>();
  types.Add<PlatformMoveCollision>();
  types.Add<PlatformFlash>();
  types.Add<BoxBreak>();
  types.Add<BoxMovePush>();
  types.Add<RotateObject>();
}
