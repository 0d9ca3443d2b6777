#pragma once
// The flying shooter's bullet: flies straight through boxes, stops at ground or at a hero
// (a boss-strength hit) and is removed when it stops or outlives its time.

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/math.h"

class BulletEnemyFly final : public engine::Component {
  HT_COMPONENT(BulletEnemyFly, engine::Component)

 public:
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  void AddPropertyBullet(float _speed, engine::Vec2 _directionMove);
  void Hide();

 private:
  float _damageBullet = 0;
  engine::Event<> _eventCollision;
  float _timeExist = 0;
  engine::Vec2 _directionMove{};
  float _speedBullet = 0;
  float _timeExistCurrent = 0;
};
