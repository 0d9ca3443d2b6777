#pragma once
// The lizard's spit: flies straight, hurts a hero it meets, stops at ground and boxes and
// is removed when it stops or outlives its time.

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/math.h"

class BulletEnemyLizard final : public engine::Component {
  HT_COMPONENT(BulletEnemyLizard, engine::Component)

 public:
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  void AddPropertyBullet(float _speed, engine::Vec2 _directionMove);
  void Hide();

 private:
  float _damageBullet = 0;
  float _timeExist = 0;
  engine::Event<> _eventCollision;
  engine::Vec2 _directionMove{};
  float _speedBullet = 0;
  float _timeExistCurrent = 0;
};
