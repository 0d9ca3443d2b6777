#pragma once
// The inventor's bullet: flies straight for its lifetime, hurts the hero it touches and stops
// at ground; it passes through boxes and everything else. Made from a template, then removed.

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/math.h"

// A shot of the inventor (bullet or rocket) touching `other`: ground spends it, a hero spends it
// and is then hurt as by the boss, without knock-back; anything else lets it fly on.
void CogwellShotContact(engine::Component& shot, engine::Collider2D& other, const engine::Event<>& eventCollision,
                        float damage);

class BulletBossCogwell final : public engine::Component {
  HT_COMPONENT(BulletBossCogwell, engine::Component)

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
