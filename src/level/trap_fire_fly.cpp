/*
 * Moves a projectile in a straight line until its time is up or it touches a hero, then
 * deactivates the object. StartFly must run before each flight: it wakes the object and sets the
 * place, motion, damage and a fresh clock.
 */
#include "level/trap_fire_fly.h"

#include "core/game_interfaces.h"
#include "core/game_playing.h"
#include "heroes/player_manager.h"
#include "platform/core/codec.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/physics/collider_2d.h"

HT_DEFINE_COMPONENT(TrapFireFly)

void TrapFireFly::Describe(engine::TypeBuilder<TrapFireFly>& t) {
  t.Field("_timeExist", &TrapFireFly::_timeExist);
  t.Field("_damage", &TrapFireFly::_damage);
  t.Field("_speed", &TrapFireFly::_speed);
  t.Field("_directionMove", &TrapFireFly::_directionMove);
  t.Field("_timeExistCurrent", &TrapFireFly::_timeExistCurrent);
}

void TrapFireFly::StartFly(engine::Vec2 _pointAppear, float _damage, engine::Vec2 _directionMove, float _speed,
                           float _timeExist) {
  gameObject().SetActive(true);
  transform().SetPosition3({_pointAppear, 0});
  // The parameters hide the fields of the same name, hence `this->`.
  this->_damage = _damage;
  this->_directionMove = _directionMove;
  this->_speed = _speed;
  this->_timeExist = _timeExist;
  _timeExistCurrent = 0;
}

void TrapFireFly::FixedUpdate() {
  if (!IsGamePlaying()) return;
  const float dt = world().time().deltaTime;
  _timeExistCurrent += dt;
  // The direction is not normalised here, so its length scales the speed: (2, 0) at speed 3 covers
  // 0.12 in a step of 0.02.
  transform().Translate(_directionMove * (_speed * dt), true);
  if (_timeExistCurrent > _timeExist) gameObject().SetActive(false);
}

void TrapFireFly::OnTriggerEnter2D(engine::Collider2D& other) {
  // A contact reported after the ball is spent is ignored, which keeps a flight to one hit.
  if (!gameObject().activeInHierarchy()) return;
  engine::GameObject* obj = &other.gameObject();
  if (!PlayerManager::CheckObjectPlayer(obj)) return;
  if (ITakeDamage* hero = obj->GetComponent<ITakeDamage>()) {
    hero->TakeDamage(Enum::SourceDamage::Trap, &gameObject(), engine::Vec2{0, 0}, _damage, false);
  }
  gameObject().SetActive(false);
}
