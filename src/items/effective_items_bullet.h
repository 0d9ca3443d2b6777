#pragma once
// The bullet channel: passes a bullet count on to whatever the level data binds (the roster's
// shared bullet stock).

#include "items/effective_items_base.h"
#include "platform/core/event.h"

class EffectiveItemsBullet final : public EffectiveItemsBase {
  HT_COMPONENT(EffectiveItemsBullet, EffectiveItemsBase)

 public:
  void ItemsBullet(int _bullet) { _eventItemsBullet.Invoke(_bullet); }

 private:
  engine::Event<int> _eventItemsBullet;
};
