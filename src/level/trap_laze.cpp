/*
 * Measures and redraws a beam on each physics step of play once ActiObject has switched it on.
 * MathLaze probes from the object's position along its axes, keeps the hit and origin, then passes
 * the length to ChangeLaze and a hit to Damage. It needs the physics system fetched in Awake;
 * without it the beam is left as it was.
 */
#include "level/trap_laze.h"

#include "core/game_playing.h"
#include "level/laze_probe.h"
#include "platform/core/codec.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/physics/physics_codecs.h"
#include "platform/physics/physics_system.h"
#include "platform/render/sprite_renderer.h"

HT_DEFINE_COMPONENT(TrapLaze)

void TrapLaze::Describe(engine::TypeBuilder<TrapLaze>& t) {
  t.Field("_heightMaxLaze", &TrapLaze::_heightMaxLaze).Range(0, 1000);
  t.Field("_widthLaze", &TrapLaze::_widthLaze).Range(0, 100);
  t.Field("_spriteLaze", &TrapLaze::_spriteLaze);
  t.Field("_tfLateLaze", &TrapLaze::_tfLateLaze);
  t.Field("_layerCollision", &TrapLaze::_layerCollision);
  t.Field("_isActi", &TrapLaze::_isActi);
  t.Field("_hit", &TrapLaze::_hit);
  t.Field("_localOrigin", &TrapLaze::_localOrigin);
  t.Field("_lengthLate", &TrapLaze::_lengthLate);
  t.Field("_lengthCurrent", &TrapLaze::_lengthCurrent);
  t.Method("ActiObject", &TrapLaze::ActiObject);
}

void TrapLaze::Awake() { _physics = world().GetSystem<engine::PhysicsSystem>(); }

void TrapLaze::ActiObject() { _isActi = true; }

void TrapLaze::FixedUpdate() {
  if (!IsGamePlaying() || !_isActi) return;
  MathLaze();
}

void TrapLaze::MathLaze() {
  if (!_physics) return;
  const engine::Transform& t = transform();
  LazeProbeResult r =
      LazeProbe(*_physics, t.position(), t.right(), t.up(), _widthLaze, _heightMaxLaze, _layerCollision);
  _hit = r.hit;
  _localOrigin = r.origin;
  ChangeLaze(r.length);
  if (_hit) Damage(_hit);
}

void TrapLaze::ChangeLaze(float _length) {
  // Nothing else in this class touches `_lengthLate`, or `_lengthCurrent` apart from its getter
  // and their registration.
  LazeRedraw(transform(), _heightMaxLaze, _length, _lengthLate, _lengthCurrent, _spriteLaze.get(), _tfLateLaze.get());
}

// Called for each hit but empty, so the beam does nothing to what it meets.
void TrapLaze::Damage(const engine::RaycastHit2D&) {}
