/*
 * Describes its fields through the shared DescribeBox, adding none itself.
 */
#include "bosses/limit_fly_boss_demon_fire.h"

HT_DEFINE_COMPONENT(LimitFlyBossDemonFire)

void LimitFlyBossDemonFire::Describe(engine::TypeBuilder<LimitFlyBossDemonFire>& t) { DescribeBox(t); }
