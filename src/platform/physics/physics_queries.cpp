// Ray casts and overlap tests of PhysicsSystem.

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

#include "platform/core/game_object.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_system.h"

namespace engine {
namespace {

// Long enough to cross any level; Box2D needs an end point.
constexpr float kLongestRay = 100000.0f;
// Rays up to this long (probes, mostly) are cast by testing the shapes in their box.
constexpr float kShortRay = 2.0f;
// Rays up to this long (beams, sight lines) make one search of Box2D's tree for both their
// start and their way; longer ones, whose box would take in too much, use Box2D's ray cast.
constexpr float kMediumRay = 8.0f;

Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

// One hit per collider, the nearest.
void KeepHit(std::vector<RaycastHit2D>& hits, const RaycastHit2D& hit) {
  for (RaycastHit2D& h : hits) {
    if (h.collider != hit.collider) continue;
    if (hit.fraction < h.fraction) h = hit;
    return;
  }
  hits.push_back(hit);
}

class RayCollector final : public b2RayCastCallback {
 public:
  using Accept = bool (*)(const void* ctx, const Collider2D& c, Vec2 normal);
  RayCollector(std::vector<RaycastHit2D>& hits, float length, Accept accept, const void* ctx)
      : hits_(hits), length_(length), accept_(accept), ctx_(ctx) {}

  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    Collider2D* c = ColliderOf(fixture);
    if (!c || !accept_(ctx_, *c, {normal.x, normal.y})) return -1;
    KeepHit(hits_, {c, {point.x, point.y}, {normal.x, normal.y}, fraction * length_, fraction});
    return 1;
  }

 private:
  std::vector<RaycastHit2D>& hits_;
  float length_;
  Accept accept_;
  const void* ctx_;
};

// A ray that starts on a collider's surface counts as starting inside it, within a margin
// well below a millimetre that absorbs the rounding of origins computed from the collider's
// own edges (a probe from a character's side must always see the character first).
constexpr float kSurfaceMargin = 1e-4f;

bool AtOrInside(const b2Fixture& fixture, Vec2 p) {
  const b2Transform& xf = fixture.GetBody()->GetTransform();
  const b2Vec2 local = b2MulT(xf, b2Vec2(p.x, p.y));
  const b2Shape* shape = fixture.GetShape();
  switch (shape->GetType()) {
    case b2Shape::e_circle: {
      const auto* circle = static_cast<const b2CircleShape*>(shape);
      float r = circle->m_radius + kSurfaceMargin;
      return b2DistanceSquared(local, circle->m_p) <= r * r;
    }
    case b2Shape::e_polygon: {
      // Inside every face pushed out by the margin (the outline itself, not the contact skin).
      const auto* polygon = static_cast<const b2PolygonShape*>(shape);
      for (int i = 0; i < polygon->m_count; ++i) {
        if (b2Dot(polygon->m_normals[i], local - polygon->m_vertices[i]) > kSurfaceMargin) return false;
      }
      return true;
    }
    case b2Shape::e_edge: {
      const auto* edge = static_cast<const b2EdgeShape*>(shape);
      b2Vec2 d = edge->m_vertex2 - edge->m_vertex1;
      float t = b2Clamp(b2Dot(local - edge->m_vertex1, d) / b2Dot(d, d), 0.0f, 1.0f);
      return b2DistanceSquared(local, edge->m_vertex1 + t * d) <= kSurfaceMargin * kSurfaceMargin;
    }
    default:
      return false;
  }
}

// Shapes under a point: a ray starting inside a collider hits it where it starts.
class StartCollector final : public b2QueryCallback {
 public:
  StartCollector(std::vector<RaycastHit2D>& hits, Vec2 origin, Vec2 back, RayCollector::Accept accept,
                 const void* ctx)
      : hits_(hits), origin_(origin), back_(back), accept_(accept), ctx_(ctx) {}

  bool ReportFixture(b2Fixture* fixture) override {
    Collider2D* c = ColliderOf(fixture);
    if (!c || !AtOrInside(*fixture, origin_) || !accept_(ctx_, *c, back_)) return true;
    KeepHit(hits_, {c, origin_, back_, 0, 0});
    return true;
  }

