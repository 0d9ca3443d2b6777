#include "bosses/limit_fly_enemy_boss_howler.h"

#include "platform/core/codec.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"

HT_DEFINE_COMPONENT(LimitFlyEnemyBossHowler)

void LimitFlyEnemyBossHowler::Describe(engine::TypeBuilder<LimitFlyEnemyBossHowler>& t) {
  t.Field("_sizeBox", &LimitFlyEnemyBossHowler::_sizeBox).Field("_centerBox", &LimitFlyEnemyBossHowler::_centerBox);
}

float LimitFlyEnemyBossHowler::LocaltionLimitRight() const {
  return transform().position().x + _centerBox.x + _sizeBox.x * 0.5f;
}

float LimitFlyEnemyBossHowler::LocaltionLimitLeft() const {
  return transform().position().x + _centerBox.x - _sizeBox.x * 0.5f;
}

float LimitFlyEnemyBossHowler::LocaltionLimitUp() const {
  return transform().position().y + _centerBox.y + _sizeBox.y * 0.5f;
}

float LimitFlyEnemyBossHowler::LocaltionLimitDown() const {
  return transform().position().y + _centerBox.y - _sizeBox.y * 0.5f;
}
