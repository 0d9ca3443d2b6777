#include "platform/physics/contact_tracker.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include <box2d/box2d.h>

#include "platform/core/game_object.h"
#include "platform/core/project.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"

namespace engine {
namespace {

Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

bool IsStatic(const b2Body* b) { return b->GetType() == b2_staticBody; }

b2Vec2 CircleCentre(const b2Fixture& f) {
  return b2Mul(f.GetBody()->GetTransform(), static_cast<const b2CircleShape*>(f.GetShape())->m_p);
}

// Separating-axis bounds on the distance between a polygon (with its skin) and a convex
// point set: true if it is certainly apart, certainly overlapping (`overlap`), or unknown.
enum class Sat { Apart, Overlap, Unknown };
Sat PolygonAgainst(const b2PolygonShape& p, const b2Transform& xp, const b2Vec2* pts, int count, float radius) {
  float worst = -b2_maxFloat;
  for (int i = 0; i < p.m_count; ++i) {
    b2Vec2 n = b2Mul(xp.q, p.m_normals[i]);
    b2Vec2 v = b2Mul(xp, p.m_vertices[i]);
    float nearest = b2_maxFloat;
    for (int k = 0; k < count; ++k) nearest = std::min(nearest, b2Dot(n, pts[k] - v));
    worst = std::max(worst, nearest);
    if (worst > p.m_radius + radius) return Sat::Apart;
  }
  return worst <= 0 ? Sat::Overlap : Sat::Unknown;
}

// How far a point lies from a convex polygon's outline, 0 inside, in the polygon's own space:
// the face it lies furthest out of, then that face's corners. Past `farEnough` any larger
// answer will do.
float OutsideDistance(const b2PolygonShape& p, const b2Transform& xp, b2Vec2 point, float farEnough) {
  const b2Vec2 local = b2MulT(xp, point);
  int face = 0;
  float out = -b2_maxFloat;
  for (int i = 0; i < p.m_count; ++i) {
    const float s = b2Dot(p.m_normals[i], local - p.m_vertices[i]);
    if (s > out) {
      out = s;
      face = i;
    }
  }
  if (out > farEnough) return out;
  if (out <= 0) return 0;
  const b2Vec2 v1 = p.m_vertices[face];
  const b2Vec2 v2 = p.m_vertices[face + 1 < p.m_count ? face + 1 : 0];
  if (b2Dot(local - v1, v2 - v1) <= 0) return b2Distance(local, v1);
  if (b2Dot(local - v2, v1 - v2) <= 0) return b2Distance(local, v2);
  return out;
}

// Only this close to touching do the separating-axis bound and the general test (GJK)
// decide, so that borderline answers stay Box2D's own.
constexpr float kNearTouching = 1e-3f;

bool PolygonCircleOverlap(const b2Fixture& poly, const b2Fixture& circle) {
  const auto& shape = *static_cast<const b2PolygonShape*>(poly.GetShape());
  const b2Transform& xp = poly.GetBody()->GetTransform();
  const b2Vec2 c = CircleCentre(circle);
  const float radius = circle.GetShape()->m_radius;
  const float reach = shape.m_radius + radius;
  const float gap = OutsideDistance(shape, xp, c, reach + 2 * kNearTouching) - reach;
  if (gap < -kNearTouching) return true;
  if (gap > kNearTouching) return false;
  Sat sat = PolygonAgainst(shape, xp, &c, 1, radius);
  if (sat != Sat::Unknown) return sat == Sat::Overlap;
  return b2TestOverlap(poly.GetShape(), 0, circle.GetShape(), 0, xp, circle.GetBody()->GetTransform());
}

// Cheap answers for circles and boxes; the general test (GJK) for the rest.
bool FixturesOverlap(const b2Fixture& fa, const b2Fixture& fb) {
  const b2Shape::Type ta = fa.GetType(), tb = fb.GetType();
  if (ta == b2Shape::e_circle && tb == b2Shape::e_circle) {
    float r = fa.GetShape()->m_radius + fb.GetShape()->m_radius;
    return b2DistanceSquared(CircleCentre(fa), CircleCentre(fb)) < r * r;
  }
  if (ta == b2Shape::e_polygon && tb == b2Shape::e_circle) return PolygonCircleOverlap(fa, fb);
  if (ta == b2Shape::e_circle && tb == b2Shape::e_polygon) return PolygonCircleOverlap(fb, fa);
  return b2TestOverlap(fa.GetShape(), 0, fb.GetShape(), 0, fa.GetBody()->GetTransform(), fb.GetBody()->GetTransform());
}

// Where a shape is now (the broad phase keeps boxes swept over the last step).
b2AABB FixtureBox(const b2Fixture& f) {
  b2AABB box;
  f.GetShape()->ComputeAABB(&box, f.GetBody()->GetTransform(), 0);
  return box;
}

// Contacts tell how fast things met, before the solver pushed them apart.
Vec2 VelocityOf(const Collider2D& c) {
  const Rigidbody2D* rb = c.attachedRigidbody();
  return rb ? rb->velocityBeforeStep() : Vec2{};
}

}  // namespace

ContactTracker::ContactTracker() {
  contacts_.reserve(256);
  current_.reserve(256);
  merged_.reserve(256);
  order_.reserve(256);
  touched_.reserve(512);
  moved_.reserve(512);
  lastMoved_.reserve(512);

  events_.reserve(256);
  ended_.resize(4);
  for (auto& ended : ended_) ended.reserve(32);
}

ContactTracker::~ContactTracker() = default;

uint64_t ContactTracker::Key(const Collider2D& a, const Collider2D& b) {
  uint32_t lo = std::min(a.serial(), b.serial()), hi = std::max(a.serial(), b.serial());
  return (static_cast<uint64_t>(lo) << 32) | hi;
}

ContactTracker::Pair ContactTracker::MakePair(Collider2D& x, Collider2D& y, bool trigger) {
  Pair p;
  p.key = Key(x, y);
  p.a = x.serial() < y.serial() ? &x : &y;
  p.b = p.a == &x ? &y : &x;
  p.trigger = trigger;
  return p;
}

// ---- gathering --------------------------------------------------------------------------

void ContactTracker::Update(b2World& world, const Project& project, std::span<Rigidbody2D* const> bodies) {
  current_.clear();
  GatherSolid(world);
  GatherTriggers(project, bodies);
  SortAndMerge();
  Diff();
  std::swap(contacts_, current_);
  ++step_;
}

void ContactTracker::GatherSolid(b2World& world) {
  for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
    if (!c->IsTouching() || !c->IsEnabled()) continue;
    Collider2D* x = ColliderOf(c->GetFixtureA());
    Collider2D* y = ColliderOf(c->GetFixtureB());
    if (!x || !y || x == y) continue;
    Pair p = MakePair(*x, *y, false);
    b2WorldManifold wm;
    c->GetWorldManifold(&wm);
    // Box2D's normal points from fixture A to fixture B.
    p.normal = p.a == x ? Vec2{wm.normal.x, wm.normal.y} : Vec2{-wm.normal.x, -wm.normal.y};
    p.pointCount = std::min(c->GetManifold()->pointCount, Collision2D::kMaxContacts);
    for (int i = 0; i < p.pointCount; ++i) {
      p.points[static_cast<size_t>(i)] = {wm.points[i].x, wm.points[i].y};
      p.separations[static_cast<size_t>(i)] = wm.separations[i];
    }
    current_.push_back(p);
  }
}

