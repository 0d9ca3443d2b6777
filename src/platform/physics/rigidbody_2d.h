#pragma once
// A physics body on a scene object. Dynamic bodies fall, collide and write their pose back to
// the transform after every physics step; kinematic bodies move by their velocity or by code;
// static bodies stay. Colliders on this object and on children without a body of their own
// belong to it. Setting the transform by code moves the body at once.

#include <cstdint>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/enum_traits.h"
#include "platform/core/math.h"

class b2Body;

namespace engine {

class Collider2D;
class PhysicsSystem;

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };
enum class ForceMode2D { Force = 0, Impulse = 1 };

class Rigidbody2D final : public Component {
  HT_COMPONENT(Rigidbody2D, Component)

 public:
  static constexpr float kMinimumMass = 0.0001f;

  RigidbodyType2D bodyType() const { return bodyType_; }
  void SetBodyType(RigidbodyType2D type);
  float gravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);
  float mass() const { return mass_; }
  void SetMass(float mass);
  bool freezeRotation() const { return freezeRotation_; }
  void SetFreezeRotation(bool freeze);

  Vec2 velocity() const;
  void SetVelocity(Vec2 velocity);
  // The velocity the body had when the last physics step began.
  Vec2 velocityBeforeStep() const { return velocityBeforeStep_; }
  // Degrees per second.
  float angularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);

  // The body's pose in the physics world (the transform's, once synchronised).
  Vec2 position() const;
  float rotation() const;
  // Moves the body and its transform at once.
  void SetPosition(Vec2 position);
  void SetRotation(float degrees);
  // Moves the body to `position` over the next physics step, sweeping through what lies
  // between (kinematic bodies arrive exactly).
  void MovePosition(Vec2 position);

  void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

  bool IsAwake() const;
  bool IsSleeping() const { return !IsAwake(); }
  void Sleep();
  void WakeUp();
  // True while the body exists in the physics world (enabled, object active, physics present).
  bool simulated() const { return body_ != nullptr; }

  ~Rigidbody2D() override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsSystem;
  friend class ContactTracker;

  RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
  float gravityScale_ = 1;
  float mass_ = 1;
  bool freezeRotation_ = false;
  Vec2 velocity_{};
  Vec2 velocityBeforeStep_{};  // what contacts report: the solver has acted on the current one

  PhysicsSystem* system_ = nullptr;
  uint32_t objectId_ = 0;
  b2Body* body_ = nullptr;
  std::vector<Collider2D*> colliders_;  // on its body, in the order they joined
  bool hasMoveTarget_ = false;
  Vec2 moveTarget_{};
};

}  // namespace engine

HT_ENUM_NAMES(engine::RigidbodyType2D, {"Dynamic", 0}, {"Kinematic", 1}, {"Static", 2})
HT_ENUM_NAMES(engine::ForceMode2D, {"Force", 0}, {"Impulse", 1})
