#include "bosses/register_boss_types.h"

#include "platform/core/type_info.h"

void RegisterBossTypes(engine::TypeRegistry&) {}
