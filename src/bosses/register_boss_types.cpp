/*
 * Adds the boss components to the type registry in one call, grouped by the fight they belong to.
 * The template calls name the classes themselves, so each added type needs its header included
 * above. A new boss component needs both an include and an Add line here.
 */
#include "bosses/register_boss_types.h"

#include "bosses/boss_cogwell.h"
#include "bosses/boss_demon_fire.h"
#include "bosses/boss_howler.h"
#include "bosses/boss_howler_attack_near.h"
#include "bosses/boss_ninja.h"
#include "bosses/boss_ninja_attack_near.h"
#include "bosses/boss_ninja_attack_voice.h"
#include "bosses/boss_shellgrub.h"
#include "bosses/boss_vespera.h"
#include "bosses/bullet_boss_cogwell.h"
#include "bosses/bullet_boss_demon_fire.h"
#include "bosses/bullet_boss_ninja.h"
#include "bosses/bullet_boss_vespera.h"
#include "bosses/check_point_map_boss.h"
#include "bosses/damage_hand_boss_cogwell.h"
#include "bosses/damge_up_move_under_ground_boss_shellgrub.h"
#include "bosses/enemy_boss_howler.h"
#include "bosses/enemy_boss_ninja.h"
#include "bosses/enemy_boss_vespera.h"
#include "bosses/enemy_fly_boss_howler.h"
#include "bosses/gui_map_boss.h"
#include "bosses/init_items_map_boss.h"
#include "bosses/limit_down_ground_boss_shellgrub.h"
#include "bosses/limit_fly_boss_demon_fire.h"
#include "bosses/limit_fly_boss_vespera.h"
#include "bosses/limit_fly_enemy_boss_howler.h"
#include "bosses/robot_boss_vespera.h"
#include "bosses/rocket_boss_cogwell.h"
#include "bosses/script_boss_base.h"
#include "platform/core/type_info.h"

void RegisterBossTypes(engine::TypeRegistry& types) {
  // Parts not tied to a single boss come first: the base script, checkpoint, health bar and item
  // drops.
  types.Add<ScriptBossBase>();
  types.Add<CheckPointMapBoss>();
  types.Add<GUIMapBoss>();
  types.Add<InitItemsMapBoss>();
  types.Add<BossNinja>();
  types.Add<BossNinjaAttackNear>();
  types.Add<BossNinjaAttackVoice>();
  types.Add<BulletBossNinja>();
  types.Add<EnemyBossNinja>();
  types.Add<BossHowler>();
  types.Add<BossHowlerAttackNear>();
  types.Add<EnemyBossHowler>();
  types.Add<EnemyFlyBossHowler>();
  // Registered along with the flying minion because the minion's _limitFly field refers to this
  // type.
  types.Add<LimitFlyEnemyBossHowler>();
  types.Add<BossVespera>();
  types.Add<BulletBossVespera>();
  types.Add<RobotBossVespera>();
  types.Add<EnemyBossVespera>();
  // This box and the other two fly boxes share BossFlyBox but are separate types, so each is added
  // by itself.
  types.Add<LimitFlyBossVespera>();
  types.Add<BossDemonFire>();
  types.Add<BulletBossDemonFire>();
  types.Add<LimitFlyBossDemonFire>();
  types.Add<BossCogwell>();
  types.Add<BulletBossCogwell>();
  types.Add<RocketBossCogwell>();
  types.Add<DamageHandBossCogwell>();
  types.Add<BossShellgrub>();
  types.Add<DamgeUpMoveUnderGroundBossShellgrub>();
  // Unlike the fly boxes, this one is a plain component holding two points.
  types.Add<LimitDownGroundBossShellgrub>();
}
