#pragma once
// One fire ball of an emitter: flies straight along its emitter's axes for its lifetime,
// through ground and all, and burns the first hero it meets. Returns to the pool by
// deactivating itself.

#include "platform/core/component.h"
#include "platform/core/math.h"

class TrapFireFly final : public engine::Component {
  HT_COMPONENT(TrapFireFly, engine::Component)

 public:
  void FixedUpdate() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  void StartFly(engine::Vec2 _pointAppear, float _damage, engine::Vec2 _directionMove, float _speed, float _timeExist);

 private:
  float _timeExist = 0;
  float _damage = 0;
  float _speed = 0;
  engine::Vec2 _directionMove;
  float _timeExistCurrent = 0;
};