 private:
  std::vector<RaycastHit2D>& hits_;
  Vec2 origin_, back_;
  RayCollector::Accept accept_;
  const void* ctx_;
};

// A short ray: one pass over the shapes near it tests both where it starts and what it meets.
class SegmentCollector final : public b2QueryCallback {
 public:
  SegmentCollector(std::vector<RaycastHit2D>& hits, Vec2 origin, Vec2 dir, float length, RayCollector::Accept accept,
                   const void* ctx)
      : hits_(hits), origin_(origin), dir_(dir), length_(length), accept_(accept), ctx_(ctx) {
    input_.p1 = {origin.x, origin.y};
    input_.p2 = {origin.x + dir.x * length, origin.y + dir.y * length};
    input_.maxFraction = 1;
  }

  b2AABB Box() const {
    b2AABB box;
    box.lowerBound = b2Min(input_.p1, input_.p2) - b2Vec2(b2_linearSlop, b2_linearSlop);
    box.upperBound = b2Max(input_.p1, input_.p2) + b2Vec2(b2_linearSlop, b2_linearSlop);
    return box;
  }

  bool ReportFixture(b2Fixture* fixture) override {
    Collider2D* c = ColliderOf(fixture);
    if (!c) return true;
    if (AtOrInside(*fixture, origin_)) {
      if (accept_(ctx_, *c, -dir_)) KeepHit(hits_, {c, origin_, -dir_, 0, 0});
      return true;
    }
    b2RayCastOutput out;
    if (length_ <= 0 || !fixture->RayCast(&out, input_, 0)) return true;
    Vec2 normal{out.normal.x, out.normal.y};
    if (!accept_(ctx_, *c, normal)) return true;
    Vec2 point = origin_ + dir_ * (out.fraction * length_);
    KeepHit(hits_, {c, point, normal, out.fraction * length_, out.fraction});
    return true;
  }

 private:
  std::vector<RaycastHit2D>& hits_;
  Vec2 origin_, dir_;
  float length_;
  b2RayCastInput input_;
  RayCollector::Accept accept_;
  const void* ctx_;
};

// Colliders whose shapes overlap a query shape (or contain a point when `shape` is null).
class OverlapCollector final : public b2QueryCallback {
 public:
  using Accept = bool (*)(const void* ctx, const Collider2D& c);
  OverlapCollector(std::vector<Collider2D*>& out, const b2Shape* shape, const b2Transform& xf, Vec2 point,
                   Accept accept, const void* ctx)
      : out_(out), shape_(shape), xf_(xf), point_(point), accept_(accept), ctx_(ctx) {}

  bool ReportFixture(b2Fixture* fixture) override {
    Collider2D* c = ColliderOf(fixture);
    if (!c || !accept_(ctx_, *c)) return true;
    bool hit = shape_ ? b2TestOverlap(shape_, 0, fixture->GetShape(), 0, xf_, fixture->GetBody()->GetTransform())
                      : fixture->TestPoint({point_.x, point_.y});
    if (hit) out_.push_back(c);
    return true;
  }

 private:
  std::vector<Collider2D*>& out_;
  const b2Shape* shape_;
  b2Transform xf_;
  Vec2 point_;
  Accept accept_;
  const void* ctx_;
};

struct FilterContext {
  const PhysicsSystem* system;
  const ContactFilter2D* filter;
};

// Where a ray starts, for the shapes it starts in.
b2AABB StartBox(Vec2 origin) {
  b2AABB at;
  at.lowerBound = {origin.x - b2_linearSlop, origin.y - b2_linearSlop};
  at.upperBound = {origin.x + b2_linearSlop, origin.y + b2_linearSlop};
  return at;
}

// A segment's box as the tree's ray cast builds it (its far end through the fraction 1).
b2AABB SegmentBox(b2Vec2 p1, b2Vec2 p2) {
  const b2Vec2 t = p1 + 1.0f * (p2 - p1);
  b2AABB box;
  box.lowerBound = b2Min(p1, t);
  box.upperBound = b2Max(p1, t);
  return box;
}

bool Nearer(const RaycastHit2D& a, const RaycastHit2D& b) {
  if (a.fraction != b.fraction) return a.fraction < b.fraction;
  return a.collider->serial() < b.collider->serial();
}

}  // namespace

bool PhysicsSystem::Passes(const ContactFilter2D& filter, const Collider2D& c) const {
  if (!filter.PassesTrigger(c.isTrigger())) return false;
  if (!filter.PassesLayer(c.gameObject().layer())) return false;
  return !filter.useDepth || filter.PassesDepth(c.transform().position3().z);
}

ContactFilter2D PhysicsSystem::MaskFilter(LayerMask mask) const {
  ContactFilter2D f;
  f.SetLayerMask(mask);
  f.useTriggers = queriesHitTriggers_;
  return f;
}

