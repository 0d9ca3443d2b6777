#pragma once
// A sweeping laser: the beam of a fixed laser, turning back and forth between its start angle
// and that angle plus its sweep, burning a hero it rests on every physics step. On from its
// first frame.

#include "core/game_interfaces.h"
#include "platform/core/asset_refs.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/physics/raycast_hit_2d.h"

namespace engine {
class GameObject;
class PhysicsSystem;
class SpriteRenderer;
}  // namespace engine

class TrapLazeRotation final : public engine::Component, public IOnActivateObject {
  HT_COMPONENT(TrapLazeRotation, engine::Component)

 public:
  static constexpr float kAngleLaze = 30;
  static constexpr float kSpeedAngleLaze = 30;
  // Continuous damage is a per-second figure dealt in sixtieths, whatever the step rate.
  static constexpr float kDamageDivisor = 60;

  void Start() override;
  void FixedUpdate() override;

  void ActiObject() override;
  void MathLaze();
  void ChangeLaze(float _length);
  void Damage(const engine::RaycastHit2D& hit);

  float lengthCurrent() const { return _lengthCurrent; }
  bool isRotationRight() const { return _isRotationRight; }
  float angleLazeUp() const { return _angleLazeUp; }
  float angleLazeDown() const { return _angleLazeDown; }

 private:
  float _damagePerSecond = 30;
  float _angleLaze = kAngleLaze;
  float _speedAngleLaze = kSpeedAngleLaze;
  float _heightMaxLaze = 5;
  float _widthLaze = 0.2f;
  engine::Handle<engine::SpriteRenderer> _spriteLaze;
  engine::Handle<engine::GameObject> _tfLateLaze;
  engine::LayerMask _layerCollision;
  bool _isActi = false;
  bool _isRotationRight = false;
  engine::RaycastHit2D _hit;
  engine::Vec2 _localOrigin;
  float _lengthLate = 0;
  float _lengthCurrent = 0;
  float _angleLazeUp = 0;
  float _angleLazeDown = 0;

  const engine::PhysicsSystem* _physics = nullptr;
};
