#pragma once
// The base of the six power-up components on a hero: the four timed power-ups, the health
// channel and the bullet channel. What they give reaches the hero and its child displays only
// through designer-bound events that the hero templates fill.

#include "platform/core/component.h"

class EffectiveItemsBase : public engine::Component {
  HT_COMPONENT(EffectiveItemsBase, engine::Component)

 public:
  // Stops what runs, announcing the end.
  virtual void ResetEffectItems() {}
};
