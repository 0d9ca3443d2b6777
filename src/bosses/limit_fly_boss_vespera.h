#pragma once
// The box Vespera flies in: its free flights and its summons are drawn inside it.

#include "bosses/boss_fly_box.h"

class LimitFlyBossVespera final : public BossFlyBox {
  HT_COMPONENT(LimitFlyBossVespera, engine::Component)
};
