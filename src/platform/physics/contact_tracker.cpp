#include "platform/physics/contact_tracker.h"

#include <algorithm>

#include <box2d/box2d.h>

#include "platform/core/game_object.h"
#include "platform/core/project.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"

namespace engine {
namespace {

Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

bool IsStatic(const b2Body* b) { return b->GetType() == b2_staticBody; }

b2AABB BoundsOf(const std::vector<b2Fixture*>& fixtures) {
  b2AABB box = fixtures.front()->GetAABB(0);
  for (const b2Fixture* f : fixtures) box.Combine(f->GetAABB(0));
  return box;
}

// Contacts tell how fast things met, before the solver pushed them apart.
Vec2 VelocityOf(const Collider2D& c) {
  const Rigidbody2D* rb = c.attachedRigidbody();
  return rb ? rb->velocityBeforeStep() : Vec2{};
}

}  // namespace

// Finds what one collider's shapes overlap, for trigger contacts.
class ContactTracker::TriggerQuery final : public b2QueryCallback {
 public:
  enum class Mode { Anything, MovingSolids, StaticTriggers };

  explicit TriggerQuery(std::vector<Pair>& out) : out_(out) {}

  void Run(const b2World& world, const Project& project, Collider2D& self, Mode mode) {
    self_ = &self;
    selfLayer_ = self.gameObject().layer();
    project_ = &project;
    mode_ = mode;
    world.QueryAABB(this, BoundsOf(self.fixtures_));
  }

  bool ReportFixture(b2Fixture* fixture) override {
    Collider2D* other = ColliderOf(fixture);
    if (!other || other == self_ || fixture->GetBody() == self_->body_) return true;
    if (!Wanted(*other, IsStatic(fixture->GetBody()))) return true;
    if (!project_->LayersCollide(selfLayer_, other->gameObject().layer())) return true;
    if (Overlaps(*fixture)) out_.push_back(MakePair(*self_, *other, true));
    return true;
  }

 private:
  bool Wanted(const Collider2D& other, bool otherStatic) const {
    switch (mode_) {
      case Mode::Anything: return !(otherStatic && IsStatic(self_->body_));
      case Mode::MovingSolids: return !otherStatic && !other.isTrigger();
      case Mode::StaticTriggers: return otherStatic && other.isTrigger();
    }
    return false;
  }

  bool Overlaps(const b2Fixture& fixture) const {
    const b2Transform& xf = fixture.GetBody()->GetTransform();
    for (const b2Fixture* mine : self_->fixtures_) {
      if (!b2TestOverlap(mine->GetAABB(0), fixture.GetAABB(0))) continue;
      if (b2TestOverlap(mine->GetShape(), 0, fixture.GetShape(), 0, mine->GetBody()->GetTransform(), xf)) return true;
    }
    return false;
  }

