/*
 * Keeps a body's settings in the component and mirrors them into a Box2D body while one exists.
 * Awake looks up the PhysicsSystem, and the lifecycle calls report to it from then on. Without a
 * body, settings are only stored and forces are dropped. Setters that disturb the mass call the
 * system afterwards, and pose setters go through the transform.
 */
#include "platform/physics/rigidbody_2d.h"

#include <algorithm>

#include <box2d/box2d.h>

#include "platform/core/codec.h"
#include "platform/core/world.h"
#include "platform/physics/physics_system.h"

namespace engine {

HT_DEFINE_COMPONENT(Rigidbody2D)

void Rigidbody2D::Describe(TypeBuilder<Rigidbody2D>& t) {
  t.Field("bodyType", &Rigidbody2D::bodyType_)
      .Field("gravityScale", &Rigidbody2D::gravityScale_)
      .Field("mass", &Rigidbody2D::mass_)
      .Range(0, 1e6)
      .Field("freezeRotation", &Rigidbody2D::freezeRotation_)
      .Field("velocity", &Rigidbody2D::velocity_);
}

// Covers a component deleted without OnDestroy; after a normal teardown BodyDestroyed may see the
// same component a second time.
Rigidbody2D::~Rigidbody2D() {
  if (system_) system_->BodyDestroyed(*this);
}

void Rigidbody2D::Awake() {
  system_ = world().GetSystem<PhysicsSystem>();
  if (system_) system_->BodyAwake(*this);
}

void Rigidbody2D::OnEnable() {
  if (system_) system_->BodyEnabled(*this);
}

void Rigidbody2D::OnDisable() {
  if (system_) system_->BodyDisabled(*this);
}

void Rigidbody2D::OnDestroy() {
  if (system_) system_->BodyDestroyed(*this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  bodyType_ = type;
  if (!body_) return;
  b2BodyType t = type == RigidbodyType2D::Dynamic ? b2_dynamicBody
                 : type == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                       : b2_staticBody;
  // SetType makes Box2D recompute the mass from the fixtures and destroy the body's contacts, so
  // the system is told only afterwards.
  body_->SetType(t);
  system_->BodyTypeChanged(*this);
}

void Rigidbody2D::SetGravityScale(float scale) {
  gravityScale_ = scale;
  if (body_) body_->SetGravityScale(scale);
}

void Rigidbody2D::SetMass(float mass) {
  mass_ = std::max(mass, kMinimumMass);
  if (body_) system_->UpdateMass(*this);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
  freezeRotation_ = freeze;
  if (!body_) return;
  body_->SetFixedRotation(freeze);  // recomputes the mass from the shapes
  system_->UpdateMass(*this);
}

// The solver changes the body's velocity, not velocity_, so the field answers only without a body.
Vec2 Rigidbody2D::velocity() const {
  if (!body_) return velocity_;
  const b2Vec2& v = body_->GetLinearVelocity();
  return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
  velocity_ = velocity;
  if (body_) body_->SetLinearVelocity({velocity.x, velocity.y});
}

float Rigidbody2D::angularVelocity() const { return body_ ? body_->GetAngularVelocity() * kRadToDeg : 0; }

// Unlike the linear velocity this has no stored copy, so a call without a body is lost.
void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  if (body_) body_->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

Vec2 Rigidbody2D::position() const {
  if (!body_) return transform().position();
  return {body_->GetPosition().x, body_->GetPosition().y};
}

float Rigidbody2D::rotation() const { return body_ ? body_->GetAngle() * kRadToDeg : transform().rotation(); }

void Rigidbody2D::SetPosition(Vec2 position) { transform().SetPosition(position); }

void Rigidbody2D::SetRotation(float degrees) { transform().SetRotation(degrees); }

void Rigidbody2D::MovePosition(Vec2 position) {
  if (!body_) {
    transform().SetPosition(position);
    return;
  }
  // Only noted for the next step; a second call before then replaces the target.
  hasMoveTarget_ = true;
  moveTarget_ = position;
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
  if (!body_) return;
  // An impulse changes the velocity at once, a force is gathered until the step: with mass 1, an
  // impulse of 2 adds 2 to the speed, a force of 2 over 0.02 s adds 0.04. The last argument wakes
  // a sleeping body.
  if (mode == ForceMode2D::Impulse) body_->ApplyLinearImpulseToCenter({force.x, force.y}, true);
  else body_->ApplyForceToCenter({force.x, force.y}, true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  if (!body_) return;
  if (mode == ForceMode2D::Impulse) body_->ApplyAngularImpulse(torque, true);
  else body_->ApplyTorque(torque, true);
}

// Also false without a body, so IsSleeping() is true then.
bool Rigidbody2D::IsAwake() const { return body_ && body_->IsAwake(); }

void Rigidbody2D::Sleep() {
  if (body_) body_->SetAwake(false);
}

void Rigidbody2D::WakeUp() {
  if (body_) body_->SetAwake(true);
}

}  // namespace engine
