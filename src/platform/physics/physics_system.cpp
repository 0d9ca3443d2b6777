/*
 * Steps a Box2D world and keeps it matched with the game objects in both directions. A table keyed
 * by object id links an object to its rigidbody, its colliders and a static body for colliders
 * that have no rigidbody above them. Each step starts the requested moves, runs Box2D, copies the
 * poses back to the transforms, then lets the contact tracker update and dispatch. Outside the
 * step, transform changes push poses into bodies. Fixtures come and go through Attach and Detach,
 * which also keep collider ownership and body mass up to date.
 */
#include "platform/physics/physics_system.h"

#include "platform/core/codec.h"

#include <algorithm>

#include <box2d/box2d.h>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/contact_tracker.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/physics/shape_builder.h"

namespace engine {
namespace {

// More solver iterations make contacts firmer and cost more time per step.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
Vec2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }

b2BodyType ToB2(RigidbodyType2D t) {
  switch (t) {
    case RigidbodyType2D::Dynamic: return b2_dynamicBody;
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
  }
  // Reached if the value matches none of the enumerators; such a body is treated as dynamic.
  return b2_dynamicBody;
}

// The pointer is the one BuildFixtures stores in each fixture definition.
Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

// Puts a body where its transform is; false when it already was there.
bool PlaceBody(b2Body& body, const Transform& t) {
  b2Vec2 p = ToB2(t.position());
  float angle = t.rotation() * kDegToRad;
  // The comparison is exact, so a body already in place is neither moved nor woken, and the caller
  // can skip telling the tracker.
  if (p == body.GetPosition() && angle == body.GetAngle()) return false;
  body.SetTransform(p, angle);
  // Moved by its transform, a body must be awake to make contacts: Box2D updates none between
  // two sleeping bodies, so a kinematic one carried into a hero at rest would pass through it.
  if (body.GetType() != b2_staticBody) body.SetAwake(true);
  return true;
}

}  // namespace

// Solid contacts only between colliders whose layers collide. Triggers never make Box2D
// contacts: their overlaps are found by the contact tracker for every pair of body types.
class LayerFilter final : public b2ContactFilter {
 public:
  explicit LayerFilter(const World& world) : world_(world) {}
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    if (a->IsSensor() || b->IsSensor()) return false;
    const Collider2D* ca = ColliderOf(a);
    const Collider2D* cb = ColliderOf(b);
    // A fixture without a collider has no layer to test, so it collides with everything solid.
    if (!ca || !cb) return true;
    // Uses the layer cached on the collider, which BuildFixtures and LayerChanged keep current, so
    // no game object is looked up per pair.
    return world_.project().LayersCollide(ca->layer_, cb->layer_);
  }

 private:
  const World& world_;
};

PhysicsSystem::PhysicsSystem(World& world)
    : engine_(world),
      filter_(std::make_unique<LayerFilter>(world)),
      world_(std::make_unique<b2World>(ToB2(world.project().gravity()))),
      tracker_(std::make_unique<ContactTracker>()) {
  world_->SetContactFilter(filter_.get());
  world_->SetAllowSleeping(true);
  liveBodies_.reserve(256);
  hitScratch_.reserve(64);
  leafScratch_.reserve(64);
  colliderScratch_.reserve(64);
}

PhysicsSystem::~PhysicsSystem() {
  // Whatever outlives the physics world forgets it.
  for (auto& [id, entry] : objects_) {
    // Box2D bodies and fixtures die with the world, so pointers to them are cleared here, along
    // with the links between bodies and colliders.
    if (entry.body) {
      entry.body->system_ = nullptr;
      entry.body->body_ = nullptr;
      entry.body->colliders_.clear();
    }
    for (Collider2D* c : entry.colliders) {
      c->system_ = nullptr;
      c->body_ = nullptr;
      c->rigidbody_ = nullptr;
      c->bodyObject_ = nullptr;
      c->standalone_ = false;
      c->fixtures_.clear();
      c->live_ = false;
    }
    entry.staticBody = nullptr;
  }
}

Vec2 PhysicsSystem::gravity() const { return FromB2(world_->GetGravity()); }

void PhysicsSystem::SetGravity(Vec2 gravity) { world_->SetGravity(ToB2(gravity)); }

size_t PhysicsSystem::contactCount() const { return tracker_->size(); }

size_t PhysicsSystem::triggerVisits() const { return tracker_->triggerVisits(); }

// ---- the step ---------------------------------------------------------------------------

void PhysicsSystem::BeginFrame(World&) { tracker_->SetSilent(false); }

