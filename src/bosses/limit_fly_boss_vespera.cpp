/*
 * Leaves its field description to DescribeBox, with nothing of its own.
 */
#include "bosses/limit_fly_boss_vespera.h"

HT_DEFINE_COMPONENT(LimitFlyBossVespera)

void LimitFlyBossVespera::Describe(engine::TypeBuilder<LimitFlyBossVespera>& t) { DescribeBox(t); }
