#pragma once
// A box in the arena, around its own position, that the howler's flying minions keep to.

#include "bosses/boss_fly_box.h"

class LimitFlyEnemyBossHowler final : public BossFlyBox {
  HT_COMPONENT(LimitFlyEnemyBossHowler, engine::Component)
};
