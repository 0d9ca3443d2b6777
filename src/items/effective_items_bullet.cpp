/*
 * Publishes the event and its trigger by name, so data can bind both ends.
 */
#include "items/effective_items_bullet.h"

#include "platform/core/codec.h"

HT_DEFINE_COMPONENT(EffectiveItemsBullet)

void EffectiveItemsBullet::Describe(engine::TypeBuilder<EffectiveItemsBullet>& t) {
  t.Field("_eventItemsBullet", &EffectiveItemsBullet::_eventItemsBullet);
  t.Method("ItemsBullet", &EffectiveItemsBullet::ItemsBullet);
}