// Silence lasts until the next BeginFrame or PhysicsStep, both of which switch it off.
void PhysicsSystem::ScenesUnloading(World&) { tracker_->SetSilent(true); }

// The order matters: FinishMoves settles positions and velocities before WriteBackPoses copies
// them, and transforms are up to date before the tracker updates and dispatches.
void PhysicsSystem::PhysicsStep(World&, float dt) {
  tracker_->SetSilent(false);
  BeginStep(dt);
  const auto stepStart = std::chrono::steady_clock::now();
  world_->Step(dt, kVelocityIterations, kPositionIterations);
  box2dStepTime_ += std::chrono::steady_clock::now() - stepStart;
  FinishMoves();
  WriteBackPoses();
  tracker_->Update(*world_, engine_.project(), liveBodies_);
  tracker_->Dispatch();
}

// Notes each body's velocity and starts the moves asked for by MovePosition.
void PhysicsSystem::BeginStep(float dt) {
  for (Rigidbody2D* rb : liveBodies_) {
    // Saved for every live body, since FinishMoves puts it back on those that had a move target.
    rb->velocityBeforeStep_ = FromB2(rb->body_->GetLinearVelocity());
    if (!rb->hasMoveTarget_ || dt <= 0) continue;
    // The velocity that covers the distance in one step: from x = 1 to x = 1.5 with dt = 0.02
    // gives 25 units per second. A dt of zero is skipped above to avoid dividing by it.
    rb->body_->SetLinearVelocity(ToB2((rb->moveTarget_ - FromB2(rb->body_->GetPosition())) / dt));
    rb->body_->SetAwake(true);
  }
}

void PhysicsSystem::FinishMoves() {
  for (Rigidbody2D* rb : liveBodies_) {
    if (!rb->hasMoveTarget_) continue;
    rb->hasMoveTarget_ = false;
    // Box2D caps travel per step and rounds, so a kinematic body is set exactly on its target.
    // Other bodies stay where the solver left them, which may be short of the target if something
    // blocked the way.
    if (rb->body_->GetType() == b2_kinematicBody) {
      rb->body_->SetTransform(ToB2(rb->moveTarget_), rb->body_->GetAngle());
      tracker_->Touch(*rb->body_);
    }
    // The travel velocity was meant for this one step; left in place, the body would keep drifting
    // after the move.
    rb->body_->SetLinearVelocity(ToB2(rb->velocityBeforeStep_));
  }
}

void PhysicsSystem::WriteBackPoses() {
  for (size_t i = 0; i < liveBodies_.size(); ++i) {
    Rigidbody2D* rb = liveBodies_[i];
    b2Body* b = rb->body_;
    if (b->GetType() == b2_staticBody) continue;
    // Copied before the awake check, so a body that has just fallen asleep does not keep a stale
    // velocity.
    rb->velocity_ = FromB2(b->GetLinearVelocity());
    if (!b->IsAwake()) continue;
    Transform& t = rb->transform();
    Vec2 p = FromB2(b->GetPosition());
    // The transform hears of its own body's move; its body needs no update for it.
    writingBack_ = &rb->gameObject();
    if (p != t.position()) t.SetPosition(p);
    // Compared in radians, the unit Box2D holds, so an unchanged angle does not trigger a
    // transform change.
    if (!rb->freezeRotation_ && b->GetAngle() != t.rotation() * kDegToRad) t.SetRotation(b->GetAngle() * kRadToDeg);
    writingBack_ = nullptr;
  }
}

// ---- transforms and layers --------------------------------------------------------------

void PhysicsSystem::TransformChanged(GameObject& object) {
  if (objects_.empty()) return;
  if (&object == writingBack_) {
    // The moved body already has this pose, but children may carry bodies of their own that must
    // follow. The object stays the top of the change, so colliders riding on its body are not
    // rebuilt.
    for (size_t i = 0; i < object.children().size(); ++i) SyncSubtree(object, *object.children()[i]);
    return;
  }
  SyncSubtree(object, object);
}

// Here `top` is the object whose transform changed and stays the same through the recursion;
// SyncObject needs it to tell what moved along with what.
void PhysicsSystem::SyncSubtree(const GameObject& top, GameObject& object) {
  auto it = objects_.find(object.id());
  if (it != objects_.end()) SyncObject(top, object, it->second);
  for (size_t i = 0; i < object.children().size(); ++i) SyncSubtree(top, *object.children()[i]);
}

