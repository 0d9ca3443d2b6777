#pragma once
// The power-up displays among a hero's children: each shows by activating its own scene
// object and hides by deactivating it. The energy and shield visuals do nothing more.

#include "core/carried_power_up.h"
#include "platform/core/component.h"

class HeroEffectItemsBase : public engine::Component, public IHeroEffectDisplay {
  HT_COMPONENT(HeroEffectItemsBase, engine::Component)

 public:
  virtual void StartEffect();
  void StopEffect() override;
};

class HeroEffectItemsEnergy final : public HeroEffectItemsBase {
  HT_COMPONENT(HeroEffectItemsEnergy, HeroEffectItemsBase)
};

class HeroEffectItemsShield final : public HeroEffectItemsBase {
  HT_COMPONENT(HeroEffectItemsShield, HeroEffectItemsBase)
};
