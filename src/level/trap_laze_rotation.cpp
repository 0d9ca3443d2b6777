/*
 * Turns a beam between two angles and applies continuous damage to a hero it hits. Start records
 * the angles and switches the trap on. Each FixedUpdate then turns the object, decides which end
 * to head for next, and calls MathLaze last so that the probe, the drawing and the damage use the
 * new angle.
 */
#include "level/trap_laze_rotation.h"

#include <algorithm>
#include <cmath>

#include "core/game_playing.h"
#include "heroes/player_manager.h"
#include "level/laze_probe.h"
#include "platform/core/codec.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_codecs.h"
#include "platform/physics/physics_system.h"
#include "platform/render/sprite_renderer.h"

HT_DEFINE_COMPONENT(TrapLazeRotation)

namespace {

// The local angle as the sweep reads it back: in [0, 360).
float ReadAngle(const engine::Transform& t) {
  float a = std::fmod(t.localRotation(), 360.0f);
  // fmod keeps the sign, so -30 is still -30 at this point and becomes 330.
  if (a < 0) a += 360.0f;
  // A tiny negative angle plus 360 can round to exactly 360 in a float, which would fall outside
  // the range.
  return a >= 360.0f ? 0.0f : a;
}

// Equal within the rounding of a float of that size.
bool Approximately(float a, float b) {
  // The tolerance grows with the values, about 0.00003 at 30, and has a floor of about 0.00000095
  // so that it does not shrink to nothing near zero.
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1.1920929e-7f * 8);
}

}  // namespace

void TrapLazeRotation::Describe(engine::TypeBuilder<TrapLazeRotation>& t) {
  t.Field("_damagePerSecond", &TrapLazeRotation::_damagePerSecond).Range(0, 1000000);
  t.Field("_angleLaze", &TrapLazeRotation::_angleLaze);
  t.Field("_speedAngleLaze", &TrapLazeRotation::_speedAngleLaze);
  t.Field("_heightMaxLaze", &TrapLazeRotation::_heightMaxLaze).Range(0, 1000);
  t.Field("_widthLaze", &TrapLazeRotation::_widthLaze).Range(0, 100);
  t.Field("_spriteLaze", &TrapLazeRotation::_spriteLaze);
  t.Field("_tfLateLaze", &TrapLazeRotation::_tfLateLaze);
  t.Field("_layerCollision", &TrapLazeRotation::_layerCollision);
  t.Field("_isActi", &TrapLazeRotation::_isActi);
  t.Field("_isRotationRight", &TrapLazeRotation::_isRotationRight);
  t.Field("_hit", &TrapLazeRotation::_hit);
  t.Field("_localOrigin", &TrapLazeRotation::_localOrigin);
  t.Field("_lengthLate", &TrapLazeRotation::_lengthLate);
  t.Field("_lengthCurrent", &TrapLazeRotation::_lengthCurrent);
  t.Field("_angleLazeUp", &TrapLazeRotation::_angleLazeUp);
  t.Field("_angleLazeDown", &TrapLazeRotation::_angleLazeDown);
  t.Method("ActiObject", &TrapLazeRotation::ActiObject);
}

void TrapLazeRotation::Start() {
  _physics = world().GetSystem<engine::PhysicsSystem>();
  _angleLazeUp = ReadAngle(transform());
  // A start angle of 10 with the default sweep of 30 gives 40 for this end.
  _angleLazeDown = _angleLaze + _angleLazeUp;
  _isActi = true;
}

void TrapLazeRotation::ActiObject() { _isActi = true; }

void TrapLazeRotation::FixedUpdate() {
  if (!IsGamePlaying() || !_isActi) return;
  engine::Transform& t = transform();
  // `_isRotationRight` is false by default, so the first sweep heads for `_angleLazeDown`.
  const float target = _isRotationRight ? _angleLazeUp : _angleLazeDown;
  // The default 30 degrees a second makes 0.6 degrees in a step of 0.02.
  const float step = _speedAngleLaze * world().time().deltaTime;
  t.SetLocalRotation(engine::MoveTowardsAngle(ReadAngle(t), target, step));
  // Compares the angle read back after the turn; a flip here takes effect on the next step.
  if (Approximately(ReadAngle(t), target)) _isRotationRight = !_isRotationRight;
  MathLaze();
}

void TrapLazeRotation::MathLaze() {
  if (!_physics) return;
  const engine::Transform& t = transform();
  LazeProbeResult r =
      LazeProbe(*_physics, t.position(), t.right(), t.up(), _widthLaze, _heightMaxLaze, _layerCollision);
  _hit = r.hit;
  _localOrigin = r.origin;
  ChangeLaze(r.length);
  if (_hit) Damage(_hit);
}

void TrapLazeRotation::ChangeLaze(float _length) {
  LazeRedraw(transform(), _heightMaxLaze, _length, _lengthLate, _lengthCurrent, _spriteLaze.get(), _tfLateLaze.get());
}

void TrapLazeRotation::Damage(const engine::RaycastHit2D& hit) {
  engine::GameObject* other = hit.collider ? &hit.collider->gameObject() : nullptr;
  if (!PlayerManager::CheckObjectPlayer(other)) return;
  if (ITakeDamage* hero = other->GetComponent<ITakeDamage>()) {
    // The default 30 gives 0.5 per step, and the final flag is true as in TrapFire, which also
    // deals its damage bit by bit.
    hero->TakeDamage(Enum::SourceDamage::Trap, &gameObject(), engine::Vec2{0, 0}, _damagePerSecond / kDamageDivisor,
                     true);
  }
}