// Places the object's bodies first, then rebuilds colliders whose owner, scale or offset from
// their body changed. Rebuilding is the costly path, so colliders that merely rode along are left
// alone.
void PhysicsSystem::SyncObject(const GameObject& top, GameObject& object, ObjectEntry& entry) {
  if (entry.body && entry.body->body_ && PlaceBody(*entry.body->body_, object.transform())) {
    tracker_->Touch(*entry.body->body_);
  }
  if (entry.staticBody && PlaceBody(*entry.staticBody, object.transform())) tracker_->Touch(*entry.staticBody);
  for (size_t i = 0; i < entry.colliders.size(); ++i) {
    Collider2D* c = entry.colliders[i];
    if (!c->live_ || !c->body_) continue;
    if (OwnerOf(object, entry) != c->rigidbody_) {  // re-parented under another body, or out of one
      Detach(*c);
      Attach(*c);
      continue;
    }
    bool rescaled = object.transform().lossyScale() != c->builtScale_;
    if (!c->standalone_) {
      const GameObject& bodyObject = c->rigidbody_->gameObject();
      // With a body on A and a collider on its child B, moving A carries both, so the offset holds
      // and nothing is rebuilt. Moving B alone makes B the top, which A is not under, so the
      // shapes must be built again at the new offset.
      bool movedWithBody = &bodyObject == &top || bodyObject.IsDescendantOf(top);
      if (movedWithBody && !rescaled) continue;
      rescaled = true;  // moved against its body: its shapes sit elsewhere on the body now
    }
    // A standalone collider gets here for a new scale alone, because its static body was already
    // moved above.
    if (rescaled) {
      Detach(*c);
      Attach(*c);
    }
  }
}

void PhysicsSystem::LayerChanged(GameObject& object) {
  auto it = objects_.find(object.id());
  if (it == objects_.end()) return;
  for (Collider2D* c : it->second.colliders) {
    // Refilter just flags contacts for a new check. The filter runs during a later step, by which
    // time the new layer set below is in place.
    for (b2Fixture* f : c->fixtures_) f->Refilter();
    c->layer_ = object.layer();
    tracker_->Touch(*c);
  }
}

// ---- colliders --------------------------------------------------------------------------

void PhysicsSystem::ColliderAwake(Collider2D& c) {
  // Serials rise in the order colliders awake.
  c.serial_ = nextSerial_++;
  c.objectId_ = c.gameObject().id();
  objects_[c.objectId_].colliders.push_back(&c);
}

void PhysicsSystem::ColliderEnabled(Collider2D& c) {
  // The live flag makes repeated calls harmless; a second Attach would build the fixtures twice
  // and count the collider twice.
  if (c.live_) return;
  c.live_ = true;
  Attach(c);
}

void PhysicsSystem::ColliderDisabled(Collider2D& c) {
  if (!c.live_) return;
  c.live_ = false;
  Detach(c);
  tracker_->EndContacts(c, true);
}

void PhysicsSystem::ColliderDestroyed(Collider2D& c) {
  if (c.live_) {
    c.live_ = false;
    // Must come before the table entry is erased, because leaving the static body looks that entry
    // up.
    Detach(c);
    tracker_->EndContacts(c, false);
  }
  tracker_->Forget(c);
  auto it = objects_.find(c.objectId_);
  if (it != objects_.end()) {
    auto& list = it->second.colliders;
    list.erase(std::remove(list.begin(), list.end(), &c), list.end());
    // The entry stays while a rigidbody or another collider on the object still uses it.
    if (list.empty() && !it->second.body) objects_.erase(it);
  }
  c.system_ = nullptr;
}

void PhysicsSystem::ColliderShapeChanged(Collider2D& c) {
  if (!c.live_ || !c.body_) return;
  // Fixtures hold their own copy of the shape, so a change means building them anew. A collider
  // that is not attached picks up the change when it next attaches.
  Detach(c);
  Attach(c);
}

// The same, for an object whose entry is at hand: a body of its own needs no look-up.
Rigidbody2D* PhysicsSystem::OwnerOf(const GameObject& object, const ObjectEntry& entry) const {
  return entry.body && entry.body->body_ ? entry.body : OwnerOf(object);
}

// Walks from the object up through its parents to the nearest one whose body exists in Box2D. A
// disabled rigidbody has none and is passed over, so a body higher up can take its colliders.
Rigidbody2D* PhysicsSystem::OwnerOf(const GameObject& object) const {
  for (const GameObject* o = &object; o; o = o->parent()) {
    auto it = objects_.find(o->id());
    if (it != objects_.end() && it->second.body && it->second.body->body_) return it->second.body;
  }
  return nullptr;
}

