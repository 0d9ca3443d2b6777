#pragma once
// Magnet: the hero's pulling area draws nearby pickups in.
// Its clock runs down on every physics step, whatever the game status.

#include "items/effective_items_timed.h"

class EffectiveItemsMagnet final : public EffectiveItemsTimed {
  HT_COMPONENT(EffectiveItemsMagnet, EffectiveItemsTimed)

 public:
  EffectiveItemsMagnet() : EffectiveItemsTimed(Kind::Magnet, true) {}

  // Grants `_timeEffect` seconds more of running time.
  void ItemsMagnet(float _timeEffect) { Grant(_timeEffect); }
};
