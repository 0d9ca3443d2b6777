/*
 * Keeps two effect objects visible for a set time, counted in physics steps during play. Starting
 * either one shows it through the base and sets its clock back to zero; FixedUpdate then adds up
 * time and can hide the object once the clock has passed the limit. The health effect also needs a
 * stop request, which may come before or after that moment.
 */
#include "items/hero_effect_items_flash.h"

#include "core/game_playing.h"
#include "platform/core/codec.h"
#include "platform/core/world.h"

HT_DEFINE_COMPONENT(HeroEffectItemsHp)
HT_DEFINE_COMPONENT(HeroEffectItemsLife)

void HeroEffectItemsHp::Describe(engine::TypeBuilder<HeroEffectItemsHp>& t) {
  t.Field("_timeEffect", &HeroEffectItemsHp::_timeEffect);
  t.Field("_timeEffectCurrent", &HeroEffectItemsHp::_timeEffectCurrent);
  t.Field("_isStopEffect", &HeroEffectItemsHp::_isStopEffect);
}

void HeroEffectItemsLife::Describe(engine::TypeBuilder<HeroEffectItemsLife>& t) {
  t.Field("_timeEffect", &HeroEffectItemsLife::_timeEffect);
  t.Field("_timeEffectCurrent", &HeroEffectItemsLife::_timeEffectCurrent);
}

// ---- health ------------------------------------------------------------------------------

void HeroEffectItemsHp::StartEffect() {
  HeroEffectItemsBase::StartEffect();
  _timeEffectCurrent = 0;
  // Forgets a stop request left from the previous showing; otherwise FixedUpdate would hide this
  // one at the limit without being asked.
  _isStopEffect = true;
}

// An early stop waits until the flash has been seen for its time.
void HeroEffectItemsHp::StopEffect() {
  if (_timeEffectCurrent > _timeEffect) {
    HeroEffectItemsBase::StopEffect();
  } else {
    // With a limit of 0.5, a stop at 0.2 s only clears the flag, and FixedUpdate hides the object
    // on the first step of play past 0.5.
    _isStopEffect = false;
  }
}

void HeroEffectItemsHp::FixedUpdate() {
  if (!IsGamePlaying()) return;
  _timeEffectCurrent += world().time().deltaTime;
  if (_timeEffectCurrent > _timeEffect && !_isStopEffect) HeroEffectItemsBase::StopEffect();
}

// ---- life --------------------------------------------------------------------------------

void HeroEffectItemsLife::StartEffect() {
  HeroEffectItemsBase::StartEffect();
  _timeEffectCurrent = 0;
}

void HeroEffectItemsLife::FixedUpdate() {
  if (!IsGamePlaying()) return;
  _timeEffectCurrent += world().time().deltaTime;
  if (_timeEffectCurrent > _timeEffect) StopEffect();
}
