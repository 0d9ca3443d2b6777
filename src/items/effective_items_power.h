#pragma once
// Power: the hero's damaging area hurts what is near.
// Its clock advances on physics steps of play only.

#include "items/effective_items_timed.h"

class EffectiveItemsPower final : public EffectiveItemsTimed {
  HT_COMPONENT(EffectiveItemsPower, EffectiveItemsTimed)

 public:
  EffectiveItemsPower() : EffectiveItemsTimed(Kind::Power, false) {}

  // Grants `_timeEffect` seconds more of running time.
  void ItemsPower(float _timeEffect) { Grant(_timeEffect); }
};
