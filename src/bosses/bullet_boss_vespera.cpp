#include "bosses/bullet_boss_vespera.h"

#include "core/game_interfaces.h"
#include "core/game_playing.h"
#include "core/layer_manager.h"
#include "heroes/player_manager.h"
#include "platform/core/codec.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/physics/collider_2d.h"

HT_DEFINE_COMPONENT(BulletBossVespera)

void BulletBossVespera::Describe(engine::TypeBuilder<BulletBossVespera>& t) {
  t.Field("_damageBullet", &BulletBossVespera::_damageBullet)
      .Field("_eventCollision", &BulletBossVespera::_eventCollision)
      .Field("_timeExist", &BulletBossVespera::_timeExist)
      .Field("_directionMove", &BulletBossVespera::_directionMove)
      .Field("_speedBullet", &BulletBossVespera::_speedBullet)
      .Field("_timeExistCurrent", &BulletBossVespera::_timeExistCurrent)
      .Method("Hide", &BulletBossVespera::Hide);
}

void BulletBossVespera::AddPropertyBullet(float _speed, engine::Vec2 _directionMove_) {
  _timeExistCurrent = 0;
  _directionMove = _directionMove_;
  _speedBullet = _speed;
}

void BulletBossVespera::Update() {
  if (!IsGamePlaying()) return;
  const float dt = world().time().deltaTime;
  _timeExistCurrent += dt;
  // Removal waits for the end of the frame: the sting still makes this last move.
  if (_timeExist < _timeExistCurrent) Hide();
  transform().SetPosition(transform().position() + _directionMove * (_speedBullet * dt));
}

void BulletBossVespera::Hide() {
  if (!gameObject().destroyed()) world().Destroy(gameObject());
}

void BulletBossVespera::OnTriggerEnter2D(engine::Collider2D& other) {
  // Two touches in one step: the sting is already spent on the first.
  if (gameObject().destroyed()) return;
  engine::GameObject& hit = other.gameObject();
  if (hit.layer() == LayerManager::layerGround) {
    Hide();
    _eventCollision.Invoke();
    return;
  }
  if (!PlayerManager::CheckObjectPlayer(&hit)) return;
  ITakeDamage* hero = hit.GetComponent<ITakeDamage>();
  Hide();
  _eventCollision.Invoke();
  if (hero) hero->TakeDamage(Enum::SourceDamage::Enemy, &gameObject(), engine::Vec2{0, 0}, _damageBullet, false);
}
