#pragma once
// The inventor's rocket: flies along its own heading, turning toward the point where the hero
// stood at launch at a set rate until it passes close by, then straight on; it hurts the hero
// it touches, stops at ground and is removed when its lifetime ends.

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/math.h"

class RocketBossCogwell final : public engine::Component {
  HT_COMPONENT(RocketBossCogwell, engine::Component)

 public:
  // Squared distance to the target at which the rocket stops turning.
  static constexpr float kDistanceStopRotation = 0.1f;

  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  void AddPropertyRocket(float _speed, engine::Vec2 _localTarget_);
  void Hide();

  engine::Vec2 localTarget() const { return _localTarget; }
  float speedMove() const { return _speedMove; }
  float timeExistCurrent() const { return _timeExistCurrent; }
  bool isMoveRotaion() const { return _isMoveRotaion; }

 private:
  float _damageBullet = 0;
  engine::Event<> _eventCollision;
  float _timeExist = 0;
  float _speedRotation = 0;
  engine::Vec2 _localTarget{};
  float _speedMove = 0;
  float _timeExistCurrent = 0;
  bool _isMoveRotaion = false;
  float _lockRotaion = 0;
};
