/*
 * Shows or hides a power-up display by switching its object, and for displays with an area also
 * switches the collider and empties the list of what is inside.
 */
#include "items/hero_effect_items_base.h"

#include <algorithm>

#include "platform/core/codec.h"
#include "platform/physics/collider_2d.h"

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

void HeroEffectItemsBase::StartArea(engine::Collider2D* area, ObjectList& inside) {
  inside.clear();
  // The qualified name always runs this base version, so a derived StartEffect can call StartArea
  // without calling itself.
  HeroEffectItemsBase::StartEffect();
  if (area) area->SetEnabled(true);
}

void HeroEffectItemsBase::StopArea(engine::Collider2D* area) {
  HeroEffectItemsBase::StopEffect();
  if (area) area->SetEnabled(false);
}

void HeroEffectItemsBase::RemoveOne(ObjectList& list, const engine::GameObject& obj) {
  auto it = std::find_if(list.begin(), list.end(),
                         [&obj](const engine::Handle<engine::GameObject>& h) { return h.get() == &obj; });
  // Takes out one entry at most, so an object listed twice stays listed until a second call; an
  // absent one changes nothing.
  if (it != list.end()) list.erase(it);
}