void PhysicsSystem::CastInto(Vec2 origin, Vec2 direction, float distance, const ContactFilter2D& filter,
                             std::vector<RaycastHit2D>& hits) const {
  hits.clear();
  Vec2 dir = direction.Normalized();
  if (dir.SqrMagnitude() == 0 || !(distance >= 0)) return;
  float length = std::min(distance, kLongestRay);
  FilterContext ctx{this, &filter};
  RayCollector::Accept accept = [](const void* p, const Collider2D& c, Vec2 normal) {
    const auto* fc = static_cast<const FilterContext*>(p);
    return fc->system->Passes(*fc->filter, c) && fc->filter->PassesNormal(normal);
  };
  if (length <= kShortRay) {
    SegmentCollector segment(hits, origin, dir, length, accept, &ctx);
    world_->QueryAABB(&segment, segment.Box());
    std::sort(hits.begin(), hits.end(), Nearer);
    return;
  }
  StartCollector inside(hits, origin, -dir, accept, &ctx);
  const b2AABB at = StartBox(origin);
  RayCollector along(hits, length, accept, &ctx);
  const b2Vec2 p1{origin.x, origin.y};
  const Vec2 end = origin + dir * length;
  const b2Vec2 p2{end.x, end.y};
  if (length > 0 && length <= kMediumRay) {
    b2AABB all;
    all.Combine(at, SegmentBox(p1, p2));
    GatherLeaves(all);
    CastLeaves(inside, at, along, p1, p2);
  } else {
    world_->QueryAABB(&inside, at);
    if (length > 0) world_->RayCast(&along, p1, p2);
  }
  std::sort(hits.begin(), hits.end(), Nearer);
}

// The broad-phase leaves whose box meets `box`, in the order Box2D's searches meet them.
void PhysicsSystem::GatherLeaves(const b2AABB& box) const {
  const b2BroadPhase& broadPhase = world_->GetContactManager().m_broadPhase;
  leafScratch_.clear();
  struct Gather {
    const b2BroadPhase& broadPhase;
    std::vector<Leaf>& leaves;
    bool QueryCallback(int32 proxy) {
      leaves.push_back({static_cast<b2FixtureProxy*>(broadPhase.GetUserData(proxy))->fixture, proxy});
      return true;
    }
  } gather{broadPhase, leafScratch_};
  broadPhase.Query(&gather, box);
}

// What a query of `at` for `inside` and then b2World::RayCast from p1 to p2 for `along` report,
// in their order, from the gathered leaves (a search over a box holding both). Box2D visits the
// tree in the same order for both (a leaf is reported when its box passes the test a search
// applies to the leaves and their parents alike, and a parent's box holds its leaves'), so the
// leaves passing each test come out of the one search in the order each would have met them;
// every leaf a ray hits passes its box and axis tests. Hits are worked out as
// b2World::RayCast does.
void PhysicsSystem::CastLeaves(b2QueryCallback& inside, const b2AABB& at, b2RayCastCallback& along, b2Vec2 p1,
                               b2Vec2 p2) const {
  const b2BroadPhase& broadPhase = world_->GetContactManager().m_broadPhase;
  for (const Leaf& leaf : leafScratch_) {
    if (b2TestOverlap(broadPhase.GetFatAABB(leaf.proxy), at)) inside.ReportFixture(leaf.fixture);
  }
  const b2AABB segment = SegmentBox(p1, p2);
  b2Vec2 r = p2 - p1;
  r.Normalize();
  const b2Vec2 v = b2Cross(1.0f, r);
  const b2Vec2 absV = b2Abs(v);
  b2RayCastInput input;
  input.p1 = p1;
  input.p2 = p2;
  input.maxFraction = 1;
  for (const Leaf& leaf : leafScratch_) {
    const b2AABB& box = broadPhase.GetFatAABB(leaf.proxy);
    if (!b2TestOverlap(box, segment)) continue;
    if (b2Abs(b2Dot(v, p1 - box.GetCenter())) - b2Dot(absV, box.GetExtents()) > 0.0f) continue;
    const auto* proxy = static_cast<const b2FixtureProxy*>(broadPhase.GetUserData(leaf.proxy));
    b2RayCastOutput out;
    if (!leaf.fixture->RayCast(&out, input, proxy->childIndex)) continue;
    const float fraction = out.fraction;
    along.ReportFixture(leaf.fixture, (1.0f - fraction) * p1 + fraction * p2, out.normal, fraction);
  }
}

RaycastHit2D PhysicsSystem::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask) const {
  CastInto(origin, direction, distance, MaskFilter(mask), hitScratch_);
  return hitScratch_.empty() ? RaycastHit2D{} : hitScratch_.front();
}

