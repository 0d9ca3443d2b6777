// Bodies: falling onto ground and writing the pose back, velocities, forces, moves, sleep,
// and which body a collider belongs to as bodies come and go.

#include <gtest/gtest.h>

#include "physics_test_support.h"
#include "platform/core/codec.h"
#include "platform/physics/capsule_collider_2d.h"
#include "platform/physics/polygon_collider_2d.h"

namespace {

using engine::Collider2D;
using engine::ForceMode2D;
using engine::GameObject;
using engine::Rigidbody2D;
using engine::RigidbodyType2D;
using engine::Vec2;
using physics_test::PhysicsWorld;

// The 10 and 170 steps add up to 180, or 3 seconds at 60 steps a second. The ledge's expected x
// rests on that total, so changing either count moves it.
TEST(SceneBodies, ACrateFromLevelDataFallsOntoTheGroundAndItsTransformFollows) {
  PhysicsWorld w(true, HEROTRIO_TEST_DATA);
  w.world.LoadSceneFileNow("crate_on_ground.json");
  GameObject* crate = w.world.FindObject("/Crate");
  ASSERT_NE(crate, nullptr);
  auto* rb = crate->GetComponent<Rigidbody2D>();
  EXPECT_EQ(rb->bodyType(), RigidbodyType2D::Dynamic);
  EXPECT_EQ(rb->gravityScale(), 2);
  EXPECT_EQ(rb->mass(), 3);
  w.Step(10);
  float falling = crate->transform().position().y;
  EXPECT_LT(falling, 3);
  EXPECT_LT(rb->velocity().y, 0);
  w.Step(170);
  EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.02f);  // resting on the ground's top
  EXPECT_NEAR(crate->transform().position().x, 0, 1e-3);
  EXPECT_EQ(crate->transform().rotation(), 0);
  EXPECT_NEAR(rb->velocity().y, 0, 0.05f);
  // The dump and copies read the velocity field, kept in step with the body.
  engine::WriteContext ctx(engine::WriteContext::Mode::Dump);
  // Reads the field by its registered name, as the dump does, and takes element 1, the y part. A
  // stale field would still show the speed of the fall.
  EXPECT_NEAR(rb->Type().FindField("velocity")->write(rb, ctx)[1].get<float>(), 0, 0.05f);

  GameObject* ledge = w.world.FindObject("/Ledge");
  EXPECT_NEAR(ledge->transform().position().x, 8, 1e-3);  // kinematic at 1 unit/s for 3 s
  EXPECT_NE(ledge->GetComponent<engine::CapsuleCollider2D>()->attachedRigidbody(), nullptr);
}

class Bodies : public testing::Test {
 protected:
  // Adds a body with a unit box, so a test need only choose the place and the mass.
  GameObject& Dynamic(const char* name, Vec2 at, float mass = 1) {
    GameObject& o = w.Object(name, at);
    w.Body(o, RigidbodyType2D::Dynamic).SetMass(mass);
    w.Box(o, {1, 1});
    return o;
  }
  // Without gravity, whatever motion a test sees comes from its own forces, velocities or moves.
  PhysicsWorld w;  // no gravity
};

struct ImpulseCase {
  float mass;
  Vec2 impulse;
  Vec2 velocity;
};

// Adds parameters to the Bodies fixture through the interface class, which leaves Bodies itself
// usable with plain TEST_F.
class Impulses : public Bodies, public testing::WithParamInterface<ImpulseCase> {};

