#include "bosses/bullet_boss_cogwell.h"

#include "core/game_interfaces.h"
#include "core/game_playing.h"
#include "core/layer_manager.h"
#include "heroes/player_manager.h"
#include "platform/core/codec.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/physics/collider_2d.h"

HT_DEFINE_COMPONENT(BulletBossCogwell)

void BulletBossCogwell::Describe(engine::TypeBuilder<BulletBossCogwell>& t) {
  t.Field("_damageBullet", &BulletBossCogwell::_damageBullet)
      .Field("_eventCollision", &BulletBossCogwell::_eventCollision)
      .Field("_timeExist", &BulletBossCogwell::_timeExist)
      .Field("_directionMove", &BulletBossCogwell::_directionMove)
      .Field("_speedBullet", &BulletBossCogwell::_speedBullet)
      .Field("_timeExistCurrent", &BulletBossCogwell::_timeExistCurrent)
      .Method("Hide", &BulletBossCogwell::Hide);
}

void BulletBossCogwell::AddPropertyBullet(float _speed, engine::Vec2 _directionMove_) {
  _timeExistCurrent = 0;
  _directionMove = _directionMove_;
  _speedBullet = _speed;
}

void BulletBossCogwell::Update() {
  if (!IsGamePlaying()) return;
  const float dt = world().time().deltaTime;
  _timeExistCurrent += dt;
  // Removal waits for the end of the frame: the bullet still makes this last move.
  if (_timeExist < _timeExistCurrent) Hide();
  transform().SetPosition(transform().position() + _directionMove * (_speedBullet * dt));
}

void BulletBossCogwell::Hide() {
  if (!gameObject().destroyed()) world().Destroy(gameObject());
}

void BulletBossCogwell::OnTriggerEnter2D(engine::Collider2D& other) {
  // Two touches in one step: the bullet is already spent on the first.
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
  if (hero) hero->TakeDamage(Enum::SourceDamage::Boss, &gameObject(), engine::Vec2{0, 0}, _damageBullet, false);
}
