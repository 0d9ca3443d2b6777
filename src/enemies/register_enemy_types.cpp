#include "enemies/register_enemy_types.h"

#include "enemies/enemy_fog.h"
#include "enemies/enemy_fog_damage.h"
#include "enemies/enemy_robot_bat.h"
#include "enemies/enemy_robot_laze.h"
#include "enemies/enemy_singer.h"
#include "platform/core/type_info.h"

void RegisterEnemyTypes(engine::TypeRegistry& types) {
  types.Add<EnemyFog>();
  types.Add<EnemyFogDamage>();
  types.Add<EnemyRobotBat>();
  types.Add<EnemyRobotBat_EyesLaze>();
  types.Add<EnemyRobotLaze>();
  types.Add<EnemyRobotLaze_Laze>();
  types.Add<EnemySinger>();
  types.Add<EnemySingerAttackVoice>();
}
