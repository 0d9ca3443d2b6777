#pragma once
// Spins its object about z every frame, whatever the game status (a time scale of 0 stops it).
// The rate is the square of its parameter in degrees per second, always counter-clockwise.

#include "platform/core/component.h"

class RotateObject final : public engine::Component {
  HT_COMPONENT(RotateObject, engine::Component)

 public:
  static constexpr float kSpeedRotaion = 10;

  void SetSpeedRotaion(float _speed) { _speedRotaion = _speed; }
  void Update() override;

 private:
  float _speedRotaion = kSpeedRotaion;
};
