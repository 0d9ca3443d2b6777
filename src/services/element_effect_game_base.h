#pragma once
// One copy of a named visual effect: shown at a point for a lifetime, optionally following an
// object, then idle again by deactivating itself (its pool finds it free from then on). The
// effect's clip may end it earlier by calling EndEffect. Effects count scaled frame time and
// ignore the game status, so pause and the shop freeze them. Made to be derived from by
// effects that do more than show themselves.

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

class ElementEffectGameBase : public engine::Component {
  HT_COMPONENT(ElementEffectGameBase, engine::Component)

 public:
  static constexpr float kTimeEffectDefault = 1;

  // Shows the effect at world point `_localAppear` for `_timeExits` seconds; with a parent it
  // keeps its offset from it and, if asked, ends when the parent is removed.
  virtual void StartEffect(engine::GameObject* _tfParent, engine::Vec2 _localAppear, float _timeExits,
                           bool _isExitAtParentNull);
  // As above, for the default lifetime.
  virtual void StartEffect(engine::GameObject* _tfParent, engine::Vec2 _localAppear, bool _isExitAtParentNull);
  // Back to idle: local (0, 0, 0) under the pool, inactive.
  virtual void EndEffect();

  void Update() override;

  float timeEffectDefault() const { return _timeEffectDefault; }
  void SetTimeEffectDefault(float time) { _timeEffectDefault = time; }
  float timeEffectCurrent() const { return _timeEffectCurrent; }
  float timeExistCurrent() const { return _timeExistCurrent; }
  bool isExistParent() const { return _isExistParent; }
  bool isExitAtParentNull() const { return _isExitAtParentNull; }
  engine::Vec2 localParent() const { return _localParent; }

 private:
  // Follows the parent while it exists; true when the effect ended for losing it.
  bool FollowParent();

  float _timeEffectDefault = kTimeEffectDefault;
  float _timeEffectCurrent = 0;
  engine::Handle<engine::GameObject> _tfParent;
  bool _isExistParent = false;
  bool _isExitAtParentNull = false;
  engine::Vec2 _localParent{0, 0};
  float _timeExistCurrent = 0;
};
