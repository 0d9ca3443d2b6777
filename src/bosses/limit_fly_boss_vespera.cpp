#include "bosses/limit_fly_boss_vespera.h"

#include "platform/core/codec.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"

HT_DEFINE_COMPONENT(LimitFlyBossVespera)

void LimitFlyBossVespera::Describe(engine::TypeBuilder<LimitFlyBossVespera>& t) {
  t.Field("_sizeBox", &LimitFlyBossVespera::_sizeBox).Field("_centerBox", &LimitFlyBossVespera::_centerBox);
}

float LimitFlyBossVespera::LocaltionLimitRight() const {
  return transform().position().x + _centerBox.x + _sizeBox.x * 0.5f;
}

float LimitFlyBossVespera::LocaltionLimitLeft() const {
  return transform().position().x + _centerBox.x - _sizeBox.x * 0.5f;
}

float LimitFlyBossVespera::LocaltionLimitUp() const {
  return transform().position().y + _centerBox.y + _sizeBox.y * 0.5f;
}

float LimitFlyBossVespera::LocaltionLimitDown() const {
  return transform().position().y + _centerBox.y - _sizeBox.y * 0.5f;
}