// Expects a detached collider. Ownership is settled before the fixtures are built, because
// BuildFixtures needs the body and the standalone flag to place the shapes.
void PhysicsSystem::Attach(Collider2D& c) {
  Rigidbody2D* rb = OwnerOf(c.gameObject());
  c.rigidbody_ = rb;
  // Set when the body sits on another object than the collider, null otherwise.
  c.bodyObject_ = rb && &rb->gameObject() != &c.gameObject() ? &rb->gameObject() : nullptr;
  c.standalone_ = rb == nullptr;
  c.body_ = rb ? rb->body_ : &JoinStaticBody(c);
  if (rb) rb->colliders_.push_back(&c);
  BuildFixtures(c);
  if (rb) UpdateMass(*rb);
}

// Standalone colliders on one object share one static body, made for the first and counted per
// user.
b2Body& PhysicsSystem::JoinStaticBody(const Collider2D& c) {
  ObjectEntry& entry = objects_[c.objectId_];
  if (!entry.staticBody) {
    const Transform& t = c.transform();
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = ToB2(t.position());
    def.angle = t.rotation() * kDegToRad;
    entry.staticBody = world_->CreateBody(&def);
  }
  ++entry.staticUsers;
  return *entry.staticBody;
}

void PhysicsSystem::LeaveStaticBody(const Collider2D& c) {
  auto it = objects_.find(c.objectId_);
  // With two colliders on the object, the first to leave takes the count from 2 to 1 and the body
  // stays; the second takes it to 0 and the body is destroyed.
  if (it == objects_.end() || --it->second.staticUsers > 0) return;
  world_->DestroyBody(it->second.staticBody);
  it->second.staticBody = nullptr;
}

// Undoes Attach and does nothing when already detached. The fixtures go first, while the body that
// owns them still exists.
void PhysicsSystem::Detach(Collider2D& c) {
  if (!c.body_) return;
  for (b2Fixture* f : c.fixtures_) c.body_->DestroyFixture(f);
  c.fixtures_.clear();
  tracker_->Unlist(c);
  if (c.standalone_) LeaveStaticBody(c);
  Rigidbody2D* rb = c.rigidbody_;
  c.body_ = nullptr;
  c.rigidbody_ = nullptr;
  c.bodyObject_ = nullptr;
  c.standalone_ = false;
  if (!rb) return;
  // The collider is sure to be in the list, since Attach adds it whenever it sets a rigidbody.
  rb->colliders_.erase(std::find(rb->colliders_.begin(), rb->colliders_.end(), &c));
  if (rb->body_) UpdateMass(*rb);
}

void PhysicsSystem::BuildFixtures(Collider2D& c) {
  const Transform& t = c.transform();
  b2Transform toBody;
  toBody.SetIdentity();
  if (!c.standalone_) {  // the object's static body stands where the object does
    b2Transform colliderXf(ToB2(t.position()), b2Rot(t.rotation() * kDegToRad));
    // The collider's pose as seen from its body. With the body at (10, 0) turned 90 degrees and
    // the collider at (12, 1), the offset (2, 1) becomes (1, -2) in body space.
    toBody = b2MulT(c.body_->GetTransform(), colliderXf);
  }
  b2FixtureDef def;
  def.friction = c.friction_;
  def.restitution = c.bounciness_;
  // Triggers weigh nothing; solid shapes get equal density, so their areas decide the centre of
  // mass and UpdateMass scales the total.
  def.density = c.isTrigger_ ? 0.0f : 1.0f;
  def.isSensor = c.isTrigger_;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
  // Box2D bodies have no scale, so it goes into the shapes; SyncObject compares this value to know
  // when they are outdated.
  c.builtScale_ = t.lossyScale();
  c.layer_ = c.gameObject().layer();
  ShapeBuilder builder(*c.body_, def, toBody, c.builtScale_, c.fixtures_);
  c.BuildShapes(builder);
  tracker_->Touch(c);
}

// Colliders below `root` that now belong to another body move there, in the order of the
// objects and then of the colliders on each.
void PhysicsSystem::RehomeUnder(const GameObject& root) {
  rehomeScratch_.clear();
  CollidersUnder(root, rehomeScratch_);
  for (Collider2D* c : rehomeScratch_) {
    // Skips colliders that have no body yet and those under a nearer rigidbody, whose owner is
    // unchanged.
    if (!c->body_ || OwnerOf(c->gameObject()) == c->rigidbody_) continue;
    Detach(*c);
    Attach(*c);
  }
}

