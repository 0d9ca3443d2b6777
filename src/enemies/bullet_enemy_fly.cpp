/*
 * Carries a shot along a fixed direction each frame through the shared flight step, and takes it
 * out of play on expiry, on ground or on a hero. AddPropertyBullet sets the flight values after
 * spawning; a bullet left at zero speed hangs in place until its time is up. Update and the
 * trigger handler both finish through Hide.
 */
#include "enemies/bullet_enemy_fly.h"

#include "core/game_playing.h"
#include "core/layer_manager.h"
#include "enemies/bullet_enemy_flight.h"
#include "enemies/enemy_touch_hero.h"
#include "heroes/player_manager.h"
#include "platform/core/codec.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/physics/collider_2d.h"

HT_DEFINE_COMPONENT(BulletEnemyFly)

void BulletEnemyFly::Describe(engine::TypeBuilder<BulletEnemyFly>& t) {
  t.Field("_damageBullet", &BulletEnemyFly::_damageBullet);
  t.Field("_eventCollision", &BulletEnemyFly::_eventCollision);
  t.Field("_timeExist", &BulletEnemyFly::_timeExist);
  t.Field("_directionMove", &BulletEnemyFly::_directionMove);
  t.Field("_speedBullet", &BulletEnemyFly::_speedBullet);
  t.Field("_timeExistCurrent", &BulletEnemyFly::_timeExistCurrent);
  t.Method("Hide", &BulletEnemyFly::Hide);
}

// The direction is not normalised, so its length scales the speed: {2, 0} at speed 3 covers 6
// units a second. Zeroing the clock gives the bullet its full lifetime from this call.
void BulletEnemyFly::AddPropertyBullet(float _speed, engine::Vec2 _direction) {
  _timeExistCurrent = 0;
  _speedBullet = _speed;
  _directionMove = _direction;
}

void BulletEnemyFly::Hide() { world().Destroy(gameObject()); }

void BulletEnemyFly::Update() {
  // Outside play the bullet neither moves nor ages, so a pause costs it no lifetime.
  if (!IsGamePlaying()) return;
  if (BulletEnemyFlight::Step(transform(), _directionMove, _speedBullet, _timeExist, _timeExistCurrent,
                              world().time().deltaTime)) {
    Hide();
  }
}

void BulletEnemyFly::OnTriggerEnter2D(engine::Collider2D& other) {
  // Removed at the end of the frame: a bullet that has stopped touches nothing more.
  if (gameObject().destroyed()) return;
  engine::GameObject& hit = other.gameObject();
  if (hit.layer() == LayerManager::layerGround) {
    Hide();
    _eventCollision.Invoke();
  } else if (PlayerManager::CheckObjectPlayer(&hit)) {
    // It stops before it strikes, and strikes as hard as a boss's shot.
    Hide();
    _eventCollision.Invoke();
    EnemyTouchHero::Hurt(&hit, gameObject(), _damageBullet, 0, Enum::SourceDamage::Boss);
  }
}
