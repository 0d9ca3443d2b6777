#pragma once
// Energy: the hero moves, jumps and shoots harder, and its bullets leave hit effects.
// Its clock advances on physics steps of play only.

#include "items/effective_items_timed.h"

class EffectiveItemsEnergy final : public EffectiveItemsTimed {
  HT_COMPONENT(EffectiveItemsEnergy, EffectiveItemsTimed)

 public:
  EffectiveItemsEnergy() : EffectiveItemsTimed(Kind::Energy, false) {}

  // Grants `_timeEffect` seconds more of running time.
  void ItemsEnergy(float _timeEffect) { Grant(_timeEffect); }
};
