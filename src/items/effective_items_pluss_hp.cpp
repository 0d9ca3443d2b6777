/*
 * Runs heals through a fixed set of slots. ItemsPlussHp turns the heal state on and gives the heal
 * to the first idle slot, FixedUpdate steps the running slots, and each sends its amount out
 * through the one shared event. Once no slot has run for long enough, the end event is raised. A
 * carried record is a copy of the slots and comes back through ItemsPlussHp, as if newly given.
 * The loops dereference the slot pointers unchecked, so none may be null.
 */
#include "items/effective_items_pluss_hp.h"

#include "core/game_playing.h"
#include "platform/core/codec.h"
#include "platform/core/world.h"

namespace engine {

// A heal slot is held by reference (a carried record may share it); level data and the dump
// see the slot's own fields.
template <>
struct Codec<std::shared_ptr<EffectiveItemsPlussHp::EffectItems>> {
  using Slot = EffectiveItemsPlussHp::EffectItems;
  static void Read(const Json& j, std::shared_ptr<Slot>& out, ReadContext& ctx) {
    // A new slot replaces the old one instead of being read into it, so a record that still shares
    // the old slot keeps its values.
    out = std::make_shared<Slot>();
    Codec<Slot>::Read(j, *out, ctx);
  }
  static Json Write(const std::shared_ptr<Slot>& v, const WriteContext& ctx) {
    return v ? Codec<Slot>::Write(*v, ctx) : Json();
  }
};

}  // namespace engine

HT_DEFINE_COMPONENT(EffectiveItemsPlussHp)

void EffectiveItemsPlussHp::Describe(engine::TypeBuilder<EffectiveItemsPlussHp>& t) {
  using C = EffectiveItemsPlussHp;
  t.Field("_eventPlussHp", &C::_eventPlussHp);
  t.Field("_eventStartPlussHp", &C::_eventStartPlussHp);
  t.Field("_eventStayPlussHp", &C::_eventStayPlussHp);
  t.Field("_eventEndPlussHp", &C::_eventEndPlussHp);
  t.Field("_index", &C::_index);
  t.Field("_listEffectItemsPlusHp", &C::_listEffectItemsPlusHp);
  t.Field("_isEffectPlussHp", &C::_isEffectPlussHp);
  t.Field("_isCheckListPlusHp", &C::_isCheckListPlusHp);
  t.Field("_numberCheckListPlusHp", &C::_numberCheckListPlusHp);
}

void EffectiveItemsPlussHp::EffectItems::DescribeRecord(engine::RecordBuilder<EffectItems>& b) {
  b.Field("_isEffect", &EffectItems::_isEffect);
  b.Field("_hpPluss", &EffectItems::_hpPluss);
  b.Field("_timeExist", &EffectItems::_timeExist);
  b.Field("_timeExistCurrent", &EffectItems::_timeExistCurrent);
}

// ---- one slot ----------------------------------------------------------------------------

void EffectiveItemsPlussHp::EffectItems::StartEffect(const engine::Event<float>& _eventPlusHp, float _hp,
                                                     float _time) {
  // An instant heal leaves the slot idle, ready for the next call.
  if (_time > 0) {
    _hpPluss = _hp;
    _timeExist = _time;
    _isEffect = true;
    _timeExistCurrent = 0;
  }
  _eventPlusHp.Invoke(_hp);
}

void EffectiveItemsPlussHp::EffectItems::UpdateEffectItems(const engine::Event<float>& _eventPlusHp,
                                                           float _deltaTime) {
  _timeExistCurrent += _deltaTime;
  // With a time of 0.05 and steps of 0.02 the slot ends on its third step; counting the heal at
  // the start, that makes four heals, so an amount of 2 gives 8.
  if (_timeExist < _timeExistCurrent) {
    _isEffect = false;
    _timeExistCurrent = 0;
  }
  _eventPlusHp.Invoke(_hpPluss);
}

void EffectiveItemsPlussHp::EffectItems::EndEffect() {
  _isEffect = false;
  _timeExistCurrent = 0;
}

// ---- the channel -------------------------------------------------------------------------

EffectiveItemsPlussHp::EffectiveItemsPlussHp() {
  // Filled up front, because the loops below rely on every slot existing.
  for (auto& s : _listEffectItemsPlusHp) s = std::make_shared<EffectItems>();
}

void EffectiveItemsPlussHp::ItemsPlussHp(float _hpPluss, float _timeEffect) {
  if (!_isEffectPlussHp) {
    _isEffectPlussHp = true;
    _eventStartPlussHp.Invoke();
  }
  // Each new heal restarts the count of idle steps, which keeps a state about to end switched on.
  _numberCheckListPlusHp = 0;
  for (_index = 0; _index < kCountSlot; ++_index) {
    EffectItems& s = *_listEffectItemsPlusHp[static_cast<size_t>(_index)];
    if (s._isEffect) continue;
    s.StartEffect(_eventPlussHp, _hpPluss, _timeEffect);
    return;
  }
}

void EffectiveItemsPlussHp::FixedUpdate() {
  if (!IsGamePlaying() || !_isEffectPlussHp) return;
  const float dt = world().time().deltaTime;
  _isCheckListPlusHp = false;
  for (_index = 0; _index < kCountSlot; ++_index) {
    EffectItems& s = *_listEffectItemsPlusHp[static_cast<size_t>(_index)];
    if (!s._isEffect) continue;
    // Noted before the update, so the last step of a slot still counts as running and the idle
    // count begins one step later.
    _isCheckListPlusHp = true;
    s.UpdateEffectItems(_eventPlussHp, dt);
  }
  _eventStayPlussHp.Invoke();
  if (_isCheckListPlusHp) return;
  ++_numberCheckListPlusHp;
  // After an instant heal the counts 1, 2 and 3 keep the state on and 4 ends it. The stay event is
  // raised in those idle steps too.
  if (_numberCheckListPlusHp > kStepsBeforeEnd) {
    _isEffectPlussHp = false;
    _eventEndPlussHp.Invoke();
  }
}

void EffectiveItemsPlussHp::SetData(const Data& _data) {
  if (!_data._isEffect) return;
  for (const std::shared_ptr<EffectItems>& s : _data._listEffect) {
    // A slot given 5 seconds with 2 elapsed resumes with 3, and heals once at this moment as well.
    // It takes the first idle slot here, not necessarily its old position.
    if (s && s->_isEffect) ItemsPlussHp(s->_hpPluss, s->_timeExist - s->_timeExistCurrent);
  }
}

void EffectiveItemsPlussHp::ResetEffectItems() {
  _numberCheckListPlusHp = 0;
  // Raised only if the state was on, so resetting an idle channel is silent. Listeners still see
  // the state as on here, unlike at the natural end.
  if (_isEffectPlussHp) _eventEndPlussHp.Invoke();
  _isEffectPlussHp = false;
  for (auto& s : _listEffectItemsPlusHp) s->EndEffect();
}

std::any EffectiveItemsPlussHp::GetCarriedData() const {
  Data copy{_isEffectPlussHp, {}};
  for (size_t i = 0; i < copy._listEffect.size(); ++i) {
    copy._listEffect[i] = std::make_shared<EffectItems>(*_listEffectItemsPlusHp[i]);
  }
  return copy;
}

void EffectiveItemsPlussHp::SetCarriedData(const std::any& _data) {
  if (const Data* d = std::any_cast<Data>(&_data)) SetData(*d);
}
