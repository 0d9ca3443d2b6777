#pragma once
// The box the fire demon flies in: its flights are drawn and kept inside it.

#include "bosses/boss_fly_box.h"

class LimitFlyBossDemonFire final : public BossFlyBox {
  HT_COMPONENT(LimitFlyBossDemonFire, engine::Component)
};
