/*
 * Keeps a granted total beside an elapsed clock and reports through events. Grant opens or
 * lengthens a run, FixedUpdate advances and closes it, and ResetEffectItems cuts it short. A
 * carried state re-enters through Grant, so an idle component announces its start again.
 */
#include "items/effective_items_timed.h"

#include "core/game_playing.h"
#include "platform/core/codec.h"
#include "platform/core/world.h"

HT_DEFINE_ABSTRACT_COMPONENT(EffectiveItemsTimed)

// Each kind lists the fields under its own names.
void EffectiveItemsTimed::Describe(engine::TypeBuilder<EffectiveItemsTimed>&) {}

void EffectiveItemsTimed::Data::DescribeRecord(engine::RecordBuilder<Data>& b) {
  b.Field("_isEffect", &Data::_isEffect);
  b.Field("_timeEffect", &Data::_timeEffect);
}

void EffectiveItemsTimed::Grant(float _time) {
  if (_isEffect) {
    // The clock is left alone: 10 granted, 4 elapsed and 5 more leave 11.
    _timeEffect += _time;
    return;
  }
  _isEffect = true;
  _eventStart.Invoke();
  _timeEffect = _time;
  _timeEffectCurrent = 0;
}

void EffectiveItemsTimed::FixedUpdate() {
  if (!_isEffect) return;
  if (!_isClockAlways && !IsGamePlaying()) return;
  _timeEffectCurrent += world().time().deltaTime;
  _eventStay.Invoke();
  if (_timeEffect < _timeEffectCurrent) {
    // Cleared before the end event, so a listener that grants again opens a new run.
    _isEffect = false;
    _timeEffectCurrent = 0;
    _eventEnd.Invoke();
  }
}

void EffectiveItemsTimed::SetData(const Data& _data) {
  if (_data._isEffect) Grant(_data._timeEffect);
}

void EffectiveItemsTimed::SetCarriedData(const std::any& _data) {
  if (const Data* d = std::any_cast<Data>(&_data)) SetData(*d);
}

void EffectiveItemsTimed::ResetEffectItems() {
  _timeEffectCurrent = 0;
  if (_isEffect) _eventEnd.Invoke();
  _isEffect = false;
}
