#include "items/hero_effect_items_base.h"

#include "platform/core/codec.h"

HT_DEFINE_ABSTRACT_COMPONENT(HeroEffectItemsBase)
HT_DEFINE_COMPONENT(HeroEffectItemsEnergy)
HT_DEFINE_COMPONENT(HeroEffectItemsShield)

void HeroEffectItemsBase::Describe(engine::TypeBuilder<HeroEffectItemsBase>& t) {
  t.Method("StartEffect", &HeroEffectItemsBase::StartEffect);
  t.Method("StopEffect", &HeroEffectItemsBase::StopEffect);
}

void HeroEffectItemsEnergy::Describe(engine::TypeBuilder<HeroEffectItemsEnergy>&) {}
void HeroEffectItemsShield::Describe(engine::TypeBuilder<HeroEffectItemsShield>&) {}

void HeroEffectItemsBase::StartEffect() { gameObject().SetActive(true); }

void HeroEffectItemsBase::StopEffect() { gameObject().SetActive(false); }
