// Ray casts and overlaps see the world as it is now, through layer masks and filters.

#include <array>

#include <gtest/gtest.h>

#include "physics_test_support.h"
#include "platform/physics/capsule_collider_2d.h"
#include "platform/physics/edge_collider_2d.h"
#include "platform/physics/polygon_collider_2d.h"

namespace {

using engine::Collider2D;
using engine::ContactFilter2D;
using engine::GameObject;
using engine::LayerMask;
using engine::RaycastHit2D;
using engine::RigidbodyType2D;
using engine::Vec2;
using physics_test::PhysicsWorld;

class Queries : public testing::Test {
 protected:
  // Three unit boxes on the x axis, made out of distance order.
  void Row() {
    for (auto [name, x] : {std::pair{"Far", 8.0f}, {"Near", 3.0f}, {"Middle", 5.0f}}) {
      GameObject& o = w.Object(name, {x, 0});
      w.Box(o, {1, 1});
    }
  }
  LayerMask Mask(const char* layer) const { return {1u << w.Layer(layer)}; }

  PhysicsWorld w;
};

TEST_F(Queries, RaycastGivesTheNearestHit) {
  Row();
  RaycastHit2D hit = w.physics->Raycast({0, 0}, {1, 0}, 10);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.gameObject()->name(), "Near");
  EXPECT_NEAR(hit.point.x, 2.5f, 1e-5);
  EXPECT_NEAR(hit.normal.x, -1, 1e-5);
  EXPECT_NEAR(hit.distance, 2.5f, 1e-5);
  EXPECT_NEAR(hit.fraction, 0.25f, 1e-5);
  EXPECT_FALSE(w.physics->Raycast({0, 0}, {1, 0}, 2.4f));
  EXPECT_FALSE(w.physics->Raycast({0, 0}, {-1, 0}));
}

TEST_F(Queries, RaycastAllIsSortedByDistanceWithOneHitPerCollider) {
  Row();
  GameObject& pill = w.Object("Pill", {11, 0});
  pill.AddComponent<engine::CapsuleCollider2D>();  // three shapes, one collider
  std::vector<RaycastHit2D> hits = w.physics->RaycastAll({0, 0}, {1, 0}, 20);
  ASSERT_EQ(hits.size(), 4u);
  EXPECT_EQ(hits[0].gameObject()->name(), "Near");
  EXPECT_EQ(hits[1].gameObject()->name(), "Middle");
  EXPECT_EQ(hits[2].gameObject()->name(), "Far");
  EXPECT_EQ(hits[3].gameObject()->name(), "Pill");
  EXPECT_NEAR(hits[3].distance, 10.75f, 1e-4);
}

TEST_F(Queries, FilteredRaycastFillsAtMostTheBuffer) {
  Row();
  std::array<RaycastHit2D, 2> buffer;
  EXPECT_EQ(w.physics->Raycast({0, 0}, {1, 0}, ContactFilter2D{}, buffer, 20), 2);
  EXPECT_EQ(buffer[0].gameObject()->name(), "Near");
  EXPECT_EQ(buffer[1].gameObject()->name(), "Middle");
}

