#pragma once
// A fire emitter: once switched on it puffs a fire ball from its puff point at a fixed rhythm
// in a fixed direction. The fire balls are its own children, kept in a small pool that grows
// only when every one is in flight and never shrinks.

#include <vector>

#include "core/game_interfaces.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/object_template.h"

class TrapFireFly;

class PoolTrapFireFly final : public engine::Component, public IResetObject, public IOnActivateObject {
  HT_COMPONENT(PoolTrapFireFly, engine::Component)

 public:
  static constexpr int kCopiesInAdvance = 5;
  // Activation sets the puff timer this high so the first puff comes on the next step.
  static constexpr float kTimePuffFireStart = 10;

  void Start() override;
  void FixedUpdate() override;

  void ActiObject() override;
  void ResetObject() override;
  void InstTrapFireFly(int _number);
  TrapFireFly* GetTrapFireFly();
  TrapFireFly* GetNewTrapFireFly();

  size_t countTrapFireFly() const { return _listTrapFireFly.size(); }
  const std::vector<engine::Handle<TrapFireFly>>& listTrapFireFly() const { return _listTrapFireFly; }

 private:
  float _anglePuffFire = 0;
  float _timePuffFire = 1;
  float _speedFire = 3;
  float _timeExistFire = 2;
  float _damageFire = 10;
  engine::ObjectTemplate _objTrapFireFly;
  engine::Handle<engine::GameObject> _tfPointPuff;
  bool _isActi = false;
  float _timePuffFireCurrent = kTimePuffFireStart;
  engine::Vec2 _directionPuff;
  std::vector<engine::Handle<TrapFireFly>> _listTrapFireFly;
  engine::Handle<TrapFireFly> _scriptIns;
};
