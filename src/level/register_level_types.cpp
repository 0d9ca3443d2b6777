/*
 * Adds eight level component types to the registry it is given, one call per type. A further type
 * needs both its header above and its own Add call.
 */
#include "level/register_level_types.h"

#include "level/box_break.h"
#include "level/box_move_push.h"
#include "level/object_move_path.h"
#include "level/platform_flash.h"
#include "level/platform_move.h"
#include "level/platform_move_collision.h"
#include "level/rotate_object.h"
#include "level/trap_die.h"
#include "platform/core/type_info.h"

void RegisterLevelTypes(engine::TypeRegistry& types) {
  types.Add<TrapDie>();
  types.Add<ObjectMovePath>();
  types.Add<PlatformMove>();
  types.Add<PlatformMoveCollision>();
  types.Add<PlatformFlash>();
  types.Add<BoxBreak>();
  types.Add<BoxMovePush>();
  types.Add<RotateObject>();
}
