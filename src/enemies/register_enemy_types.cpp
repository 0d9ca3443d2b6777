#include "enemies/register_enemy_types.h"

#include "enemies/enemy_fog.h"
#include "enemies/enemy_fog_damage.h"
#include "platform/core/type_info.h"

void RegisterEnemyTypes(engine::TypeRegistry& types) {
  types.Add<EnemyFog>();
  types.Add<EnemyFogDamage>();
}
