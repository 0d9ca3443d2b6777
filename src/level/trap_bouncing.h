#pragma once
// The bounce pad: a blue or green hero coming down onto it is thrown straight up at `_force`,
// and the pad plays its "ping" clip, which ends by calling EndAnimation.

#include "core/game_interfaces.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/handle.h"

namespace engine {
class Animator;
}

class TrapBouncing final : public engine::Component, public IForceVertical {
  HT_COMPONENT(TrapBouncing, engine::Component)

 public:
  static constexpr const char* kParamesterPing = "ping";

  void Awake() override;
  void ForceVertical(engine::GameObject* _obj, float _force) override;
  void EndAnimation();

 private:
  void SetPing(bool value);

  float _force = 0;
  engine::Event<> _eventPing;
  engine::Handle<engine::Animator> _animator;
};
