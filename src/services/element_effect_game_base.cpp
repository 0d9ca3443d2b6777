/*
 * Runs one reusable effect from start to idle. StartEffect activates the object and resets its
 * clock, Update adds frame time and keeps it beside its parent, and EndEffect deactivates it. The
 * fields of the last run stay as they were until the next StartEffect overwrites them.
 */
#include "services/element_effect_game_base.h"

#include "platform/core/codec.h"
#include "platform/core/world.h"

HT_DEFINE_COMPONENT(ElementEffectGameBase)

void ElementEffectGameBase::Describe(engine::TypeBuilder<ElementEffectGameBase>& t) {
  t.Field("_timeEffectDefault", &ElementEffectGameBase::_timeEffectDefault)
      .Field("_timeEffectCurrent", &ElementEffectGameBase::_timeEffectCurrent)
      .Field("_tfParent", &ElementEffectGameBase::_tfParent)
      .Field("_isExistParent", &ElementEffectGameBase::_isExistParent)
      .Field("_isExitAtParentNull", &ElementEffectGameBase::_isExitAtParentNull)
      .Field("_localParent", &ElementEffectGameBase::_localParent)
      .Field("_timeExistCurrent", &ElementEffectGameBase::_timeExistCurrent)
      .Method("EndEffect", &ElementEffectGameBase::EndEffect);
}

void ElementEffectGameBase::StartEffect(engine::GameObject* _parent, engine::Vec2 _localAppear, float _timeExits,
                                        bool _isExitAtParentLoss) {
  gameObject().SetActive(true);
  transform().SetPosition3({_localAppear.x, _localAppear.y, 0});
  _tfParent = _parent ? _parent->handle() : engine::Handle<engine::GameObject>();
  _isExitAtParentNull = _isExitAtParentLoss;
  // Remembered apart from the handle, so that Update can tell a parent that was lost from one that
  // was never given.
  _isExistParent = _parent != nullptr;
  // Appearing at (5, 3) with the parent at (4, 1) stores (1, 2); when the parent reaches (6, 1),
  // FollowParent puts the effect at (7, 3).
  if (_parent) _localParent = _localAppear - _parent->transform().position();
  _timeEffectCurrent = _timeExits;
  _timeExistCurrent = 0;
}

void ElementEffectGameBase::StartEffect(engine::GameObject* _parent, engine::Vec2 _localAppear,
                                        bool _isExitAtParentLoss) {
  StartEffect(_parent, _localAppear, _timeEffectDefault, _isExitAtParentLoss);
}

void ElementEffectGameBase::EndEffect() {
  transform().SetLocalPosition3({0, 0, 0});
  gameObject().SetActive(false);
}

void ElementEffectGameBase::Update() {
  _timeExistCurrent += world().time().deltaTime;
  // True means FollowParent has already called EndEffect, so the lifetime test must not call it
  // again.
  if (_isExistParent && FollowParent()) return;
  if (_timeExistCurrent > _timeEffectCurrent) EndEffect();
}

bool ElementEffectGameBase::FollowParent() {
  const engine::GameObject* parent = _tfParent.get();
  if (parent && !parent->destroyed()) {
    const engine::Vec2 at = parent->transform().position() + _localParent;
    transform().SetPosition3({at.x, at.y, 0});
    return false;
  }
  // Without the exit flag the effect stays where the parent was last followed and runs out its
  // time.
  if (!_isExitAtParentNull) return false;
  EndEffect();
  return true;
}