  std::vector<Pair>& out_;
  Collider2D* self_ = nullptr;
  int selfLayer_ = 0;
  const Project* project_ = nullptr;
  Mode mode_ = Mode::Anything;
};

ContactTracker::ContactTracker() : query_(std::make_unique<TriggerQuery>(current_)) {
  contacts_.reserve(256);
  current_.reserve(256);
  events_.reserve(256);
  ended_.resize(4);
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

void ContactTracker::Update(b2World& world, const Project& project, std::span<Collider2D* const> live) {
  current_.clear();
  GatherSolid(world);
  GatherTriggers(world, project, live);
  SortAndMerge();
  Diff();
  std::swap(contacts_, current_);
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

void ContactTracker::GatherTriggers(const b2World& world, const Project& project, std::span<Collider2D* const> live) {
  size_t staticTriggers = 0, movingSolids = 0;
  for (Collider2D* c : live) {
    if (c->fixtures_.empty()) continue;
    bool still = IsStatic(c->body_);
    if (c->isTrigger() && still) ++staticTriggers;
    if (!c->isTrigger() && !still) ++movingSolids;
    if (c->isTrigger() && !still) query_->Run(world, project, *c, TriggerQuery::Mode::Anything);
  }
  if (staticTriggers == 0 || movingSolids == 0) return;
  // Static triggers against moving solid colliders, asked from whichever side is smaller.
  bool fromTriggers = staticTriggers <= movingSolids;
  for (Collider2D* c : live) {
    if (c->fixtures_.empty()) continue;
    bool still = IsStatic(c->body_);
    if (fromTriggers && c->isTrigger() && still) query_->Run(world, project, *c, TriggerQuery::Mode::MovingSolids);
    if (!fromTriggers && !c->isTrigger() && !still) query_->Run(world, project, *c, TriggerQuery::Mode::StaticTriggers);
  }
}

void ContactTracker::SortAndMerge() {
  std::sort(current_.begin(), current_.end(), [](const Pair& x, const Pair& y) {
    return x.key != y.key ? x.key < y.key : x.trigger < y.trigger;
  });
  size_t out = 0;
  for (size_t i = 0; i < current_.size(); ++i) {
    Pair& p = current_[i];
    if (out > 0 && current_[out - 1].key == p.key && current_[out - 1].trigger == p.trigger) {
      // Several shapes of the same two colliders: one contact with all their points.
      Pair& into = current_[out - 1];
      for (int k = 0; k < p.pointCount && into.pointCount < Collision2D::kMaxContacts; ++k) {
        into.points[static_cast<size_t>(into.pointCount)] = p.points[static_cast<size_t>(k)];
        into.separations[static_cast<size_t>(into.pointCount)] = p.separations[static_cast<size_t>(k)];
        ++into.pointCount;
      }
      continue;
    }
    if (out != i) current_[out] = p;
    ++out;
  }
  current_.resize(out);
}

void ContactTracker::Diff() {
  events_.clear();
  size_t i = 0, j = 0;
  auto exit = [&](const Pair& p) { events_.push_back({Phase::Exit, p.trigger, p.key, p.a, p.b}); };
  auto enter = [&](const Pair& p) { events_.push_back({Phase::Enter, p.trigger, p.key, p.a, p.b}); };
  while (i < contacts_.size() || j < current_.size()) {
    if (j == current_.size() || (i < contacts_.size() && contacts_[i].key < current_[j].key)) {
      exit(contacts_[i++]);
    } else if (i == contacts_.size() || current_[j].key < contacts_[i].key) {
      enter(current_[j++]);
    } else {
      Pair& now = current_[j++];
      const Pair& before = contacts_[i++];
      if (before.trigger != now.trigger) {
        exit(before);
        enter(now);
      } else {
        now.enteredA = before.enteredA;
        now.enteredB = before.enteredB;
        events_.push_back({Phase::Stay, now.trigger, now.key, now.a, now.b});
      }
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

const ContactTracker::Pair* ContactTracker::Find(uint64_t key) const { return FindIn(contacts_, key); }

// ---- reporting --------------------------------------------------------------------------

void ContactTracker::Dispatch() {
  // Index loop: calls may end contacts (EndContacts), never add events.
  for (size_t i = 0; i < events_.size(); ++i) {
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
      Pair* live = Find(e.key);
      if (!live || live->trigger != e.trigger) break;  // ended by an earlier call
      bool& entered = sideA ? live->enteredA : live->enteredB;
      if (e.phase == Phase::Stay && !entered) continue;
      entered = true;
      const Pair copy = *live;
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
  contacts_.erase(std::remove_if(contacts_.begin(), contacts_.end(), gone), contacts_.end());
  if (!notify || silent_ || ended.empty()) return;
  ++endDepth_;
  for (size_t i = 0; i < ended.size(); ++i) DeliverExit(ended[i]);
  --endDepth_;
}

void ContactTracker::Forget(const Collider2D& c) {
  for (Event& e : events_) {
    if (e.a == &c || e.b == &c) e.a = e.b = nullptr;
  }
  auto gone = [&](const Pair& p) { return p.a == &c || p.b == &c; };
  contacts_.erase(std::remove_if(contacts_.begin(), contacts_.end(), gone), contacts_.end());
}

void ContactTracker::DeliverExit(const Pair& pair) {
  if (pair.enteredA) DeliverSide(Phase::Exit, pair, true);
  if (pair.enteredB) DeliverSide(Phase::Exit, pair, false);
}

void ContactTracker::DeliverSide(Phase phase, const Pair& pair, bool sideA) {
  Collider2D& self = sideA ? *pair.a : *pair.b;
  Collider2D& other = sideA ? *pair.b : *pair.a;
  Collision2D collision;
  if (!pair.trigger) collision = MakeCollision(pair, sideA);
  const Collision2D* data = pair.trigger ? nullptr : &collision;
  Rigidbody2D* rb = self.attachedRigidbody();
  GameObject& own = self.gameObject();
  GameObject* bodyObject = rb && &rb->gameObject() != &own ? &rb->gameObject() : nullptr;
  DeliverToObject(own, phase, pair, other, data);
  if (bodyObject) DeliverToObject(*bodyObject, phase, pair, other, data);
}

void ContactTracker::DeliverToObject(GameObject& object, Phase phase, const Pair& pair, Collider2D& other,
                                     const Collision2D* collision) {
  std::shared_ptr<GameObject> keep = object.shared_from_this();
  const size_t count = object.components().size();
  for (size_t i = 0; i < count && i < object.components().size(); ++i) {
    if (silent_) return;
    // A call before this one may have ended the contact; the exit has then been given.
    if (phase != Phase::Exit && !Find(pair.key)) return;
    std::shared_ptr<Component> c = object.components()[i];
    if (c->destroyed()) continue;
    if (collision) {
      if (phase == Phase::Enter) c->OnCollisionEnter2D(*collision);
      else if (phase == Phase::Stay) c->OnCollisionStay2D(*collision);
      else c->OnCollisionExit2D(*collision);
    } else {
      if (phase == Phase::Enter) c->OnTriggerEnter2D(other);
      else if (phase == Phase::Stay) c->OnTriggerStay2D(other);
      else c->OnTriggerExit2D(other);
    }
  }
}

Collision2D ContactTracker::MakeCollision(const Pair& pair, bool sideA) const {
  Collider2D& self = sideA ? *pair.a : *pair.b;
  Collider2D& other = sideA ? *pair.b : *pair.a;
  Collision2D col;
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
  return col;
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