void ContactTracker::Touch(Collider2D& c) {
  if (c.movedStep_ == step_) return;
  c.movedStep_ = step_;
  touched_.push_back(&c);
}

void ContactTracker::Touch(b2Body& body) {
  for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
    if (Collider2D* c = ColliderOf(f)) Touch(*c);
  }
}

bool ContactTracker::MovedNow(const Collider2D& c) const { return c.sweep_.movedStep == step_; }

// The colliders placed or changed by code, and those on awake moving bodies. A collider
// without shapes meets nothing and keeps what it had. Those that moved in the last step and
// not in this one stand still from now on.
void ContactTracker::CollectMoved(std::span<Rigidbody2D* const> bodies) {
  std::swap(moved_, lastMoved_);
  moved_.clear();
  for (Collider2D* c : touched_) MarkMoved(*c);
  touched_.clear();
  for (const Rigidbody2D* rb : bodies) {
    b2Body* b = rb->body_;
    if (!b || IsStatic(b) || !b->IsAwake()) continue;
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
      if (Collider2D* c = ColliderOf(f)) MarkMoved(*c);
    }
  }
  for (Collider2D* c : lastMoved_) {
    if (!MovedNow(*c) && !c->fixtures_.empty()) File(*c);
  }
}

void ContactTracker::MarkMoved(Collider2D& c) {
  if (MovedNow(c) || c.fixtures_.empty()) return;
  c.sweep_.movedStep = step_;
  Unfile(c);
  b2AABB all = FixtureBox(*c.fixtures_.front());
  for (size_t i = 1; i < c.fixtures_.size(); ++i) all.Combine(FixtureBox(*c.fixtures_[i]));
  Collider2D::SweepBox& box = c.sweep_;
  box.minX = all.lowerBound.x;
  box.minY = all.lowerBound.y;
  box.maxX = all.upperBound.x;
  box.maxY = all.upperBound.y;
  moved_.push_back(&c);
}