TEST_P(Impulses, ChangeVelocityByImpulseOverMass) {
  GameObject& o = Dynamic("Ball", {0, 0}, GetParam().mass);
  auto* rb = o.GetComponent<Rigidbody2D>();
  // No step follows: an impulse changes the velocity at once, by impulse over mass. Mass 0.5 with
  // impulse (0, 1) gives (0, 2).
  rb->AddForce(GetParam().impulse, ForceMode2D::Impulse);
  EXPECT_NEAR(rb->velocity().x, GetParam().velocity.x, 1e-4);
  EXPECT_NEAR(rb->velocity().y, GetParam().velocity.y, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Masses, Impulses,
                         testing::Values(ImpulseCase{1, {2, 0}, {2, 0}}, ImpulseCase{2, {2, 0}, {1, 0}},
                                         ImpulseCase{0.5f, {0, 1}, {0, 2}}));

TEST_F(Bodies, ForcesActOverTheStepAndFrozenRotationStays) {
  GameObject& o = Dynamic("Box", {0, 0}, 2);
  auto* rb = o.GetComponent<Rigidbody2D>();
  rb->SetFreezeRotation(true);
  rb->AddForce({120, 0});  // 60 per unit mass for 1/60 s: 1 unit/s
  // Would turn the box if its rotation were not frozen, so the angle of exactly 0 below shows that
  // the freeze holds.
  rb->AddTorque(50);
  w.Step();
  EXPECT_NEAR(rb->velocity().x, 1, 1e-3);
  EXPECT_EQ(o.transform().rotation(), 0);
  // The step updates the velocity before the position, so the box already moves 1/60 of a unit in
  // the step that sped it up.
  EXPECT_NEAR(o.transform().position().x, 1.0f / 60.0f, 1e-4);
}

TEST_F(Bodies, KinematicMovesArriveExactlyAndVelocityIsKept) {
  GameObject& o = w.Object("Platform", {0, 0});
  auto& rb = w.Body(o, RigidbodyType2D::Kinematic);
  w.Box(o, {2, 0.5f});
  rb.SetVelocity({0, 3});
  // The target overrides the velocity for one step only. The body lands exactly on (1.5, -2), and
  // the step after moves it by the kept velocity, 3/60 up, to y -1.95.
  rb.MovePosition({1.5f, -2});
  w.Step();
  EXPECT_EQ(o.transform().position(), (Vec2{1.5f, -2}));
  EXPECT_EQ(rb.velocity(), (Vec2{0, 3}));
  w.Step();
  EXPECT_NEAR(o.transform().position().y, -2 + 3.0f / 60.0f, 1e-5);
}

TEST_F(Bodies, SleepWakeAndGravityScale) {
  // Uses a world of its own with gravity, as the fixture's has none and sleep or a gravity scale
  // would make no visible difference there.
  PhysicsWorld g(true);
  GameObject& floating = g.Object("Balloon", {0, 0});
  g.Body(floating, RigidbodyType2D::Dynamic).SetGravityScale(0);
  g.Box(floating, {1, 1});
  GameObject& falling = g.Object("Stone", {5, 0});
  auto& stone = g.Body(falling, RigidbodyType2D::Dynamic);
  g.Box(falling, {1, 1});
  // Put to sleep before any step has run, so the stone must still be at exactly y 0 after ten of
  // them.
  stone.Sleep();
  EXPECT_FALSE(stone.IsAwake());
  g.Step(10);
  EXPECT_EQ(falling.transform().position().y, 0);  // asleep: stays put
  EXPECT_EQ(floating.transform().position().y, 0);
  stone.WakeUp();
  g.Step(10);
  EXPECT_LT(falling.transform().position().y, 0);
  EXPECT_EQ(floating.transform().position().y, 0);
}

// The owner is the nearest enabled body, looking from the collider's own object upwards. It is
// checked straight after each change, without a step in between.
TEST_F(Bodies, CollidersFollowTheNearestBodyAsBodiesComeAndGo) {
  GameObject& cart = w.Object("Cart", {0, 0});
  auto& cartBody = w.Body(cart, RigidbodyType2D::Kinematic);
  GameObject& seat = w.Object("Seat", {0, 1}, &cart);
  Collider2D& seatBox = w.Box(seat, {0.5f, 0.5f});
  EXPECT_EQ(seatBox.attachedRigidbody(), &cartBody);

  // A body of its own takes the child's collider; without it, the parent's body again.
  auto& seatBody = w.Body(seat, RigidbodyType2D::Dynamic);
  EXPECT_EQ(seatBox.attachedRigidbody(), &seatBody);
  seatBody.SetEnabled(false);
  EXPECT_EQ(seatBox.attachedRigidbody(), &cartBody);
  cartBody.SetEnabled(false);
  EXPECT_EQ(seatBox.attachedRigidbody(), nullptr);  // static on its own
  // The ray runs along y 1 through the seat, showing that a collider without a body is still in
  // the world and can be hit.
  EXPECT_TRUE(w.physics->Raycast({-5, 1}, {1, 0}));

  // Re-parenting under a body joins it.
  cartBody.SetEnabled(true);
  GameObject& loose = w.Object("Loose", {3, 0});
  Collider2D& looseBox = w.Box(loose, {0.5f, 0.5f});
  EXPECT_EQ(looseBox.attachedRigidbody(), nullptr);
  loose.SetParent(&cart);
  EXPECT_EQ(looseBox.attachedRigidbody(), &cartBody);
  // Moving the cart carries Loose to (3, 10). Its box is 0.5 high, so the ray from below meets it
  // at 10 - 0.25 = 9.75, and no step is needed before the query.
  cart.transform().SetPosition({0, 10});
  EXPECT_NEAR(w.physics->Raycast({3, 5}, {0, 1}).point.y, 9.75f, 1e-4);
}

TEST_F(Bodies, ScaleReachesEveryShape) {
  GameObject& ball = w.Object("Ball", {0, 0});
  ball.transform().SetLocalScale({2, 3});
  ball.AddComponent<engine::CircleCollider2D>();  // radius 0.5 times the larger axis
  // The scale is 2 across and 3 up. The larger one gives radius 1.5 even along x, so the ray hits
  // at -1.5 and not at -1.
  EXPECT_NEAR(w.physics->Raycast({-5, 0}, {1, 0}).point.x, -1.5f, 1e-4);
  GameObject& flipped = w.Object("Flipped", {10, 0});
  flipped.transform().SetLocalScale({-1, 1});
  auto* box = flipped.AddComponent<engine::BoxCollider2D>();
  box->SetOffset({1, 0});  // mirrored to the left by the flip
  // The flip puts the centre at 10 - 1 = 9, and half the unit width brings the near edge to 8.5.
  EXPECT_NEAR(w.physics->Raycast({5, 0}, {1, 0}).point.x, 8.5f, 1e-4);
  flipped.transform().SetLocalScale({1, 1});  // turning back reshapes it
  // With the scale back to 1 the centre is at 11 and the near edge at 10.5. Only the transform was
  // touched, so the shape must follow it by itself.
  EXPECT_NEAR(w.physics->Raycast({5, 0}, {1, 0}).point.x, 10.5f, 1e-4);
}

}  // namespace
