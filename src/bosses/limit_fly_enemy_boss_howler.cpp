/*
 * Passes its type builder to DescribeBox, which describes the box.
 */
#include "bosses/limit_fly_enemy_boss_howler.h"

HT_DEFINE_COMPONENT(LimitFlyEnemyBossHowler)

void LimitFlyEnemyBossHowler::Describe(engine::TypeBuilder<LimitFlyEnemyBossHowler>& t) { DescribeBox(t); }