namespace {

// Stretches of x a few characters wide; a box over more of them than this is checked by
// every moved collider instead.
constexpr float kStretch = 4;
constexpr size_t kStretchRoom = 32;
constexpr int64_t kMostStretches = 4096;

int32_t StretchOf(float x) {
  const float s = std::floor(x / kStretch);
  if (!(s > -1e9f)) return -1000000000;
  return s > 1e9f ? 1000000000 : static_cast<int32_t>(s);
}

}  // namespace

ContactTracker::StillList& ContactTracker::Stretch(int32_t index) {
  auto [it, made] = still_.try_emplace(index);
  if (made) {
    // A stretch is made the first time anything rests in it; room for a crowd then, so that
    // enemies gathering there later do not grow its lists frame by frame.
    it->second.of(false).reserve(kStretchRoom);
    it->second.of(true).reserve(kStretchRoom);
  }
  return it->second;
}

void ContactTracker::File(Collider2D& c) {
  Collider2D::SweepBox& box = c.sweep_;
  if (box.filed) return;
  box.filed = true;
  box.filedTrigger = c.isTrigger();
  box.first = StretchOf(box.minX);
  box.last = StretchOf(box.maxX);
  if (int64_t{box.last} - box.first >= kMostStretches || !(box.minX <= box.maxX)) {
    wide_.of(box.filedTrigger).push_back(&c);
    return;
  }
  for (int32_t i = box.first; i <= box.last; ++i) Stretch(i).of(box.filedTrigger).push_back(&c);
}

void ContactTracker::Unfile(Collider2D& c) {
  Collider2D::SweepBox& box = c.sweep_;
  if (!box.filed) return;
  box.filed = false;
  auto drop = [&](std::vector<Collider2D*>& list) {
    auto it = std::find(list.begin(), list.end(), &c);
    if (it == list.end()) return;
    *it = list.back();
    list.pop_back();
  };
  if (int64_t{box.last} - box.first >= kMostStretches || !(box.minX <= box.maxX)) {
    drop(wide_.of(box.filedTrigger));
    return;
  }
  for (int32_t i = box.first; i <= box.last; ++i) {
    auto it = still_.find(i);
    if (it != still_.end()) drop(it->second.of(box.filedTrigger));
  }
}

// The trigger contacts between two colliders that stayed put still hold; the others are
// looked for around every collider that moved.
void ContactTracker::GatherTriggers(const Project& project, std::span<Rigidbody2D* const> bodies) {
  CollectMoved(bodies);
  for (const Pair& p : contacts_) {
    if (p.trigger && !MovedNow(*p.a) && !MovedNow(*p.b)) current_.push_back(p);
  }
  triggerVisits_ = moved_.size();
  for (Collider2D* c : moved_) {
    c->sweep_.seenBy = ++query_;
    const Collider2D::SweepBox& box = c->sweep_;
    const int32_t first = StretchOf(box.minX), last = StretchOf(box.maxX);
    if (int64_t{last} - first < kMostStretches) {
      for (int32_t i = first; i <= last; ++i) {
        auto it = still_.find(i);
        if (it != still_.end()) MeetStill(project, *c, it->second);
      }
    } else {
      for (auto& [index, list] : still_) MeetStill(project, *c, list);
    }
    MeetStill(project, *c, wide_);
  }
  // The moved ones among each other, along x.
  std::sort(moved_.begin(), moved_.end(), [](const Collider2D* a, const Collider2D* b) {
    return a->sweep_.minX < b->sweep_.minX || (a->sweep_.minX == b->sweep_.minX && a->serial_ < b->serial_);
  });
  for (size_t i = 0; i < moved_.size(); ++i) {
    Collider2D& a = *moved_[i];
    for (size_t j = i + 1; j < moved_.size() && moved_[j]->sweep_.minX <= a.sweep_.maxX; ++j) {
      ++triggerVisits_;
      Meet(project, a, *moved_[j]);
    }
  }
}

