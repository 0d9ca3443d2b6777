/*
 * Alternates between a rest and a discharge, with one timer serving both phases. ActiObject starts
 * the cycle, FixedUpdate switches phase through StartAttack and EndAttack, and these turn the
 * damage box and the effect on or off together and raise an event. OnTriggerEnter2D tests no
 * phase: the box being disabled at rest is what keeps the damage to the discharge.
 */
#include "level/trap_capacitor.h"

#include "core/game_playing.h"
#include "level/trap_die.h"
#include "platform/core/codec.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider_2d.h"

HT_DEFINE_COMPONENT(TrapCapacitor)

void TrapCapacitor::Describe(engine::TypeBuilder<TrapCapacitor>& t) {
  t.Field("_damage", &TrapCapacitor::_damage);
  t.Field("_timeWaitAttack", &TrapCapacitor::_timeWaitAttack);
  t.Field("_timeAttack", &TrapCapacitor::_timeAttack);
  t.Field("_objEffect", &TrapCapacitor::_objEffect);
  t.Field("_eventStartCapacitor", &TrapCapacitor::_eventStartCapacitor);
  t.Field("_eventEndCapacitor", &TrapCapacitor::_eventEndCapacitor);
  t.Field("_isActi", &TrapCapacitor::_isActi);
  t.Field("_isAttack", &TrapCapacitor::_isAttack);
  t.Field("_timeWaitCurrent", &TrapCapacitor::_timeWaitCurrent);
  t.Field("_boxDamage", &TrapCapacitor::_boxDamage);
  t.Method("ActiObject", &TrapCapacitor::ActiObject);
  t.Method("StartAttack", &TrapCapacitor::StartAttack);
  t.Method("EndAttack", &TrapCapacitor::EndAttack);
}

void TrapCapacitor::Awake() {
  if (auto* box = GetComponent<engine::BoxCollider2D>()) _boxDamage = box->handle<engine::BoxCollider2D>();
}

// Puts the box and effect in the rest state however the level data left them; the end event is
// raised here too, before any discharge.
void TrapCapacitor::Start() { EndAttack(); }

void TrapCapacitor::ActiObject() {
  _isActi = true;
  _isAttack = false;
  _timeWaitCurrent = 0;
  EndAttack();
}

void TrapCapacitor::StartAttack() {
  if (engine::BoxCollider2D* box = _boxDamage.get()) box->SetEnabled(true);
  if (engine::GameObject* effect = _objEffect.get()) effect->SetActive(true);
  _eventStartCapacitor.Invoke();
}

void TrapCapacitor::EndAttack() {
  if (engine::BoxCollider2D* box = _boxDamage.get()) box->SetEnabled(false);
  if (engine::GameObject* effect = _objEffect.get()) effect->SetActive(false);
  _eventEndCapacitor.Invoke();
}

void TrapCapacitor::FixedUpdate() {
  if (!IsGamePlaying() || !_isActi) return;
  _timeWaitCurrent += world().time().deltaTime;
  // Both tests are strict, so with the defaults and steps of 0.25 the rest lasts 3.25 and the
  // discharge 1.25. The excess is dropped because the timer restarts from zero.
  if (_isAttack && _timeWaitCurrent > _timeAttack) {
    EndAttack();
    _isAttack = false;
    _timeWaitCurrent = 0;
  }
  if (!_isAttack && _timeWaitCurrent > _timeWaitAttack) {
    StartAttack();
    _isAttack = true;
    _timeWaitCurrent = 0;
  }
}

void TrapCapacitor::OnTriggerEnter2D(engine::Collider2D& other) {
  HurtHero(&other.gameObject(), gameObject(), Enum::SourceDamage::Trap, engine::Vec2{0, 0}, _damage, false);
}
