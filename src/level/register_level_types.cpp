#include "level/register_level_types.h"

#include "level/object_move_path.h"
#include "level/trap_die.h"
#include "platform/core/type_info.h"

void RegisterLevelTypes(engine::TypeRegistry& types) {
  types.Add<TrapDie>();
  types.Add<ObjectMovePath>();
}
