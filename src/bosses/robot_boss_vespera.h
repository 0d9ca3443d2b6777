#pragma once
// One of the two laser robots at Vespera's sides. Told a direction, it keeps a beam on along
// it until told to stop: one ray a physics step, the beam drawn to the first obstacle, and a
// hero it rests on hurt every step.

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/physics/contact_filter_2d.h"
#include "platform/physics/raycast_hit_2d.h"

namespace engine {
class SpriteRenderer;
}

class RobotBossVespera final : public engine::Component {
  HT_COMPONENT(RobotBossVespera, engine::Component)

 public:
  void Start() override;
  void FixedUpdate() override;

  void StartLaze(engine::Vec2 _directionRay_);
  void EndLaze();
  void MathRayLaze();
  void ChangeLaze(float _length, engine::Vec2 _direction);
  void Damage(const engine::RaycastHit2D& hit);

  bool isActi() const { return _isActi; }
  int countCollision() const { return _countCollision; }
  engine::Vec2 directionRay() const { return _directionRay; }
  float heightMaxLaze() const { return _heightMaxLaze; }

 private:
  float _damageCollision = 0;
  engine::Event<> _eventCollision;
  float _heightMaxLaze = 0;
  engine::ContactFilter2D _contactCollision;
  engine::Handle<engine::SpriteRenderer> _spriteLaze;
  engine::RaycastHit2D _arrayCollision;
  engine::Vec2 _directionRay{};
  bool _isActi = false;
  int _countCollision = 0;
  float _hieghtLazeCurrent = 0;
};