void PhysicsSystem::CollidersUnder(const GameObject& object, std::vector<Collider2D*>& out) const {
  auto it = objects_.find(object.id());
  if (it != objects_.end()) {
    for (Collider2D* c : it->second.colliders) {
      if (c->live_) out.push_back(c);
    }
  }
  for (const auto& child : object.children()) CollidersUnder(*child, out);
}

// ---- bodies -----------------------------------------------------------------------------

void PhysicsSystem::BodyAwake(Rigidbody2D& rb) {
  rb.objectId_ = rb.gameObject().id();
  ObjectEntry& entry = objects_[rb.objectId_];
  // The first rigidbody to awake on an object takes the slot.
  if (!entry.body) entry.body = &rb;
}

void PhysicsSystem::BodyEnabled(Rigidbody2D& rb) {
  auto it = objects_.find(rb.objectId_);
  if (rb.body_ || it == objects_.end() || it->second.body != &rb) return;  // a second body on one object is ignored
  const Transform& t = rb.transform();
  b2BodyDef def;
  def.type = ToB2(rb.bodyType_);
  def.position = ToB2(t.position());
  def.angle = t.rotation() * kDegToRad;
  def.linearVelocity = ToB2(rb.velocity_);
  def.gravityScale = rb.gravityScale_;
  def.fixedRotation = rb.freezeRotation_;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
  rb.body_ = world_->CreateBody(&def);
  liveBodies_.push_back(&rb);
  // Needs the Box2D body to be set already, because OwnerOf ignores rigidbodies without one.
  RehomeUnder(rb.gameObject());
  // Also covers a body that gained no colliders, which would otherwise miss its configured mass.
  UpdateMass(rb);
}

void PhysicsSystem::BodyDisabled(Rigidbody2D& rb) {
  if (!rb.body_) return;
  // A copy, because Detach removes each collider from the body's own list during the loop.
  rehomeScratch_.assign(rb.colliders_.begin(), rb.colliders_.end());
  for (Collider2D* c : rehomeScratch_) Detach(*c);
  // Kept so that BodyEnabled can start the next body with the same velocity.
  rb.velocity_ = FromB2(rb.body_->GetLinearVelocity());
  rb.hasMoveTarget_ = false;
  world_->DestroyBody(rb.body_);
  // Cleared before the colliders attach again, so OwnerOf no longer picks this body for them.
  rb.body_ = nullptr;
  liveBodies_.erase(std::remove(liveBodies_.begin(), liveBodies_.end(), &rb), liveBodies_.end());
  // Colliders that stay active fall back to a parent's body or their own; the others are
  // being disabled with this body's object and hear of it next.
  for (Collider2D* c : rehomeScratch_) {
    if (c->gameObject().activeInHierarchy() && c->enabled() && !c->destroyed()) Attach(*c);
  }
}

void PhysicsSystem::BodyDestroyed(Rigidbody2D& rb) {
  BodyDisabled(rb);
  auto it = objects_.find(rb.objectId_);
  if (it != objects_.end() && it->second.body == &rb) {
    it->second.body = nullptr;
    if (it->second.colliders.empty()) objects_.erase(it);
  }
  rb.system_ = nullptr;
}

void PhysicsSystem::BodyTypeChanged(Rigidbody2D& rb) {
  if (rb.body_) tracker_->Touch(*rb.body_);  // which pairs may touch has changed
  UpdateMass(rb);
}

void PhysicsSystem::UpdateMass(Rigidbody2D& rb) {
  b2Body* b = rb.body_;
  if (!b || b->GetType() != b2_dynamicBody) return;
  // Recomputes mass, centre and inertia from the fixtures, so repeated calls do not scale an
  // already scaled inertia.
  b->ResetMassData();
  b2MassData md;
  b->GetMassData(&md);
  float mass = std::max(rb.mass_, Rigidbody2D::kMinimumMass);
  if (md.mass > 0) {
    // Inertia grows in proportion to mass: shapes weighing 2 with a wanted mass of 6 triple it,
    // while the centre stays put. Without solid shapes there is nothing to scale, so the mass sits
    // at the origin with no inertia.
    md.I *= mass / md.mass;
  } else {
    md.center.SetZero();
    md.I = 0;
  }
  md.mass = mass;
  b->SetMassData(&md);
}

void PhysicsSystem::DumpObject(const GameObject& object, Json& entry) const {
  if (const Rigidbody2D* body = object.GetComponent<Rigidbody2D>()) {
    Vec2 v = body->velocity();
    entry["velocity"] = Json::array({FloatToJson(v.x), FloatToJson(v.y)});
  }
}

}  // namespace engine
