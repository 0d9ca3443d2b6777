#pragma once
// The fire demon's fireball: flies straight for its lifetime and burns the hero it touches.
// Only ground stops it; it flies through boxes and everything else. Made from a template, then
// removed.

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/math.h"

class BulletBossDemonFire final : public engine::Component {
  HT_COMPONENT(BulletBossDemonFire, engine::Component)

 public:
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  void AddPropertyBullet(float _speed, engine::Vec2 _directionMove_);
  void Hide();

  engine::Vec2 directionMove() const { return _directionMove; }
  float speedBullet() const { return _speedBullet; }
  float timeExistCurrent() const { return _timeExistCurrent; }

 private:
  float _damageBullet = 0;
  engine::Event<> _eventCollision;
  float _timeExist = 0;
  engine::Vec2 _directionMove{};
  float _speedBullet = 0;
  float _timeExistCurrent = 0;
};