RaycastHit2D PhysicsSystem::RaycastFirst(std::span<const Vec2> origins, Vec2 direction, float distance, LayerMask mask,
                                          size_t& which) const {
  which = 0;
  if (origins.empty()) return {};
  const Vec2 dir = direction.Normalized();
  const float length = std::min(distance, kLongestRay);
  const bool shared = dir.SqrMagnitude() != 0 && distance >= 0 && length > kShortRay && length <= kMediumRay;
  if (!shared) {
    for (which = 0;; ++which) {
      RaycastHit2D hit = Raycast(origins[which], direction, distance, mask);
      if (hit || which + 1 == origins.size()) return hit;
    }
  }
  b2AABB all = StartBox(origins[0]);
  for (Vec2 origin : origins) {
    const Vec2 end = origin + dir * length;
    all.Combine(StartBox(origin));
    all.Combine(SegmentBox({origin.x, origin.y}, {end.x, end.y}));
  }
  GatherLeaves(all);
  const ContactFilter2D filter = MaskFilter(mask);
  FilterContext ctx{this, &filter};
  RayCollector::Accept accept = [](const void* p, const Collider2D& c, Vec2 normal) {
    const auto* fc = static_cast<const FilterContext*>(p);
    return fc->system->Passes(*fc->filter, c) && fc->filter->PassesNormal(normal);
  };
  for (which = 0; which < origins.size(); ++which) {
    const Vec2 origin = origins[which];
    const Vec2 end = origin + dir * length;
    hitScratch_.clear();
    StartCollector inside(hitScratch_, origin, -dir, accept, &ctx);
    RayCollector along(hitScratch_, length, accept, &ctx);
    CastLeaves(inside, StartBox(origin), along, {origin.x, origin.y}, {end.x, end.y});
    if (hitScratch_.empty()) continue;
    std::sort(hitScratch_.begin(), hitScratch_.end(), Nearer);
    return hitScratch_.front();
  }
  which = origins.size() - 1;
  return {};
}

int PhysicsSystem::CopyHits(std::span<RaycastHit2D> results) const {
  size_t n = std::min(results.size(), hitScratch_.size());
  std::copy_n(hitScratch_.begin(), n, results.begin());
  return static_cast<int>(n);
}

int PhysicsSystem::Raycast(Vec2 origin, Vec2 direction, const ContactFilter2D& filter,
                           std::span<RaycastHit2D> results, float distance) const {
  CastInto(origin, direction, distance, filter, hitScratch_);
  return CopyHits(results);
}

void PhysicsSystem::RaycastEach(std::span<const Vec2> origins, Vec2 direction, const ContactFilter2D& filter,
                                std::span<RaycastHit2D> results, std::span<int> counts, float distance) const {
  const size_t rays = std::min(origins.size(), counts.size());
  if (rays == 0) return;
  const size_t perRay = results.size() / origins.size();
  auto out = [&](size_t i) { return results.subspan(i * perRay, perRay); };
  Vec2 dir = direction.Normalized();
  const bool none = dir.SqrMagnitude() == 0 || !(distance >= 0);
  const float length = none ? 0 : std::min(distance, kLongestRay);
  if (none || length > kShortRay) {
    for (size_t i = 0; i < rays; ++i) counts[i] = Raycast(origins[i], direction, filter, out(i), distance);
    return;
  }
  FilterContext ctx{this, &filter};
  RayCollector::Accept accept = [](const void* p, const Collider2D& c, Vec2 normal) {
    const auto* fc = static_cast<const FilterContext*>(p);
    return fc->system->Passes(*fc->filter, c) && fc->filter->PassesNormal(normal);
  };
  // The broad phase reports the leaves whose box meets the query box in the same tree order
  // whatever that box is, so the leaves under all the rays, each kept for the rays whose own
  // box it meets, are what a search per ray would report, in its order.
  const b2BroadPhase& broadPhase = world_->GetContactManager().m_broadPhase;
  b2AABB all;
  for (size_t i = 0; i < rays; ++i) {
    const b2AABB box = SegmentCollector(hitScratch_, origins[i], dir, length, accept, &ctx).Box();
    if (i == 0) all = box;
    else all.Combine(box);
  }
  GatherLeaves(all);
  for (size_t i = 0; i < rays; ++i) {
    hitScratch_.clear();
    SegmentCollector segment(hitScratch_, origins[i], dir, length, accept, &ctx);
    const b2AABB box = segment.Box();
    for (const Leaf& leaf : leafScratch_) {
      if (b2TestOverlap(broadPhase.GetFatAABB(leaf.proxy), box)) segment.ReportFixture(leaf.fixture);
    }
    std::sort(hitScratch_.begin(), hitScratch_.end(), Nearer);
    counts[i] = CopyHits(out(i));
  }
}