TEST_F(Queries, LayerMasksAndTriggerUse) {
  GameObject& pickup = w.Object("Pickup", {2, 0});
  pickup.SetLayer(w.Layer("Items"));
  w.Box(pickup, {1, 1}, true);
  GameObject& wall = w.Object("Wall", {4, 0});
  wall.SetLayer(w.Layer("Ground"));
  w.Box(wall, {1, 1});
  std::array<RaycastHit2D, 3> buffer;
  // Plain casts see triggers; filters leave them out unless asked.
  EXPECT_EQ(w.physics->Raycast({0, 0}, {1, 0}).gameObject()->name(), "Pickup");
  ASSERT_EQ(w.physics->Raycast({0, 0}, {1, 0}, ContactFilter2D{}, buffer), 1);
  EXPECT_EQ(buffer[0].gameObject()->name(), "Wall");
  EXPECT_EQ(w.physics->Raycast({0, 0}, {1, 0}, ContactFilter2D::NoFilter(), buffer), 2);
  EXPECT_EQ(w.physics->Raycast({0, 0}, {1, 0}, 10, Mask("Ground")).gameObject()->name(), "Wall");
  EXPECT_FALSE(w.physics->Raycast({0, 0}, {1, 0}, 10, Mask("Enemy")));
  // Depth is the object's z.
  wall.transform().SetLocalPosition3({4, 0, 5});
  ContactFilter2D front;
  front.SetDepth(-1, 1);
  EXPECT_EQ(w.physics->Raycast({0, 0}, {1, 0}, front, buffer), 0);
  front.SetDepth(4, 6);
  EXPECT_EQ(w.physics->Raycast({0, 0}, {1, 0}, front, buffer), 1);
}

struct NormalCase {
  const char* name;
  Vec2 origin, direction;
  bool expectHit;
};

class NormalAngleFilter : public testing::TestWithParam<NormalCase> {};

TEST_P(NormalAngleFilter, KeepsOnlySurfacesFacingTheRange) {
  PhysicsWorld w;
  w.Ground("Ground", -5, 5, 0);
  GameObject& wall = w.Object("Wall", {3, 2});
  w.Box(wall, {1, 4});
  ContactFilter2D groundOnly;
  groundOnly.SetNormalAngle(45, 135);
  std::array<RaycastHit2D, 3> buffer;
  const NormalCase& c = GetParam();
  EXPECT_EQ(w.physics->Raycast(c.origin, c.direction, groundOnly, buffer, 5) > 0, c.expectHit);
}

INSTANTIATE_TEST_SUITE_P(Surfaces, NormalAngleFilter,
                         testing::Values(NormalCase{"FloorFromAbove", {0, 1}, {0, -1}, true},
                                         NormalCase{"WallFacingLeft", {0, 2}, {1, 0}, false},
                                         NormalCase{"WallTop", {3, 5}, {0, -1}, true}),
                         [](const testing::TestParamInfo<NormalCase>& i) { return std::string(i.param.name); });

TEST_F(Queries, ARayStartingInsideHitsAtItsOrigin) {
  GameObject& o = w.Object("Box", {0, 0});
  w.Box(o, {2, 2});
  RaycastHit2D hit = w.physics->Raycast({0.2f, 0}, {1, 0}, 5);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.distance, 0);
  EXPECT_EQ(hit.point.x, 0.2f);
  EXPECT_NEAR(hit.normal.x, -1, 1e-6);
  // On the edge counts as inside too.
  EXPECT_EQ(w.physics->Raycast({1, 0}, {1, 0}, 5).distance, 0);
}

// Short rays (probes) and long ones are cast by different means; they must agree.
struct ReachCase {
  float originX;
  float distance;
  bool hits;
  float hitDistance;
};

class RayReach : public testing::TestWithParam<ReachCase> {};

TEST_P(RayReach, ShortAndLongRaysAgree) {
  PhysicsWorld w;
  GameObject& wall = w.Object("Wall", {1, 0});
  w.Box(wall, {1, 1});  // x from 0.5 to 1.5
  GameObject& trigger = w.Object("Zone", {0.2f, 0});
  w.Box(trigger, {0.1f, 0.1f}, true);  // skipped by the default filter
  const ReachCase& c = GetParam();
  std::array<RaycastHit2D, 3> buffer;
  int n = w.physics->Raycast({c.originX, 0}, {1, 0}, ContactFilter2D{}, buffer, c.distance);
  ASSERT_EQ(n, c.hits ? 1 : 0);
  if (c.hits) {
    EXPECT_EQ(buffer[0].gameObject(), &wall);
    EXPECT_NEAR(buffer[0].distance, c.hitDistance, 1e-5);
    EXPECT_NEAR(buffer[0].normal.x, -1, 1e-5);
  }
}

