#pragma once
// A bare mover kept for level data that names it: a speed and a move that does nothing.

#include "platform/core/component.h"

class CharacterController final : public engine::Component {
  HT_COMPONENT(CharacterController, engine::Component)

 public:
  void Move() {}

 private:
  float _speedMove = 0;
};
