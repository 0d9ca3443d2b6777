#pragma once
// A box that shatters when a hero walks into it: its collider goes at once, its breaking clip
// plays and ends by calling HideObject.

#include "core/game_interfaces.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace engine {
class Animator;
class Collider2D;
}  // namespace engine

class BoxBreak final : public engine::Component, public IResetObject, public IForceHorizontal {
  HT_COMPONENT(BoxBreak, engine::Component)

 public:
  static constexpr const char* paramestorBreak = "isBreak";

  void ForceHorizontal(engine::GameObject* _obj, float _force) override;
  void ResetObject() override;
  void HideObject();
  void ShowCollider();
  void HideCollider();
  void AnimationBreak(bool _isBreak);

  void Awake() override;
  void Start() override;

 private:
  engine::Event<> _eventBreak;
  engine::Vec2 _localEntry{};
  engine::Handle<engine::Animator> _animator;
  engine::Handle<engine::Collider2D> _collider;
};