INSTANTIATE_TEST_SUITE_P(Lengths, RayReach,
                         testing::Values(ReachCase{0, 0.4f, false, 0}, ReachCase{0, 0.6f, true, 0.5f},
                                         ReachCase{0, 1.9f, true, 0.5f}, ReachCase{-1, 1.4f, false, 0},
                                         ReachCase{-1, 2.5f, true, 1.5f}, ReachCase{-1, 100, true, 1.5f},
                                         ReachCase{0.7f, 0.1f, true, 0}, ReachCase{0.7f, 5, true, 0},
                                         ReachCase{0.5f, 0, true, 0}));

// Parallel rays cast at once (one search for all) give, ray by ray, exactly what each cast
// alone gives: the same hits in the same order, down to ties between pieces at a seam.
struct AtOnceCase {
  Vec2 direction;
  float distance;
  size_t room;  // hits kept per ray
};

class RaysAtOnce : public testing::TestWithParam<AtOnceCase> {};

TEST_P(RaysAtOnce, GiveWhatEachRayGivesAlone) {
  PhysicsWorld w;
  GameObject& ground = w.Object("Ground", {0, 0});
  for (float x : {0.0f, 1.0f, 2.0f}) {  // pieces of one object meeting at seams
    ground.AddComponent<engine::PolygonCollider2D>()->SetPoints({{x, -1}, {x + 1, -1}, {x + 1, 0}, {x, 0}});
  }
  w.Object("Pill", {1.5f, 1.2f}).AddComponent<engine::CapsuleCollider2D>();  // three shapes, one collider
  w.Box(w.Object("Zone", {0.4f, 0.4f}), {0.3f, 0.3f}, true);
  w.Box(w.Object("Crate", {0.9f, 0.6f}), {0.2f, 0.2f});
  // Above the ground, on a seam, inside a piece, and one far off.
  const std::array<Vec2, 4> origins{{{1.0f, 0.5f}, {1.0f, 0.0f}, {2.5f, -0.5f}, {-30, 30}}};
  ContactFilter2D filter;
  filter.useTriggers = true;
  const AtOnceCase& c = GetParam();
  std::vector<RaycastHit2D> together(origins.size() * c.room);
  std::array<int, origins.size()> counts{};
  w.physics->RaycastEach(origins, c.direction, filter, together, counts, c.distance);
  for (size_t i = 0; i < origins.size(); ++i) {
    std::vector<RaycastHit2D> alone(c.room);
    const int n = w.physics->Raycast(origins[i], c.direction, filter, alone, c.distance);
    ASSERT_EQ(counts[i], n) << "ray " << i;
    for (size_t k = 0; k < static_cast<size_t>(n); ++k) {
      const RaycastHit2D& a = together[i * c.room + k];
      const RaycastHit2D& b = alone[k];
      EXPECT_EQ(a.collider, b.collider) << "ray " << i << " hit " << k;
      EXPECT_EQ(a.point, b.point);
      EXPECT_EQ(a.normal, b.normal);
      EXPECT_EQ(a.fraction, b.fraction);
      EXPECT_EQ(a.distance, b.distance);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Directions, RaysAtOnce,
                         testing::Values(AtOnceCase{{0, -1}, 1.2f, 3}, AtOnceCase{{1, 0}, 1.9f, 3},
                                         AtOnceCase{{-1, 0}, 1.0f, 1}, AtOnceCase{{0, 1}, 1.5f, 4},
                                         AtOnceCase{{1, -1}, 2.0f, 3}, AtOnceCase{{0, -1}, 0, 2},
                                         AtOnceCase{{0, -1}, 40, 3}, AtOnceCase{{0, 0}, 1, 3}));

TEST_F(Queries, OverlapsReturnCollidersInTheOrderTheyWereMade) {
  GameObject& c = w.Object("C", {0.5f, 0});
  w.Box(c, {1, 1});
  GameObject& a = w.Object("A", {-0.5f, 0});
  a.AddComponent<engine::CircleCollider2D>();
  GameObject& enemy = w.Object("Enemy", {0, 0.5f});
  enemy.SetLayer(w.Layer("Enemy"));
  w.Box(enemy, {1, 1});
  std::array<Collider2D*, 2> two{};
  EXPECT_EQ(w.physics->OverlapBox({0, 0}, {1, 1}, 0, ContactFilter2D{}, two), 2);
  EXPECT_EQ(&two[0]->gameObject(), &c);
  EXPECT_EQ(&two[1]->gameObject(), &a);
  ContactFilter2D enemies;
  enemies.SetLayerMask(Mask("Enemy"));
  EXPECT_EQ(w.physics->OverlapCircle({0, 0}, 0.2f, enemies, two), 1);
  EXPECT_EQ(&two[0]->gameObject(), &enemy);
  EXPECT_EQ(w.physics->OverlapCircle({5, 0}, 1, ContactFilter2D{}, two), 0);
  EXPECT_EQ(&w.physics->OverlapPoint({-0.8f, 0})->gameObject(), &a);
}

TEST_F(Queries, OverlapBoxTurnsByItsAngle) {
  GameObject& corner = w.Object("Corner", {0.9f, 0.9f});
  w.Box(corner, {0.2f, 0.2f});
  EXPECT_NE(w.physics->OverlapBox({0, 0}, {2, 2}, 0), nullptr);
  EXPECT_EQ(w.physics->OverlapBox({0, 0}, {2, 2}, 45), nullptr);
}

// Queries straight after a change, with no physics step between.
TEST_F(Queries, SeeTransformLayerAndEnableChangesAtOnce) {
  GameObject& crate = w.Object("Crate", {3, 0});
  w.Body(crate, RigidbodyType2D::Kinematic);
  Collider2D& box = w.Box(crate, {1, 1});
  GameObject& lid = w.Object("Lid", {0, 3}, &crate);  // part of the crate's body
  w.Box(lid, {1, 1});
  GameObject& platform = w.Object("Platform", {3, 6});  // no bodies: static colliders
  GameObject& step = w.Object("Step", {0, 3}, &platform);
  w.Box(step, {1, 1});

  crate.transform().SetPosition({6, 0});
  platform.transform().SetPosition({6, 6});
  EXPECT_NEAR(w.physics->Raycast({0, 0}, {1, 0}).distance, 5.5f, 1e-5);
  EXPECT_NEAR(w.physics->Raycast({0, 3}, {1, 0}).distance, 5.5f, 1e-5);
  EXPECT_NEAR(w.physics->Raycast({0, 9}, {1, 0}).distance, 5.5f, 1e-5);

  crate.SetLayer(w.Layer("Enemy"));
  EXPECT_TRUE(w.physics->Raycast({0, 0}, {1, 0}, 10, Mask("Enemy")));
  box.SetEnabled(false);
  EXPECT_FALSE(w.physics->Raycast({0, 0}, {1, 0}, 10));
}

TEST_F(Queries, ChildCollidersSitWhereTheirTransformPutsThemOnTheBody) {
  GameObject& hero = w.Object("Hero", {0, 0});
  hero.transform().SetRotation(90);
  w.Body(hero, RigidbodyType2D::Dynamic);
  GameObject& arm = w.Object("Arm", {2, 0}, &hero);  // 2 along the hero's right, which points up
  arm.transform().SetLocalScale({2, 2});
  Collider2D& box = w.Box(arm, {1, 1});
  EXPECT_EQ(box.attachedRigidbody(), hero.GetComponent<engine::Rigidbody2D>());
  engine::Bounds2D b = box.bounds();
  EXPECT_NEAR(b.center().x, 0, 1e-4);
  EXPECT_NEAR(b.center().y, 2, 1e-4);
  EXPECT_NEAR(b.size().x, 2, 0.03);  // scaled by 2, plus the shape's skin
  EXPECT_NEAR(w.physics->Raycast({0, 5}, {0, -1}).point.y, 3, 1e-4);
  // Moving the child alone against its body reshapes it on the body.
  arm.transform().SetLocalPosition({4, 0});
  EXPECT_NEAR(w.physics->Raycast({0, 6}, {0, -1}).point.y, 5, 1e-4);
}

// A box marking an area (a camera's limits) is often disabled: its shapes are gone, so its
// bounds are empty at its position, but its area is the box as placed.
TEST_F(Queries, ADisabledBoxKeepsItsAreaButHasNoBounds) {
  GameObject& mark = w.Object("Mark", {10, 2});
  mark.transform().SetLocalScale({2, 1});
  engine::BoxCollider2D& box = w.Box(mark, {6, 0.5f});
  box.SetEnabled(false);
  EXPECT_EQ(box.bounds().size().x, 0);
  const engine::Bounds2D a = box.area();
  EXPECT_NEAR(a.min.x, 4, 1e-5);
  EXPECT_NEAR(a.max.x, 16, 1e-5);
  EXPECT_NEAR(a.min.y, 1.75f, 1e-5);
  EXPECT_NEAR(a.max.y, 2.25f, 1e-5);
}

TEST_F(Queries, CapsulePolygonAndEdgeShapes) {
  GameObject& pill = w.Object("Pill", {0, 0});
  auto* capsule = pill.AddComponent<engine::CapsuleCollider2D>();
  capsule->SetSize({1, 3});
  EXPECT_NEAR(w.physics->Raycast({0, 5}, {0, -1}).point.y, 1.5f, 1e-4);
  EXPECT_NEAR(w.physics->Raycast({-5, 0}, {1, 0}).point.x, -0.5f, 1e-4);
  // Past the straight side, the round end curves away.
  EXPECT_NEAR(w.physics->Raycast({-5, 1.4f}, {1, 0}).point.x, -0.3f, 1e-4);

  // An L: the notch at the top right is empty.
  GameObject& ell = w.Object("Ell", {10, 0});
  ell.AddComponent<engine::PolygonCollider2D>()->SetPoints({{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}});
  EXPECT_NEAR(w.physics->Raycast({12, 5}, {0, -1}).point.y, 1, 1e-4);
  EXPECT_NEAR(w.physics->Raycast({10.5f, 5}, {0, -1}).point.y, 3, 1e-4);

  GameObject& rail = w.Object("Rail", {20, 0});
  rail.AddComponent<engine::EdgeCollider2D>()->SetPoints({{-1, 0}, {0, 0.5f}, {1, 0}});
  EXPECT_NEAR(w.physics->Raycast({20, 2}, {0, -1}).point.y, 0.5f, 1e-4);
  EXPECT_NEAR(w.physics->Raycast({20, -2}, {0, 1}).point.y, 0.5f, 1e-4);  // solid from below too
}


// Rays of a few metres make one search of the tree for their start and their way; longer ones
// use Box2D's own ray cast. Both meet the same shapes in the same order at the same places.
TEST(RayLengths, AFewMetresAndFarMeetTheSameShapes) {
  PhysicsWorld w;
  GameObject& ground = w.Object("Ground", {0, 0});
  for (float x : {0.0f, 1.0f, 2.0f}) {  // pieces of one object meeting at seams
    ground.AddComponent<engine::PolygonCollider2D>()->SetPoints({{x, -1}, {x + 1, -1}, {x + 1, 0}, {x, 0}});
  }
  w.Object("Rail", {4, 0}).AddComponent<engine::EdgeCollider2D>()->SetPoints({{-1, 1}, {0, 1.5f}, {1, 1}});
  w.Object("Pill", {1.5f, 1.2f}).AddComponent<engine::CapsuleCollider2D>();
  w.Box(w.Object("Zone", {0.4f, 0.4f}), {0.3f, 0.3f}, true);
  ContactFilter2D filter;
  filter.useTriggers = true;
  struct Ray {
    Vec2 origin, direction;
  };
  for (const Ray& r : {Ray{{-1, 0.4f}, {1, 0}}, Ray{{1, 3}, {0, -1}}, Ray{{4, 3}, {0, -1}}, Ray{{2.5f, -0.5f}, {1, 0}},
                       Ray{{-1, 3}, {1, -1}}}) {
    std::array<RaycastHit2D, 8> near{}, far{};
    const int n = w.physics->Raycast(r.origin, r.direction, filter, near, 7.5f);
    const int m = w.physics->Raycast(r.origin, r.direction, filter, far, 40);
    ASSERT_GT(n, 0);
    ASSERT_EQ(n, m) << "from " << r.origin.x << ", " << r.origin.y;
    for (size_t k = 0; k < static_cast<size_t>(n); ++k) {
      EXPECT_EQ(near[k].collider, far[k].collider) << "hit " << k;
      EXPECT_NEAR(near[k].distance, far[k].distance, 1e-4);
      EXPECT_NEAR(near[k].point.x, far[k].point.x, 1e-4);
      EXPECT_NEAR(near[k].point.y, far[k].point.y, 1e-4);
      EXPECT_EQ(near[k].normal, far[k].normal);
    }
  }
}

// The first of parallel rays that meets anything gives what it gives alone, whichever way the
// rays are cast (short and far ones one by one, those of a few metres with one search).
struct FirstCase {
  std::array<Vec2, 3> origins;
  Vec2 direction;
  float distance;
  size_t which;  // the ray expected to give the hit (the last when none does)
  bool hits;
};

class FirstOfRays : public testing::TestWithParam<FirstCase> {};

TEST_P(FirstOfRays, GivesTheFirstRayThatMeetsAnything) {
  PhysicsWorld w;
  w.Box(w.Object("Wall", {5, 0}), {1, 1});     // x from 4.5 to 5.5, y from -0.5 to 0.5
  w.Box(w.Object("Post", {5, 3}), {1, 1});     // y from 2.5 to 3.5
  w.Box(w.Object("Inner", {5.2f, 0}), {0.2f, 0.2f});  // inside the wall
  const FirstCase& c = GetParam();
  size_t which = 99;
  const RaycastHit2D hit = w.physics->RaycastFirst(c.origins, c.direction, c.distance, engine::PhysicsSystem::kAllLayers,
                                                   which);
  EXPECT_EQ(which, c.which);
  ASSERT_EQ(static_cast<bool>(hit), c.hits);
  if (!c.hits) return;
  const RaycastHit2D alone = w.physics->Raycast(c.origins[which], c.direction, c.distance);
  EXPECT_EQ(hit.collider, alone.collider);
  EXPECT_EQ(hit.point, alone.point);
  EXPECT_EQ(hit.normal, alone.normal);
  EXPECT_EQ(hit.distance, alone.distance);
}

INSTANTIATE_TEST_SUITE_P(
    Rays, FirstOfRays,
    testing::Values(FirstCase{{{{0, 0}, {0, 3}, {0, 6}}}, {1, 0}, 6, 0, true},    // the first hits
                    FirstCase{{{{0, 6}, {0, 3}, {0, 0}}}, {1, 0}, 6, 1, true},    // the second
                    FirstCase{{{{0, 6}, {0, 7}, {0, 0}}}, {1, 0}, 6, 2, true},    // the last
                    FirstCase{{{{0, 6}, {0, 7}, {0, 8}}}, {1, 0}, 6, 2, false},   // none
                    FirstCase{{{{5, 0}, {0, 3}, {0, 6}}}, {1, 0}, 6, 0, true},    // starting inside
                    FirstCase{{{{3, 6}, {3, 3}, {3, 0}}}, {1, 0}, 1.8f, 1, true}, // short rays
                    FirstCase{{{{0, 6}, {0, 3}, {0, 0}}}, {1, 0}, 30, 1, true},   // far ones
                    FirstCase{{{{5, 9}, {5.2f, 6}, {5, -4}}}, {0, 1}, 4, 2, true}));

}  // namespace
