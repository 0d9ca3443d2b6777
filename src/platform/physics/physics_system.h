#pragma once
// The 2D physics world (Box2D underneath). Once per physics step it steps the bodies, writes
// the poses of moving bodies back to their transforms, then reports trigger and collision
// contacts (enter, stay, exit) to the components of the objects involved whose class
// overrides the call, in the order the colliders were made. Queries see the world as it is
// now: a transform set by code has already moved its bodies. Add it to the world before
// loading scenes:
//   world.AddSystem(std::make_unique<PhysicsSystem>(world));

#include <chrono>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/core/asset_refs.h"
#include "platform/core/math.h"
#include "platform/core/system.h"
#include "platform/physics/contact_filter_2d.h"
#include "platform/physics/raycast_hit_2d.h"

class b2World;
class b2Body;
class b2Fixture;
class b2Shape;
class b2QueryCallback;
class b2RayCastCallback;
struct b2AABB;
struct b2Transform;
struct b2Vec2;

namespace engine {

class Collider2D;
class ContactTracker;
class LayerFilter;
class Rigidbody2D;
class Transform;
class World;

class PhysicsSystem final : public System {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();
  static constexpr LayerMask kAllLayers{0xFFFFFFFFu};

  explicit PhysicsSystem(World& world);
  ~PhysicsSystem() override;
  PhysicsSystem(const PhysicsSystem&) = delete;
  PhysicsSystem& operator=(const PhysicsSystem&) = delete;

  Vec2 gravity() const;
  void SetGravity(Vec2 gravity);
  // Whether the queries that take no filter see trigger colliders (they do unless told).
  bool queriesHitTriggers() const { return queriesHitTriggers_; }
  void SetQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }

