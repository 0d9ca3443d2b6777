#include "enemies/register_enemy_types.h"

#include "platform/core/type_info.h"

void RegisterEnemyTypes(engine::TypeRegistry&) {}