void ContactTracker::MeetStill(const Project& project, Collider2D& self, StillList& still) {
  MeetStill(project, self, still.triggers);
  if (self.isTrigger()) MeetStill(project, self, still.solids);
}

void ContactTracker::MeetStill(const Project& project, Collider2D& self, std::vector<Collider2D*>& still) {
  const Collider2D::SweepBox& s = self.sweep_;
  for (Collider2D* other : still) {
    Collider2D::SweepBox& o = other->sweep_;
    if (o.seenBy == query_) continue;  // met in another stretch
    o.seenBy = query_;
    ++triggerVisits_;
    if (o.minX > s.maxX || o.maxX < s.minX) continue;
    // Along x first, as the shapes are tested in the order they lie.
    const bool selfFirst = s.minX < o.minX || (s.minX == o.minX && self.serial_ < other->serial_);
    if (selfFirst) Meet(project, self, *other);
    else Meet(project, *other, self);
  }
}

// `a` lies first along x; their boxes overlap along x.
void ContactTracker::Meet(const Project& project, Collider2D& a, Collider2D& b) {
  const Collider2D::SweepBox& sa = a.sweep_;
  const Collider2D::SweepBox& sb = b.sweep_;
  if (sb.minY > sa.maxY || sb.maxY < sa.minY) return;
  // Solid pairs are Box2D's; two colliders on static bodies, or on one body, never meet.
  if (!a.isTrigger() && !b.isTrigger()) return;
  if ((IsStatic(a.body_) && IsStatic(b.body_)) || a.body_ == b.body_) return;
  if (!project.LayersCollide(a.layer_, b.layer_)) return;
  if (ShapesOverlap(a, b)) current_.push_back(MakePair(a, b, true));
}

bool ContactTracker::ShapesOverlap(const Collider2D& a, const Collider2D& b) {
  const bool single = a.fixtures_.size() == 1 && b.fixtures_.size() == 1;
  for (const b2Fixture* fa : a.fixtures_) {
    for (const b2Fixture* fb : b.fixtures_) {
      if (!single && !b2TestOverlap(FixtureBox(*fa), FixtureBox(*fb))) continue;
      if (FixturesOverlap(*fa, *fb)) return true;
    }
  }
  return false;
}

// Sorts small keys rather than whole pairs, each with its slot: slots are unique, so equal keys
// keep the order they came in, and solid contacts, gathered first, stay before a trigger
// contact of the same two colliders. A step holds tens of contacts, where a plain sort beats
// a radix sort by far and is never clearly behind it up to thousands (BM_ContactKeySort).
void ContactTracker::SortKeys() {
  order_.clear();
  for (size_t i = 0; i < current_.size(); ++i) order_.push_back({current_[i].key, static_cast<uint32_t>(i)});
  std::sort(order_.begin(), order_.end());
}

void ContactTracker::SortAndMerge() {
  SortKeys();
  merged_.clear();
  for (const auto& [key, slot] : order_) {
    const Pair& p = current_[slot];
    if (!merged_.empty() && merged_.back().key == p.key && merged_.back().trigger == p.trigger) {
      // Several shapes of the same two colliders: one contact with all their points.
      Pair& into = merged_.back();
      for (int k = 0; k < p.pointCount && into.pointCount < Collision2D::kMaxContacts; ++k) {
        into.points[static_cast<size_t>(into.pointCount)] = p.points[static_cast<size_t>(k)];
        into.separations[static_cast<size_t>(into.pointCount)] = p.separations[static_cast<size_t>(k)];
        ++into.pointCount;
      }
      continue;
    }
    merged_.push_back(p);
  }
  std::swap(current_, merged_);
}