  // ---- queries -------------------------------------------------------------------------
  // A ray that starts inside a collider hits it at distance 0. Hits are nearest first.
  RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = kInfinity, LayerMask mask = kAllLayers) const;
  // At most results.size() hits through the filter, nearest first; returns how many.
  int Raycast(Vec2 origin, Vec2 direction, const ContactFilter2D& filter, std::span<RaycastHit2D> results,
              float distance = kInfinity) const;
  // Every hit, nearest first, into `results` (its storage is reused).
  void RaycastAll(Vec2 origin, Vec2 direction, float distance, LayerMask mask, std::vector<RaycastHit2D>& results) const;
  std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance = kInfinity,
                                       LayerMask mask = kAllLayers) const;
  // Parallel rays, one per origin, each giving what Raycast() gives it (counts[i] hits in
  // results[i * perRay ...], perRay = results.size() / origins.size()); short ones share one
  // search of the broad phase.
  void RaycastEach(std::span<const Vec2> origins, Vec2 direction, const ContactFilter2D& filter,
                   std::span<RaycastHit2D> results, std::span<int> counts, float distance = kInfinity) const;
  // The first of parallel rays, in the order of `origins`, that meets anything: its nearest
  // hit as Raycast() gives it, and its index in `which` (the last ray's when none meets
  // anything). Rays of a few metres share one search of the broad phase.
  RaycastHit2D RaycastFirst(std::span<const Vec2> origins, Vec2 direction, float distance, LayerMask mask,
                            size_t& which) const;

  // Overlaps give colliders in the order they were made. `angle` in degrees.
  Collider2D* OverlapBox(Vec2 center, Vec2 size, float angle, LayerMask mask = kAllLayers) const;
  int OverlapBox(Vec2 center, Vec2 size, float angle, const ContactFilter2D& filter,
                 std::span<Collider2D*> results) const;
  Collider2D* OverlapCircle(Vec2 center, float radius, LayerMask mask = kAllLayers) const;
  int OverlapCircle(Vec2 center, float radius, const ContactFilter2D& filter, std::span<Collider2D*> results) const;
  Collider2D* OverlapPoint(Vec2 point, LayerMask mask = kAllLayers) const;

  // ---- engine hooks --------------------------------------------------------------------
  void BeginFrame(World&) override;
  void PhysicsStep(World&, float dt) override;
  void TransformChanged(GameObject& object) override;
  void LayerChanged(GameObject& object) override;
  void ScenesUnloading(World&) override;
  // A body's velocity beside its object's pose in the state dump.
  void DumpObject(const GameObject& object, Json& entry) const override;

  // Contacts as of the last step (tests and benchmarks).
  size_t contactCount() const;
  // Colliders the last step's trigger pass looked at: those that moved and those they met
  // (tests and benchmarks).
  size_t triggerVisits() const;
  // The Box2D world underneath (benchmarks, debug drawing).
  b2World& box2d() { return *world_; }
  // Real time spent inside b2World::Step so far (benchmarks weigh the frame against it).
  std::chrono::nanoseconds box2dStepTime() const { return box2dStepTime_; }

 private:
  friend class Collider2D;
  friend class Rigidbody2D;
  friend class ContactTracker;

  struct ObjectEntry {
    Rigidbody2D* body = nullptr;
    std::vector<Collider2D*> colliders;
    // One static body for all of the object's colliders that belong to no Rigidbody2D (a
    // tile map's ground pieces: one body, a fixture each), made for the first, gone with the last.
    b2Body* staticBody = nullptr;
    int staticUsers = 0;
  };

  // Calls from the components.
  void ColliderAwake(Collider2D& c);
  void ColliderEnabled(Collider2D& c);
  void ColliderDisabled(Collider2D& c);
  void ColliderDestroyed(Collider2D& c);
  void ColliderShapeChanged(Collider2D& c);
  void BodyAwake(Rigidbody2D& rb);
  void BodyEnabled(Rigidbody2D& rb);
  void BodyDisabled(Rigidbody2D& rb);
  void BodyDestroyed(Rigidbody2D& rb);
  void UpdateMass(Rigidbody2D& rb);
  void BodyTypeChanged(Rigidbody2D& rb);

  // Which body a collider belongs to, and putting its shapes there.
  Rigidbody2D* OwnerOf(const GameObject& object) const;
  Rigidbody2D* OwnerOf(const GameObject& object, const ObjectEntry& entry) const;
  void Attach(Collider2D& c);
  void Detach(Collider2D& c);
  void BuildFixtures(Collider2D& c);
  b2Body& JoinStaticBody(const Collider2D& c);
  void LeaveStaticBody(const Collider2D& c);
  void RehomeUnder(const GameObject& root);
  void CollidersUnder(const GameObject& object, std::vector<Collider2D*>& out) const;

  // Keeping bodies and transforms together.
  void SyncSubtree(const GameObject& top, GameObject& object);
  void SyncObject(const GameObject& top, GameObject& object, ObjectEntry& entry);
  void BeginStep(float dt);
  void FinishMoves();
  void WriteBackPoses();

  // Query helpers (physics_queries.cpp).
  bool Passes(const ContactFilter2D& filter, const Collider2D& c) const;
  void CastInto(Vec2 origin, Vec2 direction, float distance, const ContactFilter2D& filter,
                std::vector<RaycastHit2D>& hits) const;
  void GatherLeaves(const b2AABB& box) const;
  void CastLeaves(b2QueryCallback& inside, const b2AABB& at, b2RayCastCallback& along, b2Vec2 p1, b2Vec2 p2) const;
  int CopyHits(std::span<RaycastHit2D> results) const;
  void OverlapInto(const b2Shape& shape, const b2Transform& xf, const ContactFilter2D& filter) const;
  void PointInto(Vec2 point, const ContactFilter2D& filter) const;
  int CopyColliders(std::span<Collider2D*> results) const;
  ContactFilter2D MaskFilter(LayerMask mask) const;

  World& engine_;
  std::unique_ptr<LayerFilter> filter_;
  std::unique_ptr<b2World> world_;
  std::unique_ptr<ContactTracker> tracker_;
  std::unordered_map<uint32_t, ObjectEntry> objects_;  // by object id
  std::vector<Rigidbody2D*> liveBodies_;
  std::vector<Collider2D*> rehomeScratch_;
  mutable std::vector<RaycastHit2D> hitScratch_;
  struct Leaf {
    b2Fixture* fixture;
    int proxy;
  };
  mutable std::vector<Leaf> leafScratch_;  // broad-phase leaves shared by parallel rays
  mutable std::vector<Collider2D*> colliderScratch_;
  const GameObject* writingBack_ = nullptr;
  uint32_t nextSerial_ = 1;
  bool queriesHitTriggers_ = true;
  std::chrono::nanoseconds box2dStepTime_{0};
};

}  // namespace engine
