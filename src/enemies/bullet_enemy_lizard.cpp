/*
 * Flies a shot in a straight line and ends it on ground, on a box, on a hero or when its time runs
 * out. The shooter hands over speed and direction through AddPropertyBullet, Update spends the
 * lifetime, and the trigger handler decides what stops the bullet.
 */
#include "enemies/bullet_enemy_lizard.h"

#include "core/game_playing.h"
#include "core/layer_manager.h"
#include "enemies/bullet_enemy_flight.h"
#include "enemies/enemy_touch_hero.h"
#include "platform/core/codec.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/physics/collider_2d.h"

HT_DEFINE_COMPONENT(BulletEnemyLizard)

void BulletEnemyLizard::Describe(engine::TypeBuilder<BulletEnemyLizard>& t) {
  t.Field("_damageBullet", &BulletEnemyLizard::_damageBullet);
  t.Field("_timeExist", &BulletEnemyLizard::_timeExist);
  t.Field("_eventCollision", &BulletEnemyLizard::_eventCollision);
  t.Field("_directionMove", &BulletEnemyLizard::_directionMove);
  t.Field("_speedBullet", &BulletEnemyLizard::_speedBullet);
  t.Field("_timeExistCurrent", &BulletEnemyLizard::_timeExistCurrent);
  t.Method("Hide", &BulletEnemyLizard::Hide);
}

void BulletEnemyLizard::AddPropertyBullet(float _speed, engine::Vec2 _direction) {
  // Age restarts here, so lifetime counts from the launch.
  _timeExistCurrent = 0;
  _speedBullet = _speed;
  _directionMove = _direction;
}

void BulletEnemyLizard::Hide() { world().Destroy(gameObject()); }

void BulletEnemyLizard::Update() {
  // Age and position both freeze while the game is not being played.
  if (!IsGamePlaying()) return;
  if (BulletEnemyFlight::Step(transform(), _directionMove, _speedBullet, _timeExist, _timeExistCurrent,
                              world().time().deltaTime)) {
    Hide();
  }
}

void BulletEnemyLizard::OnTriggerEnter2D(engine::Collider2D& other) {
  // Removed at the end of the frame: a bullet that has stopped touches nothing more.
  if (gameObject().destroyed()) return;
  const int layer = other.gameObject().layer();
  if (layer == LayerManager::layerGround || layer == LayerManager::layerBox) {
    Hide();
    _eventCollision.Invoke();
  } else if (EnemyTouchHero::Hurt(&other.gameObject(), gameObject(), _damageBullet, 0)) {
    Hide();
    _eventCollision.Invoke();
  }
}
