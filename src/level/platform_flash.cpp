/*
 * Turns a hero's upward departure into a timed cycle of solid, gone and solid again.
 * OnCollisionExit2D starts the cycle by raising _isEffect, playing the break animation and
 * switching the collider off. FixedUpdate then counts the wait and brings sprite and collider
 * back. Awake must have filled the handles first, since the show, hide and animation helpers
 * quietly do nothing when a handle is empty.
 */
#include "level/platform_flash.h"

#include "core/game_playing.h"
#include "heroes/player_manager.h"
#include "platform/anim/animator.h"
#include "platform/core/codec.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/collision_2d.h"
#include "platform/render/sprite_renderer.h"

HT_DEFINE_COMPONENT(PlatformFlash)

void PlatformFlash::Describe(engine::TypeBuilder<PlatformFlash>& t) {
  // Each name is a string given apart from its member, so renaming a member does not change the
  // name it is registered under.
  t.Field("_timeWaitFlash", &PlatformFlash::_timeWaitFlash)
      .Field("_timeWaitFlashCurrent", &PlatformFlash::_timeWaitFlashCurrent)
      .Field("_isEffect", &PlatformFlash::_isEffect)
      .Field("_collider", &PlatformFlash::_collider)
      .Field("_spriteRenderer", &PlatformFlash::_spriteRenderer)
      .Field("_animator", &PlatformFlash::_animator)
      .Method("ResetObject", &PlatformFlash::ResetObject)
      .Method("ShowCollider", &PlatformFlash::ShowCollider)
      .Method("HideCollider", &PlatformFlash::HideCollider)
      .Method("ShowSprite", &PlatformFlash::ShowSprite)
      .Method("HideSprite", &PlatformFlash::HideSprite)
      .Method("AnimationBrocken", &PlatformFlash::AnimationBrocken)
      .Method("AnimationFormend", &PlatformFlash::AnimationFormend)
      .Method("AnimationIDle", &PlatformFlash::AnimationIDle)
      .Method("AniamtionEndFormend", &PlatformFlash::AniamtionEndFormend);
}

void PlatformFlash::Awake() {
  if (auto* c = GetComponent<engine::Collider2D>()) _collider = c->handle<engine::Collider2D>();
  if (auto* s = gameObject().GetComponentInChildren<engine::SpriteRenderer>(true)) {
    _spriteRenderer = s->handle<engine::SpriteRenderer>();
  }
  if (auto* a = GetComponent<engine::Animator>()) _animator = a->handle<engine::Animator>();
}

void PlatformFlash::OnCollisionExit2D(const engine::Collision2D& collision) {
  engine::GameObject* other = collision.gameObject;
  // The height test is strict and compares object positions, not contact points: with the platform
  // at y 3, an object at 3.5 passes and one at exactly 3 does not.
  if (!other || !(other->transform().position().y > transform().position().y)) return;
  if (!PlayerManager::CheckObjectPlayer(other)) return;
  _isEffect = true;
  AnimationBrocken();
  HideCollider();
}

void PlatformFlash::FixedUpdate() {
  if (!IsGamePlaying() || !_isEffect) return;
  _timeWaitFlashCurrent += world().time().deltaTime;
  // The wait has to be exceeded, not just reached. With a wait of 2 and steps of 0.5, the sum 2.0
  // still returns and the fifth step, at 2.5, restores the platform.
  if (!(_timeWaitFlash < _timeWaitFlashCurrent)) return;
  // Zeroed here so that the next departure waits the full time again.
  _timeWaitFlashCurrent = 0;
  AnimationFormend();
  ShowSprite();
  ShowCollider();
  _isEffect = false;
}

void PlatformFlash::AniamtionEndFormend() {
  ShowCollider();
  AnimationIDle();
}

void PlatformFlash::ResetObject() {
  ShowSprite();
  ShowCollider();
  _timeWaitFlashCurrent = 0;
  _isEffect = false;
}

void PlatformFlash::ShowCollider() {
  if (engine::Collider2D* c = _collider.get()) c->SetEnabled(true);
}

void PlatformFlash::HideCollider() {
  if (engine::Collider2D* c = _collider.get()) c->SetEnabled(false);
}

void PlatformFlash::ShowSprite() {
  if (engine::SpriteRenderer* s = _spriteRenderer.get()) s->SetEnabled(true);
}

void PlatformFlash::HideSprite() {
  if (engine::SpriteRenderer* s = _spriteRenderer.get()) s->SetEnabled(false);
}

void PlatformFlash::AnimationBrocken() { SetStatus(1); }
void PlatformFlash::AnimationFormend() { SetStatus(-1); }
void PlatformFlash::AnimationIDle() { SetStatus(0); }

// The one float selects the animation: 1 for breaking, -1 for re-forming and 0 for idle.
void PlatformFlash::SetStatus(float _value) {
  if (engine::Animator* a = _animator.get()) a->SetFloat(_paramestorStatus, _value);
}