void PhysicsSystem::RaycastAll(Vec2 origin, Vec2 direction, float distance, LayerMask mask,
                               std::vector<RaycastHit2D>& results) const {
  CastInto(origin, direction, distance, MaskFilter(mask), results);
}

std::vector<RaycastHit2D> PhysicsSystem::RaycastAll(Vec2 origin, Vec2 direction, float distance,
                                                    LayerMask mask) const {
  std::vector<RaycastHit2D> hits;
  RaycastAll(origin, direction, distance, mask, hits);
  return hits;
}

// ---- overlaps ---------------------------------------------------------------------------

void PhysicsSystem::OverlapInto(const b2Shape& shape, const b2Transform& xf, const ContactFilter2D& filter) const {
  colliderScratch_.clear();
  FilterContext ctx{this, &filter};
  OverlapCollector::Accept accept = [](const void* p, const Collider2D& c) {
    const auto* fc = static_cast<const FilterContext*>(p);
    return fc->system->Passes(*fc->filter, c);
  };
  OverlapCollector collector(colliderScratch_, &shape, xf, {}, accept, &ctx);
  b2AABB box;
  shape.ComputeAABB(&box, xf, 0);
  world_->QueryAABB(&collector, box);
}

void PhysicsSystem::PointInto(Vec2 point, const ContactFilter2D& filter) const {
  colliderScratch_.clear();
  FilterContext ctx{this, &filter};
  OverlapCollector::Accept accept = [](const void* p, const Collider2D& c) {
    const auto* fc = static_cast<const FilterContext*>(p);
    return fc->system->Passes(*fc->filter, c);
  };
  b2Transform none;
  none.SetIdentity();
  OverlapCollector collector(colliderScratch_, nullptr, none, point, accept, &ctx);
  b2AABB box;
  box.lowerBound = {point.x - b2_linearSlop, point.y - b2_linearSlop};
  box.upperBound = {point.x + b2_linearSlop, point.y + b2_linearSlop};
  world_->QueryAABB(&collector, box);
}

// Sorts the found colliders by age, one entry each, and copies what fits.
int PhysicsSystem::CopyColliders(std::span<Collider2D*> results) const {
  auto& v = colliderScratch_;
  std::sort(v.begin(), v.end(), [](const Collider2D* a, const Collider2D* b) { return a->serial() < b->serial(); });
  v.erase(std::unique(v.begin(), v.end()), v.end());
  size_t n = std::min(results.size(), v.size());
  std::copy_n(v.begin(), n, results.begin());
  return static_cast<int>(n);
}

int PhysicsSystem::OverlapBox(Vec2 center, Vec2 size, float angle, const ContactFilter2D& filter,
                              std::span<Collider2D*> results) const {
  b2PolygonShape box;
  box.SetAsBox(std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f);
  box.m_radius = 0;
  b2Transform xf({center.x, center.y}, b2Rot(angle * kDegToRad));
  OverlapInto(box, xf, filter);
  return CopyColliders(results);
}

int PhysicsSystem::OverlapCircle(Vec2 center, float radius, const ContactFilter2D& filter,
                                 std::span<Collider2D*> results) const {
  b2CircleShape circle;
  circle.m_radius = std::fabs(radius);
  b2Transform xf({center.x, center.y}, b2Rot(0));
  OverlapInto(circle, xf, filter);
  return CopyColliders(results);
}

Collider2D* PhysicsSystem::OverlapBox(Vec2 center, Vec2 size, float angle, LayerMask mask) const {
  Collider2D* found = nullptr;
  OverlapBox(center, size, angle, MaskFilter(mask), std::span<Collider2D*>(&found, 1));
  return found;
}

Collider2D* PhysicsSystem::OverlapCircle(Vec2 center, float radius, LayerMask mask) const {
  Collider2D* found = nullptr;
  OverlapCircle(center, radius, MaskFilter(mask), std::span<Collider2D*>(&found, 1));
  return found;
}

Collider2D* PhysicsSystem::OverlapPoint(Vec2 point, LayerMask mask) const {
  PointInto(point, MaskFilter(mask));
  Collider2D* found = nullptr;
  CopyColliders(std::span<Collider2D*>(&found, 1));
  return found;
}

}  // namespace engine
