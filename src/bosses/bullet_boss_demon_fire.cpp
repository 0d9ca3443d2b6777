#include "bosses/bullet_boss_demon_fire.h"

#include "bosses/script_boss_base.h"
#include "core/game_playing.h"
#include "core/layer_manager.h"
#include "platform/core/codec.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/physics/collider_2d.h"

HT_DEFINE_COMPONENT(BulletBossDemonFire)

void BulletBossDemonFire::Describe(engine::TypeBuilder<BulletBossDemonFire>& t) {
  t.Field("_damageBullet", &BulletBossDemonFire::_damageBullet)
      .Field("_eventCollision", &BulletBossDemonFire::_eventCollision)
      .Field("_timeExist", &BulletBossDemonFire::_timeExist)
      .Field("_directionMove", &BulletBossDemonFire::_directionMove)
      .Field("_speedBullet", &BulletBossDemonFire::_speedBullet)
      .Field("_timeExistCurrent", &BulletBossDemonFire::_timeExistCurrent)
      .Method("Hide", &BulletBossDemonFire::Hide);
}

void BulletBossDemonFire::AddPropertyBullet(float _speed, engine::Vec2 _directionMove_) {
  _timeExistCurrent = 0;
  _directionMove = _directionMove_;
  _speedBullet = _speed;
}

void BulletBossDemonFire::Update() {
  if (!IsGamePlaying()) return;
  const float dt = world().time().deltaTime;
  _timeExistCurrent += dt;
  // Removal waits for the end of the frame: the fireball still makes this last move.
  if (_timeExist < _timeExistCurrent) Hide();
  transform().SetPosition(transform().position() + _directionMove * (_speedBullet * dt));
}

void BulletBossDemonFire::Hide() {
  if (!gameObject().destroyed()) world().Destroy(gameObject());
}

void BulletBossDemonFire::OnTriggerEnter2D(engine::Collider2D& other) {
  // Two touches in one step: the fireball is already spent on the first.
  if (gameObject().destroyed()) return;
  engine::GameObject& hit = other.gameObject();
  if (hit.layer() == LayerManager::layerGround) {
    Hide();
    _eventCollision.Invoke();
    return;
  }
  if (!BossHitHeroOnContact(&hit, gameObject(), Enum::SourceDamage::Enemy, 0, _damageBullet)) return;
  Hide();
  _eventCollision.Invoke();
}
