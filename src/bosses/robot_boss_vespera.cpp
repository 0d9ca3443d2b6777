/*
 * Keeps a laser beam on along a set direction, cut short at what its ray hits. StartLaze and
 * EndLaze switch it; while it is on, FixedUpdate calls MathRayLaze, which casts the ray, sizes the
 * sprite through ChangeLaze and passes a hit to Damage.
 */
#include "bosses/robot_boss_vespera.h"

#include <cmath>
#include <span>

#include "core/game_interfaces.h"
#include "heroes/player_manager.h"
#include "platform/core/codec.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/physics/physics_system.h"
#include "platform/render/sprite_renderer.h"

HT_DEFINE_COMPONENT(RobotBossVespera)

void RobotBossVespera::Describe(engine::TypeBuilder<RobotBossVespera>& t) {
  t.Field("_damageCollision", &RobotBossVespera::_damageCollision)
      .Field("_eventCollision", &RobotBossVespera::_eventCollision)
      .Field("_heightMaxLaze", &RobotBossVespera::_heightMaxLaze)
      .Range(0, 1000)
      .Field("_contactCollision", &RobotBossVespera::_contactCollision)
      .Field("_spriteLaze", &RobotBossVespera::_spriteLaze)
      .Field("_directionRay", &RobotBossVespera::_directionRay)
      .Field("_isActi", &RobotBossVespera::_isActi)
      .Field("_countCollision", &RobotBossVespera::_countCollision)
      .Field("_hieghtLazeCurrent", &RobotBossVespera::_hieghtLazeCurrent)
      .Method("EndLaze", &RobotBossVespera::EndLaze);
}

// A beam switched on before Start runs is switched off again here.
void RobotBossVespera::Start() { EndLaze(); }

// Calling this while the beam is on just turns it; length and angle follow at the next physics
// step.
void RobotBossVespera::StartLaze(engine::Vec2 _directionRay_) {
  _isActi = true;
  _directionRay = _directionRay_;
  if (engine::SpriteRenderer* beam = _spriteLaze.get()) beam->gameObject().SetActive(true);
}

void RobotBossVespera::EndLaze() {
  // This deactivates the sprite's whole object, so the sprite must not sit on the robot's own
  // object.
  if (engine::SpriteRenderer* beam = _spriteLaze.get()) beam->gameObject().SetActive(false);
  _isActi = false;
}

void RobotBossVespera::FixedUpdate() {
  // Not gated by the game status: a beam that is on keeps its length and its bite.
  if (_isActi) MathRayLaze();
}

void RobotBossVespera::MathRayLaze() {
  // Cleared first so that a world with no physics system counts as a miss, not as the last hit.
  _countCollision = 0;
  const engine::PhysicsSystem* physics = world().GetSystem<engine::PhysicsSystem>();
  const engine::Vec2 origin = transform().position();
  if (physics) {
    _countCollision = physics->Raycast(origin, _directionRay, _contactCollision,
                                       std::span<engine::RaycastHit2D>(&_arrayCollision, 1), _heightMaxLaze);
  }
  if (_countCollision == 0) {
    ChangeLaze(_heightMaxLaze, _directionRay);
    return;
  }
  // From (0, 0) to a hit at (3, 4) the beam is 5 long.
  ChangeLaze(engine::Vec2::Distance(origin, _arrayCollision.point), _directionRay);
  Damage(_arrayCollision);
}

void RobotBossVespera::ChangeLaze(float _length, engine::Vec2 _direction) {
  engine::SpriteRenderer* beam = _spriteLaze.get();
  if (!beam) return;
  beam->SetSize({_length, beam->size().y});
  // Only the angle of the direction matters: (0, -1) gives -90 degrees.
  beam->transform().SetRotation(std::atan2(_direction.y, _direction.x) * engine::kRadToDeg);
}

void RobotBossVespera::Damage(const engine::RaycastHit2D& hit) {
  engine::GameObject* target = hit.gameObject();
  if (!PlayerManager::CheckObjectPlayer(target)) return;
  // Fires on every step the ray hits the hero, so _damageCollision is an amount per physics step,
  // not per second.
  _eventCollision.Invoke();
  if (ITakeDamage* hero = target->GetComponent<ITakeDamage>()) {
    hero->TakeDamage(Enum::SourceDamage::Enemy, &gameObject(), engine::Vec2{0, 0}, _damageCollision, false);
  }
}
