#pragma once
// A box a hero pushes sideways. It passes the push on to the pushable boxes just in front of it
// before it moves, and stops at walls; falling is left to its body.

#include "core/game_interfaces.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

class CharacterCollision;

class BoxMovePush final : public engine::Component, public IResetObject, public IMovementHorizontal {
  HT_COMPONENT(BoxMovePush, engine::Component)

 public:
  void MovementForward(engine::GameObject* _obj, engine::Vec2 _movement) override;
  void ResetObject() override;

  void Awake() override;
  void Start() override;

 private:
  engine::Handle<CharacterCollision> _characterCollision;
  engine::Vec2 _nextMovemet{};
  engine::Vec2 _localEntry{};
};
