// The four timed power-ups differ only in the names their fields go by.
#include "items/effective_items_energy.h"
#include "items/effective_items_magnet.h"
#include "items/effective_items_power.h"
#include "items/effective_items_shield.h"
#include "platform/core/codec.h"

HT_DEFINE_COMPONENT(EffectiveItemsEnergy)
HT_DEFINE_COMPONENT(EffectiveItemsMagnet)
HT_DEFINE_COMPONENT(EffectiveItemsShield)
HT_DEFINE_COMPONENT(EffectiveItemsPower)

void EffectiveItemsEnergy::Describe(engine::TypeBuilder<EffectiveItemsEnergy>& t) {
  using C = EffectiveItemsEnergy;
  // These members are protected in EffectiveItemsTimed, and a derived class may form pointers to
  // them only through its own name, hence C rather than the base.
  t.Field("_eventStartEnergy", &C::_eventStart);
  t.Field("_eventStayEnergy", &C::_eventStay);
  t.Field("_eventEndEnergy", &C::_eventEnd);
  t.Field("_isEffectEnergy", &C::_isEffect);
  // The granted total and the elapsed clock are stored apart; 10 here and 4 below mean 6 seconds
  // remain.
  t.Field("_timeEffectEnergy", &C::_timeEffect);
  t.Field("_timeEffectEnergyCurrent", &C::_timeEffectCurrent);
  // Grant is protected and not described, so this is the name through which an event can start the
  // power-up.
  t.Method("ItemsEnergy", &C::ItemsEnergy);
}

void EffectiveItemsMagnet::Describe(engine::TypeBuilder<EffectiveItemsMagnet>& t) {
  using C = EffectiveItemsMagnet;
  t.Field("_eventStartMagnet", &C::_eventStart);
  t.Field("_eventStayMagnet", &C::_eventStay);
  t.Field("_eventEndMagnet", &C::_eventEnd);
  t.Field("_isEffectMagnet", &C::_isEffect);
  t.Field("_timeEffectMagnet", &C::_timeEffect);
  // This clock can advance while those of the other three kinds stand still, because the magnet
  // also counts steps outside play.
  t.Field("_timeEffectMagnetCurrent", &C::_timeEffectCurrent);
  t.Method("ItemsMagnet", &C::ItemsMagnet);
}

void EffectiveItemsShield::Describe(engine::TypeBuilder<EffectiveItemsShield>& t) {
  using C = EffectiveItemsShield;
  t.Field("_eventStartShield", &C::_eventStart);
  t.Field("_eventStayShield", &C::_eventStay);
  t.Field("_eventEndShield", &C::_eventEnd);
  // If data loads this as true, the clock runs without a start event, since Grant alone raises
  // that one.
  t.Field("_isEffectShield", &C::_isEffect);
  t.Field("_timeEffectShield", &C::_timeEffect);
  t.Field("_timeEffectShieldCurrent", &C::_timeEffectCurrent);
  t.Method("ItemsShield", &C::ItemsShield);
}

// The base describes nothing, so a field left out of this list cannot be reached by data under any
// name.
void EffectiveItemsPower::Describe(engine::TypeBuilder<EffectiveItemsPower>& t) {
  using C = EffectiveItemsPower;
  t.Field("_eventStartPower", &C::_eventStart);
  t.Field("_eventStayPower", &C::_eventStay);
  t.Field("_eventEndPower", &C::_eventEnd);
  t.Field("_isEffectPower", &C::_isEffect);
  t.Field("_timeEffectPower", &C::_timeEffect);
  t.Field("_timeEffectPowerCurrent", &C::_timeEffectCurrent);
  t.Method("ItemsPower", &C::ItemsPower);
}
