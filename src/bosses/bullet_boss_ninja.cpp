#include "bosses/bullet_boss_ninja.h"

#include "bosses/script_boss_base.h"
#include "core/game_playing.h"
#include "core/layer_manager.h"
#include "platform/core/codec.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/physics/collider_2d.h"

HT_DEFINE_COMPONENT(BulletBossNinja)

void BulletBossNinja::Describe(engine::TypeBuilder<BulletBossNinja>& t) {
  t.Field("_damageBullet", &BulletBossNinja::_damageBullet)
      .Field("_timeExist", &BulletBossNinja::_timeExist)
      .Field("_eventCollision", &BulletBossNinja::_eventCollision)
      .Field("_directionMove", &BulletBossNinja::_directionMove)
      .Field("_speedBullet", &BulletBossNinja::_speedBullet)
      .Field("_timeExistCurrent", &BulletBossNinja::_timeExistCurrent)
      .Method("Hide", &BulletBossNinja::Hide);
}

void BulletBossNinja::AddPropertyBullet(float _speed, engine::Vec2 _directionMove_) {
  _timeExistCurrent = 0;
  _directionMove = _directionMove_;
  _speedBullet = _speed;
}

void BulletBossNinja::Update() {
  if (!IsGamePlaying()) return;
  const float dt = world().time().deltaTime;
  _timeExistCurrent += dt;
  // Removal waits for the end of the frame: the bullet still makes this last move.
  if (_timeExist < _timeExistCurrent) Hide();
  transform().SetPosition(transform().position() + _directionMove * (_speedBullet * dt));
}

void BulletBossNinja::Hide() {
  if (!gameObject().destroyed()) world().Destroy(gameObject());
}

void BulletBossNinja::OnTriggerEnter2D(engine::Collider2D& other) {
  // Two touches in one step: the bullet is already spent on the first.
  if (gameObject().destroyed()) return;
  engine::GameObject& hit = other.gameObject();
  if (hit.layer() == LayerManager::layerGround || hit.layer() == LayerManager::layerBox) {
    Hide();
    _eventCollision.Invoke();
    return;
  }
  if (!BossHitHeroOnContact(&hit, gameObject(), Enum::SourceDamage::Enemy, 0, _damageBullet)) return;
  Hide();
  _eventCollision.Invoke();
}
