/*
 * Burns down a fuse once activated and sets off one blast, which a suitable hit can also trigger
 * early. ActiObject lights the fuse, FixedUpdate adds up step time while the game is playing, and
 * both that timer and TakeDamage end in BoomExplosion. There the running flag is dropped, the
 * exploded flag latched, the animation switched and the work handed to TrapBoomBlast. ResetObject
 * clears the fuse but leaves the exploded flag alone, so a spent bomb stays spent.
 */
#include "level/trap_boom_timer.h"

#include "core/game_playing.h"
#include "platform/anim/animator.h"
#include "platform/core/codec.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/physics/collider_2d.h"

HT_DEFINE_COMPONENT(TrapBoomTimer)

void TrapBoomTimer::Describe(engine::TypeBuilder<TrapBoomTimer>& t) {
  t.Field("_timeWaitExplosion", &TrapBoomTimer::_timeWaitExplosion);
  t.Field("_damage", &TrapBoomTimer::_damage).Range(0, 1000000);
  t.Field("_rangeDamage", &TrapBoomTimer::_rangeDamage).Range(0, 1000);
  t.Field("_eventExplossion", &TrapBoomTimer::_eventExplossion);
  t.Field("_timeWaitExplosionCurrent", &TrapBoomTimer::_timeWaitExplosionCurrent);
  t.Field("_isStartTime", &TrapBoomTimer::_isStartTime);
  t.Field("_isExplosion", &TrapBoomTimer::_isExplosion);
  t.Field("collider", &TrapBoomTimer::collider);
  t.Field("_animator", &TrapBoomTimer::_animator);
  t.Field("_paramestorExplosion", &TrapBoomTimer::_paramestorExplosion);
  t.Field("_paramestorWaitExplosion", &TrapBoomTimer::_paramestorWaitExplosion);
  t.Method("ResetObject", &TrapBoomTimer::ResetObject);
  t.Method("ActiObject", &TrapBoomTimer::ActiObject);
  t.Method("BoomExplosion", &TrapBoomTimer::BoomExplosion);
  t.Method("HideObject", &TrapBoomTimer::HideObject);
  t.Method("HideColider", &TrapBoomTimer::HideColider);
}

void TrapBoomTimer::Awake() {
  if (auto* own = GetComponent<engine::Collider2D>()) collider = own->handle<engine::Collider2D>();
  if (auto* animator = GetComponent<engine::Animator>()) _animator = animator->handle<engine::Animator>();
}

void TrapBoomTimer::Start() {
  _timeWaitExplosionCurrent = 0;
  _isStartTime = false;
  _isExplosion = false;
}

void TrapBoomTimer::ResetObject() {
  gameObject().SetActive(true);
  AnimationWaitExplosion(false);
  _timeWaitExplosionCurrent = 0;
  _isStartTime = false;
}

// Lighting a fuse that is already burning starts the wait again from zero.
void TrapBoomTimer::ActiObject() {
  _timeWaitExplosionCurrent = 0;
  _isStartTime = true;
  AnimationWaitExplosion(true);
}

void TrapBoomTimer::FixedUpdate() {
  if (!IsGamePlaying() || !_isStartTime) return;
  _timeWaitExplosionCurrent += world().time().deltaTime;
  // The comparison is strict: with a wait of 2 and steps of 0.25, the total is exactly 2 after
  // eight steps and the bomb goes off on the ninth, at 2.25.
  if (_timeWaitExplosion < _timeWaitExplosionCurrent) BoomExplosion();
}

void TrapBoomTimer::TakeDamage(Enum::SourceDamage _sourceDamage, engine::GameObject*, engine::Vec2, float, bool) {
  if (!IsGamePlaying()) return;
  // The damage amount plays no part, and neither does the fuse: an unlit bomb goes off too.
  if (_sourceDamage == Enum::SourceDamage::TrapBoom || _sourceDamage == Enum::SourceDamage::BulletPlayer) {
    BoomExplosion();
  }
}

void TrapBoomTimer::BoomExplosion() {
  if (_isExplosion) return;
  _isStartTime = false;
  // Set before the blast, so that if the blast comes back to this bomb through TakeDamage, the
  // second call returns at the top.
  _isExplosion = true;
  AnimationExplosion(true);
  TrapBoomBlast(gameObject(), collider.get(), _damage, _rangeDamage, _eventExplossion, _found);
}

void TrapBoomTimer::AnimationExplosion(bool _isValue) {
  if (engine::Animator* animator = _animator.get()) animator->SetBool(_paramestorExplosion, _isValue);
}

void TrapBoomTimer::AnimationWaitExplosion(bool _isValue) {
  if (engine::Animator* animator = _animator.get()) animator->SetBool(_paramestorWaitExplosion, _isValue);
}

void TrapBoomTimer::HideObject() { gameObject().SetActive(false); }

void TrapBoomTimer::HideColider() {
  if (engine::Collider2D* own = collider.get()) own->SetEnabled(false);
}
