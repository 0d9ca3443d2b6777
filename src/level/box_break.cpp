/*
 * Breaks the box when a player object pushes it and can restore it later. ForceHorizontal turns
 * the collider off, sets the animator flag and then fires _eventBreak; the object itself stays
 * active until HideObject is called. ResetObject undoes these steps and returns the box to the
 * position that Start recorded.
 */
#include "level/box_break.h"

#include "heroes/player_manager.h"
#include "platform/anim/animator.h"
#include "platform/core/codec.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/physics/collider_2d.h"

HT_DEFINE_COMPONENT(BoxBreak)

void BoxBreak::Describe(engine::TypeBuilder<BoxBreak>& t) {
  t.Field("_eventBreak", &BoxBreak::_eventBreak)
      .Field("_localEntry", &BoxBreak::_localEntry)
      .Field("_animator", &BoxBreak::_animator)
      .Field("_collider", &BoxBreak::_collider)
      .Method("ResetObject", &BoxBreak::ResetObject)
      .Method("HideObject", &BoxBreak::HideObject)
      .Method("ShowCollider", &BoxBreak::ShowCollider)
      .Method("HideCollider", &BoxBreak::HideCollider)
      .Method("AnimationBreak", &BoxBreak::AnimationBreak);
}

void BoxBreak::Awake() {
  if (auto* a = GetComponent<engine::Animator>()) _animator = a->handle<engine::Animator>();
  if (auto* c = GetComponent<engine::Collider2D>()) _collider = c->handle<engine::Collider2D>();
}

// Overwrites any _localEntry from level data, so ResetObject returns the box to where it stood
// when Start ran.
void BoxBreak::Start() { _localEntry = transform().position(); }

void BoxBreak::ForceHorizontal(engine::GameObject* _obj, float) {
  if (!PlayerManager::CheckObjectPlayer(_obj)) return;
  // The collider and the flag change before the event, so listeners see the box already broken.
  HideCollider();
  AnimationBreak(true);
  _eventBreak.Invoke();
}

void BoxBreak::HideObject() { gameObject().SetActive(false); }

void BoxBreak::ResetObject() {
  gameObject().SetActive(true);
  ShowCollider();
  transform().SetPosition(_localEntry);
  // Clears the same flag that the push set; otherwise the restored box would still be marked as
  // breaking in its animator.
  AnimationBreak(false);
}

void BoxBreak::ShowCollider() {
  if (engine::Collider2D* c = _collider.get()) c->SetEnabled(true);
}

void BoxBreak::HideCollider() {
  if (engine::Collider2D* c = _collider.get()) c->SetEnabled(false);
}

void BoxBreak::AnimationBreak(bool _isBreak) {
  if (engine::Animator* a = _animator.get()) a->SetBool(paramestorBreak, _isBreak);
}
