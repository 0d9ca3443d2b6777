#include "bosses/limit_fly_boss_demon_fire.h"

#include "platform/core/codec.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"

HT_DEFINE_COMPONENT(LimitFlyBossDemonFire)

void LimitFlyBossDemonFire::Describe(engine::TypeBuilder<LimitFlyBossDemonFire>& t) {
  t.Field("_sizeBox", &LimitFlyBossDemonFire::_sizeBox).Field("_centerBox", &LimitFlyBossDemonFire::_centerBox);
}

float LimitFlyBossDemonFire::LocaltionLimitRight() const {
  return transform().position().x + _centerBox.x + _sizeBox.x * 0.5f;
}

float LimitFlyBossDemonFire::LocaltionLimitLeft() const {
  return transform().position().x + _centerBox.x - _sizeBox.x * 0.5f;
}

float LimitFlyBossDemonFire::LocaltionLimitUp() const {
  return transform().position().y + _centerBox.y + _sizeBox.y * 0.5f;
}

float LimitFlyBossDemonFire::LocaltionLimitDown() const {
  return transform().position().y + _centerBox.y - _sizeBox.y * 0.5f;
}