void ContactTracker::Diff() {
  events_.clear();
  size_t i = 0, j = 0;
  auto index = [&] { return static_cast<uint32_t>(j); };
  auto exit = [&](const Pair& p) { events_.push_back({Phase::Exit, p.trigger, 0, p.key, p.a, p.b}); };
  auto enter = [&](const Pair& p) { events_.push_back({Phase::Enter, p.trigger, index(), p.key, p.a, p.b}); };
  while (i < contacts_.size() || j < current_.size()) {
    if (j == current_.size() || (i < contacts_.size() && contacts_[i].key < current_[j].key)) {
      exit(contacts_[i++]);
    } else if (i == contacts_.size() || current_[j].key < contacts_[i].key) {
      enter(current_[j]);
      ++j;
    } else {
      Pair& now = current_[j];
      const Pair& before = contacts_[i++];
      if (before.trigger != now.trigger) {
        exit(before);
        enter(now);
      } else {
        now.enteredA = before.enteredA;
        now.enteredB = before.enteredB;
        events_.push_back({Phase::Stay, now.trigger, index(), now.key, now.a, now.b});
      }
      ++j;
    }
  }
}

namespace {

template <class Pairs>
auto* FindIn(Pairs& pairs, uint64_t key) {
  auto it = std::lower_bound(pairs.begin(), pairs.end(), key, [](const auto& p, uint64_t k) { return p.key < k; });
  return it != pairs.end() && it->key == key ? &*it : nullptr;
}

}  // namespace

ContactTracker::Pair* ContactTracker::Find(uint64_t key) { return FindIn(contacts_, key); }

// The pair an event names, if it still stands.
ContactTracker::Pair* ContactTracker::Live(const Event& e, uint32_t endingsAtStart) {
  Pair* p = endings_ == endingsAtStart ? &contacts_[e.index] : Find(e.key);
  return p && p->trigger == e.trigger ? p : nullptr;
}

const ContactTracker::Pair* ContactTracker::Find(uint64_t key) const { return FindIn(contacts_, key); }

// ---- reporting --------------------------------------------------------------------------

void ContactTracker::Dispatch() {
  const uint32_t endingsAtStart = endings_;
  // Index loop: calls may end contacts (EndContacts), never add events.
  for (size_t i = 0; i < events_.size() && !silent_; ++i) {
    const Event e = events_[i];
    if (!e.a || !e.b) continue;
    if (e.phase == Phase::Exit) {
      Pair p;
      p.key = e.key;
      p.a = e.a;
      p.b = e.b;
      p.trigger = e.trigger;
      p.enteredA = p.enteredB = true;
      DeliverExit(p);
      continue;
    }
    for (bool sideA : {true, false}) {
      Pair* live = Live(e, endingsAtStart);
      if (!live) break;  // ended by an earlier call
      bool& entered = sideA ? live->enteredA : live->enteredB;
      if (e.phase == Phase::Stay && !entered) continue;
      // Copied before the flag is set (the calls never look at it), so that the copy does
      // not wait on that write.
      const Pair copy = *live;
      entered = true;
      DeliverSide(e.phase, copy, sideA);
    }
  }
  events_.clear();
}

void ContactTracker::EndContacts(Collider2D& c, bool notify) {
  if (endDepth_ >= ended_.size()) ended_.emplace_back();
  std::vector<Pair>& ended = ended_[endDepth_];
  ended.clear();
  auto gone = [&](const Pair& p) { return p.a == &c || p.b == &c; };
  for (const Pair& p : contacts_) {
    if (gone(p)) ended.push_back(p);
  }
  if (ended.empty()) return;
  contacts_.erase(std::remove_if(contacts_.begin(), contacts_.end(), gone), contacts_.end());
  ++endings_;
  if (!notify || silent_) return;
  ++endDepth_;
  for (size_t i = 0; i < ended.size(); ++i) DeliverExit(ended[i]);
  --endDepth_;
}

void ContactTracker::Forget(const Collider2D& c) {
  // Detaching took it off the still ones.
  for (auto* list : {&touched_, &moved_, &lastMoved_}) {
    list->erase(std::remove(list->begin(), list->end(), &c), list->end());
  }
  for (Event& e : events_) {
    if (e.a == &c || e.b == &c) e.a = e.b = nullptr;
  }
  auto gone = [&](const Pair& p) { return p.a == &c || p.b == &c; };
  auto from = std::remove_if(contacts_.begin(), contacts_.end(), gone);
  if (from == contacts_.end()) return;
  contacts_.erase(from, contacts_.end());
  ++endings_;
}

void ContactTracker::DeliverExit(const Pair& pair) {
  if (pair.enteredA) DeliverSide(Phase::Exit, pair, true);
  if (pair.enteredB) DeliverSide(Phase::Exit, pair, false);
}

