#pragma once
// A boss's shot: flies straight for its lifetime and is removed once spent. Each boss keeps its
// own registered class and decides what stops its shot and how it hurts.

#include "platform/core/codec.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/math.h"

class BossBullet : public engine::Component {
 public:
  void Update() override;

  void AddPropertyBullet(float _speed, engine::Vec2 _directionMove_);
  void Hide();

  engine::Vec2 directionMove() const { return _directionMove; }
  float speedBullet() const { return _speedBullet; }
  float timeExistCurrent() const { return _timeExistCurrent; }

 protected:
  // The fields in the order most shots save them.
  template <class T>
  static void DescribeBullet(engine::TypeBuilder<T>& t) {
    t.Field("_damageBullet", &BossBullet::_damageBullet)
        .Field("_eventCollision", &BossBullet::_eventCollision)
        .Field("_timeExist", &BossBullet::_timeExist)
        .Field("_directionMove", &BossBullet::_directionMove)
        .Field("_speedBullet", &BossBullet::_speedBullet)
        .Field("_timeExistCurrent", &BossBullet::_timeExistCurrent)
        .Method("Hide", &BossBullet::Hide);
  }

  // Removes the shot and tells who listens.
  void Spend();

  float _damageBullet = 0;
  engine::Event<> _eventCollision;
  float _timeExist = 0;
  engine::Vec2 _directionMove{};
  float _speedBullet = 0;
  float _timeExistCurrent = 0;
};
