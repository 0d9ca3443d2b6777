#pragma once
// A platform that crumbles once a hero leaves it from above (jumping or walking off, not on
// landing) and re-forms after a delay. Its clips show the crumbling and the re-forming; the
// re-forming clip ends by calling AniamtionEndFormend.

#include "core/game_interfaces.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace engine {
class Animator;
class Collider2D;
class SpriteRenderer;
}  // namespace engine

class PlatformFlash final : public engine::Component, public IResetObject {
  HT_COMPONENT(PlatformFlash, engine::Component)

 public:
  static constexpr float kTimeWaitFlash = 2;
  static constexpr const char* _paramestorStatus = "status";

  void ResetObject() override;
  void ShowCollider();
  void HideCollider();
  void ShowSprite();
  void HideSprite();
  void AnimationBrocken();
  void AnimationFormend();
  void AnimationIDle();
  void AniamtionEndFormend();

  bool isEffect() const { return _isEffect; }
  void SetTimeWaitFlash(float _time) { _timeWaitFlash = _time; }

  void Awake() override;
  void FixedUpdate() override;
  void OnCollisionExit2D(const engine::Collision2D& collision) override;

 private:
  void SetStatus(float _value);

  float _timeWaitFlash = kTimeWaitFlash;
  float _timeWaitFlashCurrent = 0;
  bool _isEffect = false;
  engine::Handle<engine::Collider2D> _collider;
  engine::Handle<engine::SpriteRenderer> _spriteRenderer;
  engine::Handle<engine::Animator> _animator;
};
