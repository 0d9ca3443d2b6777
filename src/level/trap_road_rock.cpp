/*
 * Implements two rocks that break when damage of an accepted kind reaches them while the game is
 * being played. Both follow one path: TakeDamage filters the source, then RockBreak turns the
 * collider off, raises the break flag on the animator and fires an event. HideObject, registered
 * for calls by name, clears the flag and deactivates the object, and ResetObject activates it
 * again. The rocks differ in the sources they accept and in when the event fires. Both use the two
 * helpers below, which do nothing when their handle is empty.
 */
#include "level/trap_road_rock.h"

#include "core/game_playing.h"
#include "platform/anim/animator.h"
#include "platform/core/codec.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider_2d.h"

HT_DEFINE_COMPONENT(TrapRoadRock)
HT_DEFINE_COMPONENT(TrapSuperRock)

namespace {

void SetBreak(const engine::Handle<engine::Animator>& animator, const std::string& param, bool value) {
  if (engine::Animator* a = animator.get()) a->SetBool(param, value);
}

void Disable(const engine::Handle<engine::Collider2D>& collider) {
  if (engine::Collider2D* c = collider.get()) c->SetEnabled(false);
}

}  // namespace

void TrapRoadRock::Describe(engine::TypeBuilder<TrapRoadRock>& t) {
  t.Field("_eventBreak", &TrapRoadRock::_eventBreak);
  t.Field("collider", &TrapRoadRock::collider);
  t.Field("_animator", &TrapRoadRock::_animator);
  t.Field("_paramestorBreak", &TrapRoadRock::_paramestorBreak);
  // Registered methods can be called by name, as a clip event does through InvokeByName, so these
  // strings must match the names used in data, spelling included.
  t.Method("ResetObject", &TrapRoadRock::ResetObject);
  t.Method("HideObject", &TrapRoadRock::HideObject);
  t.Method("HideColider", &TrapRoadRock::HideColider);
}

void TrapRoadRock::Awake() {
  // A collider or animator on the object itself replaces whatever the field held; without one, the
  // earlier handle stays.
  if (auto* own = GetComponent<engine::Collider2D>()) collider = own->handle<engine::Collider2D>();
  if (auto* animator = GetComponent<engine::Animator>()) _animator = animator->handle<engine::Animator>();
}

void TrapRoadRock::ResetObject() { gameObject().SetActive(true); }

void TrapRoadRock::TakeDamage(Enum::SourceDamage _sourceDamage, engine::GameObject*, engine::Vec2, float, bool) {
  if (!IsGamePlaying()) return;
  if (_sourceDamage == Enum::SourceDamage::TrapBoom || _sourceDamage == Enum::SourceDamage::BulletPlayer) RockBreak();
}

void TrapRoadRock::RockBreak() {
  // The collider goes first, so listeners of the event find it already off and the break flag
  // raised.
  HideColider();
  AnimationBreak(true);
  _eventBreak.Invoke();
}

void TrapRoadRock::AnimationBreak(bool _isValue) { SetBreak(_animator, _paramestorBreak, _isValue); }

void TrapRoadRock::HideObject() {
  AnimationBreak(false);
  gameObject().SetActive(false);
}

void TrapRoadRock::HideColider() { Disable(collider); }

void TrapSuperRock::Describe(engine::TypeBuilder<TrapSuperRock>& t) {
  t.Field("_eventBreakRock", &TrapSuperRock::_eventBreakRock);
  t.Field("collider", &TrapSuperRock::collider);
  t.Field("_animator", &TrapSuperRock::_animator);
  t.Field("_paramestorBreak", &TrapSuperRock::_paramestorBreak);
  t.Method("ResetObject", &TrapSuperRock::ResetObject);
  t.Method("HideObject", &TrapSuperRock::HideObject);
  t.Method("HideColider", &TrapSuperRock::HideColider);
}

void TrapSuperRock::Awake() {
  if (auto* own = GetComponent<engine::Collider2D>()) collider = own->handle<engine::Collider2D>();
  if (auto* animator = GetComponent<engine::Animator>()) _animator = animator->handle<engine::Animator>();
}

void TrapSuperRock::ResetObject() { gameObject().SetActive(true); }

void TrapSuperRock::TakeDamage(Enum::SourceDamage _sourceDamage, engine::GameObject*, engine::Vec2, float, bool) {
  if (IsGamePlaying() && _sourceDamage == Enum::SourceDamage::TrapBoom) RockBreak();
}

void TrapSuperRock::RockBreak() {
  // Here, unlike in the road rock, listeners run before the collider is off and the break flag is
  // set.
  _eventBreakRock.Invoke();
  HideColider();
  AnimationBreak(true);
}

void TrapSuperRock::AnimationBreak(bool _isValue) { SetBreak(_animator, _paramestorBreak, _isValue); }

void TrapSuperRock::HideObject() {
  AnimationBreak(false);
  gameObject().SetActive(false);
}

void TrapSuperRock::HideColider() { Disable(collider); }
