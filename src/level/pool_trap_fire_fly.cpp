/*
 * Fires copies of a template at a steady interval while active. Start fills the pool and works out
 * the direction, ActiObject starts the rhythm, and FixedUpdate takes a free copy and launches it
 * with StartFly. A copy counts as free when its object is inactive, so that active state is the
 * pool's only bookkeeping.
 */
#include "level/pool_trap_fire_fly.h"

#include <cmath>

#include "core/game_playing.h"
#include "level/trap_fire_fly.h"
#include "platform/core/codec.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"

HT_DEFINE_COMPONENT(PoolTrapFireFly)

void PoolTrapFireFly::Describe(engine::TypeBuilder<PoolTrapFireFly>& t) {
  t.Field("_anglePuffFire", &PoolTrapFireFly::_anglePuffFire);
  t.Field("_timePuffFire", &PoolTrapFireFly::_timePuffFire);
  t.Field("_speedFire", &PoolTrapFireFly::_speedFire);
  t.Field("_timeExistFire", &PoolTrapFireFly::_timeExistFire);
  t.Field("_damageFire", &PoolTrapFireFly::_damageFire).Range(0, 1000000);
  t.Field("_objTrapFireFly", &PoolTrapFireFly::_objTrapFireFly);
  t.Field("_tfPointPuff", &PoolTrapFireFly::_tfPointPuff);
  t.Field("_isActi", &PoolTrapFireFly::_isActi);
  t.Field("_timePuffFireCurrent", &PoolTrapFireFly::_timePuffFireCurrent);
  t.Field("_directionPuff", &PoolTrapFireFly::_directionPuff);
  t.Field("_listTrapFireFly", &PoolTrapFireFly::_listTrapFireFly);
  t.Field("_scriptIns", &PoolTrapFireFly::_scriptIns);
  t.Method("ActiObject", &PoolTrapFireFly::ActiObject);
  t.Method("ResetObject", &PoolTrapFireFly::ResetObject);
}

void PoolTrapFireFly::Start() {
  InstTrapFireFly(kCopiesInAdvance);
  // Degrees become a unit vector: 0 gives (1, 0) and 90 gives about (0, 1). It is computed once,
  // so a later change of the angle has no effect on it.
  const float r = _anglePuffFire * engine::kDegToRad;
  _directionPuff = {std::cos(r), std::sin(r)};
}

void PoolTrapFireFly::ActiObject() {
  // The immediate first puff depends on _timePuffFire being no more than 10. An interval of 12
  // would still wait about 2 seconds.
  _timePuffFireCurrent = kTimePuffFireStart;
  _isActi = true;
}

void PoolTrapFireFly::ResetObject() {
  for (const engine::Handle<TrapFireFly>& h : _listTrapFireFly) {
    // Deactivating a ball also hands it back to the pool, since GetTrapFireFly looks for inactive
    // ones.
    if (TrapFireFly* fire = h.get()) fire->gameObject().SetActive(false);
  }
  _isActi = false;
}

void PoolTrapFireFly::InstTrapFireFly(int _number) {
  for (int i = 0; i < _number; ++i) {
    if (TrapFireFly* fire = GetNewTrapFireFly()) fire->gameObject().SetActive(false);
  }
}

TrapFireFly* PoolTrapFireFly::GetTrapFireFly() {
  for (const engine::Handle<TrapFireFly>& h : _listTrapFireFly) {
    TrapFireFly* fire = h.get();
    if (fire && !fire->gameObject().activeSelf()) return fire;
  }
  return GetNewTrapFireFly();
}

TrapFireFly* PoolTrapFireFly::GetNewTrapFireFly() {
  // Without a template there is nothing to copy; callers handle the null, and FixedUpdate then
  // skips the puff but still restarts its timer.
  if (_objTrapFireFly.empty()) return nullptr;
  engine::GameObject* copy = world().Instantiate(_objTrapFireFly, &gameObject());
  TrapFireFly* fire = copy ? copy->GetComponent<TrapFireFly>() : nullptr;
  if (!fire) return nullptr;
  _scriptIns = fire->handle<TrapFireFly>();
  _listTrapFireFly.push_back(_scriptIns);
  return fire;
}

void PoolTrapFireFly::FixedUpdate() {
  if (!IsGamePlaying() || !_isActi) return;
  _timePuffFireCurrent += world().time().deltaTime;
  if (!(_timePuffFire < _timePuffFireCurrent)) return;
  if (TrapFireFly* fire = GetTrapFireFly()) {
    // The puff point is optional; without it the ball starts from the emitter's own position.
    const engine::GameObject* point = _tfPointPuff.get();
    fire->StartFly(point ? point->transform().position() : transform().position(), _damageFire, _directionPuff,
                   _speedFire, _timeExistFire);
  }
  // Set to zero rather than reduced by the interval, so any overshoot is dropped: with an interval
  // of 1 and steps of 0.3, puffs come 1.2 apart.
  _timePuffFireCurrent = 0;
}
