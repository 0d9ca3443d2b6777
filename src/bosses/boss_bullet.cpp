#include "bosses/boss_bullet.h"

#include "core/game_playing.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"

void BossBullet::AddPropertyBullet(float _speed, engine::Vec2 _directionMove_) {
  _timeExistCurrent = 0;
  _directionMove = _directionMove_;
  _speedBullet = _speed;
}

void BossBullet::Update() {
  if (!IsGamePlaying()) return;
  const float dt = world().time().deltaTime;
  _timeExistCurrent += dt;
  // Removal waits for the end of the frame: the shot still makes this last move.
  if (_timeExist < _timeExistCurrent) Hide();
  transform().SetPosition(transform().position() + _directionMove * (_speedBullet * dt));
}

void BossBullet::Hide() {
  if (!gameObject().destroyed()) world().Destroy(gameObject());
}

void BossBullet::Spend() {
  Hide();
  _eventCollision.Invoke();
}
