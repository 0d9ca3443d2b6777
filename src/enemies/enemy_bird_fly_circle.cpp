/*
 * Spawns a ring of birds as children of this object and spins the object, so the birds are carried
 * round without moving themselves. Start fills the list of handles that a reset later walks
 * through.
 */
#include "enemies/enemy_bird_fly_circle.h"

#include <cmath>

#include "core/game_playing.h"
#include "platform/core/codec.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"

HT_DEFINE_COMPONENT(EnemyBirdFlyCircle)

void EnemyBirdFlyCircle::Describe(engine::TypeBuilder<EnemyBirdFlyCircle>& t) {
  t.Field("_speedRotation", &EnemyBirdFlyCircle::_speedRotation);
  t.Field("_radiusCircle", &EnemyBirdFlyCircle::_radiusCircle);
  // Each bird is an object of its own.
  t.Field("_numberEnemy", &EnemyBirdFlyCircle::_numberEnemy).Range(-1000, 1000);
  t.Field("_objEnemy", &EnemyBirdFlyCircle::_objEnemy);
  t.Field("_listObjectEnemy", &EnemyBirdFlyCircle::_listObjectEnemy);
  t.Method("ResetObject", &EnemyBirdFlyCircle::ResetObject);
}

void EnemyBirdFlyCircle::Start() {
  // A count of zero must stop here, since the count divides 360 below.
  if (_numberEnemy <= 0 || _objEnemy.empty()) return;
  _listObjectEnemy.reserve(static_cast<size_t>(_numberEnemy));
  // Whole degrees apart, as designed: 7 birds sit 51 degrees apart and leave a wider gap.
  const int step = 360 / _numberEnemy;
  for (int i = 0; i < _numberEnemy; ++i) {
    engine::GameObject* bird = world().Instantiate(_objEnemy, &gameObject());
    if (!bird) continue;
    const float a = static_cast<float>(i * step) * engine::kDegToRad;
    // Positions are local to the ring. With 4 birds and a radius of 2 the step is 90 degrees,
    // which puts bird 0 at (2, 0) and bird 1 at (0, 2).
    bird->transform().SetLocalPosition3({std::cos(a) * _radiusCircle, std::sin(a) * _radiusCircle, 0});
    _listObjectEnemy.push_back(bird->handle());
  }
}

void EnemyBirdFlyCircle::FixedUpdate() {
  if (!IsGamePlaying()) return;
  transform().Rotate(_speedRotation * world().time().deltaTime);
}

void EnemyBirdFlyCircle::ResetObject() {
  transform().SetLocalRotation(0);
  const size_t count = _numberEnemy > 0 ? static_cast<size_t>(_numberEnemy) : 0;
  // The list can be shorter than the count when a spawn failed, so both limits apply.
  for (size_t i = 0; i < count && i < _listObjectEnemy.size(); ++i) {
    // A handle whose bird no longer exists gives null and is skipped; a reset does not spawn
    // replacements.
    if (engine::GameObject* bird = _listObjectEnemy[i].get()) bird->SetActive(true);
  }
}
