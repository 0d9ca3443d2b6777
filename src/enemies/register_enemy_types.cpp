/*
 * Adds the enemy, bullet and helper component types to the registry it is given, one Add per type.
 */
#include "enemies/register_enemy_types.h"

#include "enemies/bullet_enemy_fly.h"
#include "enemies/bullet_enemy_lizard.h"
#include "enemies/enemy_bat_hug_boom.h"
#include "enemies/enemy_bird.h"
#include "enemies/enemy_bird_fly.h"
#include "enemies/enemy_bird_fly_attack_bullet.h"
#include "enemies/enemy_bird_fly_circle.h"
#include "enemies/enemy_fog.h"
#include "enemies/enemy_fog_damage.h"
#include "enemies/enemy_lizard.h"
#include "enemies/enemy_monkey_climbing_rope.h"
#include "enemies/enemy_move_land_no_attack.h"
#include "enemies/enemy_robot_bat.h"
#include "enemies/enemy_robot_laze.h"
#include "enemies/enemy_singer.h"
#include "platform/core/type_info.h"

// Components that share a header still have an entry each: EnemySinger and EnemySingerAttackVoice
// come from one header but are added separately, as are EnemyRobotLaze and its beam. A new
// component type needs its header included above and its own Add here.
void RegisterEnemyTypes(engine::TypeRegistry& types) {
  types.Add<EnemyMoveLandNoAttack>();
  types.Add<EnemyBirdFly>();
  types.Add<EnemyMonkeyClimbingRope>();
  types.Add<EnemyBird>();
  types.Add<EnemyBirdFlyCircle>();
  types.Add<EnemyLizard>();
  types.Add<BulletEnemyLizard>();
  types.Add<EnemyBirdFlyAttackBullet>();
  types.Add<BulletEnemyFly>();
  types.Add<EnemyBatHugBoom>();
  types.Add<EnemyFog>();
  types.Add<EnemyFogDamage>();
  types.Add<EnemyRobotBat>();
  types.Add<EnemyRobotBat_EyesLaze>();
  types.Add<EnemyRobotLaze>();
  types.Add<EnemyRobotLaze_Laze>();
  types.Add<EnemySinger>();
  types.Add<EnemySingerAttackVoice>();
}