// Objects and components are removed at the end of the frame, never inside a call, so the
// references here hold; only unloading the scenes from inside a call (which silences the
// tracker) could take them, and nothing is touched after that.
void ContactTracker::DeliverSide(Phase phase, const Pair& pair, bool sideA) {
  if (silent_) return;
  Collider2D& self = sideA ? *pair.a : *pair.b;
  GameObject& own = self.gameObject();
  GameObject* bodyObject = self.bodyObject_;
  Hearing hearing(phase, CallBit(phase, pair.trigger), pair, sideA, sideA ? *pair.b : *pair.a);
  DeliverToObject(own, hearing);
  if (bodyObject && !silent_) DeliverToObject(*bodyObject, hearing);
}

uint8_t ContactTracker::CallBit(Phase phase, bool trigger) {
  switch (phase) {
    case Phase::Enter: return trigger ? contact_call::kTriggerEnter : contact_call::kCollisionEnter;
    case Phase::Stay: return trigger ? contact_call::kTriggerStay : contact_call::kCollisionStay;
    case Phase::Exit: return trigger ? contact_call::kTriggerExit : contact_call::kCollisionExit;
  }
  return contact_call::kAll;
}

// Only components whose class overrides the call hear it; the others could not tell.
void ContactTracker::DeliverToObject(GameObject& object, Hearing& hearing) {
  uint32_t endings = endings_;
  const size_t count = object.components().size();
  for (size_t i = 0; i < count && i < object.components().size(); ++i) {
    Component* c = object.components()[i].get();
    if (c->destroyed() || !(c->contactCalls() & hearing.call)) continue;
    if (silent_) return;
    if (endings != endings_) {
      // A call before this one may have ended the contact; the exit has then been given.
      if (hearing.phase != Phase::Exit && !Find(hearing.pair.key)) return;
      endings = endings_;
    }
    Call(*c, hearing);
  }
}

void ContactTracker::Call(Component& c, Hearing& hearing) const {
  if (hearing.pair.trigger) {
    if (hearing.phase == Phase::Enter) c.OnTriggerEnter2D(hearing.other);
    else if (hearing.phase == Phase::Stay) c.OnTriggerStay2D(hearing.other);
    else c.OnTriggerExit2D(hearing.other);
    return;
  }
  // Made for the first component that hears it: nothing has run since the contact was found.
  if (!hearing.collision) MakeCollision(hearing.pair, hearing.sideA, hearing.collision.emplace());
  if (hearing.phase == Phase::Enter) c.OnCollisionEnter2D(*hearing.collision);
  else if (hearing.phase == Phase::Stay) c.OnCollisionStay2D(*hearing.collision);
  else c.OnCollisionExit2D(*hearing.collision);
}

void ContactTracker::MakeCollision(const Pair& pair, bool sideA, Collision2D& col) const {
  Collider2D& self = sideA ? *pair.a : *pair.b;
  Collider2D& other = sideA ? *pair.b : *pair.a;
  col.collider = &other;
  col.otherCollider = &self;
  col.rigidbody = other.attachedRigidbody();
  col.otherRigidbody = self.attachedRigidbody();
  col.gameObject = &other.gameObject();
  // The stored normal points from a to b; each side hears it pointing towards itself.
  col.normal = sideA ? -pair.normal : pair.normal;
  col.relativeVelocity = VelocityOf(other) - VelocityOf(self);
  col.contactCount = pair.pointCount;
  for (size_t i = 0; i < static_cast<size_t>(pair.pointCount); ++i) {
    col.contacts[i] = {pair.points[i], col.normal, pair.separations[i]};
  }
}

bool ContactTracker::Touching(const Collider2D& a, const Collider2D& b) const {
  const Pair* p = Find(Key(a, b));
  return p && (p->enteredA || p->enteredB);
}

bool ContactTracker::TouchingLayers(const Collider2D& c, uint32_t layerMask) const {
  for (const Pair& p : contacts_) {
    const Collider2D* other = p.a == &c ? p.b : (p.b == &c ? p.a : nullptr);
    if (!other) continue;
    int layer = other->gameObject().layer();
    if (layer >= 0 && layer < 32 && ((layerMask >> layer) & 1u)) return true;
  }
  return false;
}

}  // namespace engine
