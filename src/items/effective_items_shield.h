#pragma once
// Shield: the hero cannot be touched.
// Its clock advances on physics steps of play only.

#include "items/effective_items_timed.h"

class EffectiveItemsShield final : public EffectiveItemsTimed {
  HT_COMPONENT(EffectiveItemsShield, EffectiveItemsTimed)

 public:
  EffectiveItemsShield() : EffectiveItemsTimed(Kind::Shield, false) {}

  // Grants `_timeEffect` seconds more of running time.
  void ItemsShield(float _timeEffect) { Grant(_timeEffect); }
};
