#include "level/register_level_types.h"

#include "level/object_move_path.h"
#include "level/trap_big_circle.h"
#include "level/trap_bouncing.h"
#include "level/trap_capacitor.h"
#include "level/trap_die.h"
#include "level/trap_fire.h"
#include "level/trap_gusty.h"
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
}
