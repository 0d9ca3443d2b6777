// Ground made of many pieces on one object, as a tile map makes it: one static body with a
// fixture per piece, and triggers that still hear it. The trigger pass looks only around what
// moved: what stands still far away costs it nothing.

#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include "contact_recorder.h"
#include "physics_test_support.h"
#include "platform/physics/edge_collider_2d.h"
#include "platform/physics/polygon_collider_2d.h"

namespace {

using engine::Collider2D;
using engine::GameObject;
using engine::RigidbodyType2D;
using engine::Vec2;
using physics_test::ContactRecorder;
using physics_test::PhysicsWorld;
using Log = std::vector<std::string>;

int BodyCount(PhysicsWorld& w) { return w.physics->box2d().GetBodyCount(); }

// Three blocks of ground with gaps between (x from -9 to 9, top at y = 0) and an edge chain
// above them, all on one object.
class StaticGround : public testing::Test {
 protected:
  StaticGround() {
    ground = &w.Object("Ground", {0, 0});
    ground->SetLayer(w.Layer("Ground"));
    for (float x : {-8.0f, 0.0f, 8.0f}) {
      auto* piece = ground->AddComponent<engine::PolygonCollider2D>();
      piece->SetPoints({{x - 1, -1}, {x + 1, -1}, {x + 1, 0}, {x - 1, 0}});
      pieces.push_back(piece);
    }
    auto* edge = ground->AddComponent<engine::EdgeCollider2D>();
    edge->SetPoints({{-9, 4}, {0, 5}, {9, 4}});
    pieces.push_back(edge);
    ground->AddComponent<ContactRecorder>()->log = &log;
  }
  // A kinematic trigger box named `name` at `at`, heard in the log.
  GameObject& Sensor(const std::string& name, Vec2 at, RigidbodyType2D type = RigidbodyType2D::Kinematic) {
    GameObject& o = w.Object(name, at);
    w.Body(o, type);
    w.Box(o, {0.5f, 0.5f}, true);
    o.AddComponent<ContactRecorder>()->log = &log;
    return o;
  }
  Log Step(int frames = 1) {
    log.clear();
    w.Step(frames);
    return log;
  }

  PhysicsWorld w;
  Log log;
  GameObject* ground;
  std::vector<Collider2D*> pieces;
};

TEST_F(StaticGround, PiecesOfOneObjectShareOneStaticBodyInTheOrderTheyWereMade) {
  ASSERT_EQ(BodyCount(w), 1);
  b2Body& body = *w.physics->box2d().GetBodyList();
  EXPECT_EQ(body.GetType(), b2_staticBody);
  // Box2D lists a body's fixtures newest first: the edge's two segments, then the blocks.
  std::vector<const Collider2D*> owners;
  for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
    owners.push_back(reinterpret_cast<const Collider2D*>(f->GetUserData().pointer));
  }
  EXPECT_EQ(owners, (std::vector<const Collider2D*>{pieces[3], pieces[3], pieces[2], pieces[1], pieces[0]}));
  for (const Collider2D* p : pieces) EXPECT_EQ(p->attachedRigidbody(), nullptr);

  // Queries name the piece they meet.
  EXPECT_EQ(w.physics->Raycast({8, 2}, {0, -1}).collider, pieces[2]);
  EXPECT_EQ(w.physics->OverlapPoint({-8, -0.5f}), pieces[0]);
  EXPECT_EQ(w.physics->OverlapPoint({-4, -0.5f}), nullptr);

  // Moving the object moves every piece with the one body.
  ground->transform().SetPosition({0, 10});
  EXPECT_EQ(w.physics->OverlapPoint({8, 9.5f}), pieces[2]);
  EXPECT_EQ(w.physics->Raycast({-4, 12}, {0, 1}).collider, pieces[3]);
  EXPECT_EQ(BodyCount(w), 1);
}

TEST_F(StaticGround, TheBodyLivesWhileAnyPieceDoes) {
  pieces[1]->SetEnabled(false);
  EXPECT_EQ(BodyCount(w), 1);
  EXPECT_EQ(w.physics->OverlapPoint({0, -0.5f}), nullptr);
  EXPECT_EQ(w.physics->OverlapPoint({8, -0.5f}), pieces[2]);
  for (Collider2D* p : pieces) p->SetEnabled(false);
  EXPECT_EQ(BodyCount(w), 0);
  pieces[2]->SetEnabled(true);
  EXPECT_EQ(BodyCount(w), 1);
  EXPECT_EQ(w.physics->OverlapPoint({8, -0.5f}), pieces[2]);
  // A body added to the object takes the pieces over; the static body goes.
  w.Body(*ground, RigidbodyType2D::Static);
  EXPECT_EQ(BodyCount(w), 1);
  EXPECT_EQ(pieces[2]->attachedRigidbody(), ground->GetComponent<engine::Rigidbody2D>());
  w.world.Destroy(*ground->GetComponent<engine::Rigidbody2D>());
  w.Step();
  EXPECT_EQ(BodyCount(w), 1);
  EXPECT_EQ(pieces[2]->attachedRigidbody(), nullptr);
  EXPECT_EQ(w.physics->OverlapPoint({8, -0.5f}), pieces[2]);
}

// A trigger moving into a piece of ground, and the pieces still apart from each other.
struct GroundTriggerCase {
  const char* name;
  RigidbodyType2D type;
};

class GroundTriggers : public StaticGround, public testing::WithParamInterface<GroundTriggerCase> {};

TEST_P(GroundTriggers, EnterStayAndExitAgainstOnePiece) {
  GameObject& s = Sensor("Sensor", {-4, 2}, GetParam().type);
  s.GetComponent<engine::Rigidbody2D>()->SetGravityScale(0);
  EXPECT_EQ(Step(), Log{});
  s.transform().SetPosition({8, -0.2f});
  EXPECT_EQ(Step(), (Log{"Ground TriggerEnter Sensor", "Sensor TriggerEnter Ground"}));
  EXPECT_TRUE(s.GetComponent<Collider2D>()->IsTouching(*pieces[2]));
  EXPECT_FALSE(s.GetComponent<Collider2D>()->IsTouching(*pieces[1]));
  EXPECT_EQ(Step(), (Log{"Ground TriggerStay Sensor", "Sensor TriggerStay Ground"}));
  s.transform().SetPosition({-4, -0.5f});  // into the gap
  EXPECT_EQ(Step(), (Log{"Ground TriggerExit Sensor", "Sensor TriggerExit Ground"}));
  EXPECT_EQ(w.physics->contactCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Bodies, GroundTriggers,
                         testing::Values(GroundTriggerCase{"Kinematic", RigidbodyType2D::Kinematic},
                                         GroundTriggerCase{"Dynamic", RigidbodyType2D::Dynamic}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StaticGround, TriggersBetweenMovingObjectsAndStillOnes) {
  GameObject& bullet = Sensor("Bullet", {-4, 2});
  GameObject& enemy = w.Object("Enemy", {-2, 2});
  w.Body(enemy, RigidbodyType2D::Kinematic);
  w.Box(enemy, {1, 1});
  enemy.AddComponent<ContactRecorder>()->log = &log;
  GameObject& coin = w.Object("Coin", {4, 2});  // a trigger of its own, on no body
  w.Box(coin, {0.5f, 0.5f}, true);
  coin.AddComponent<ContactRecorder>()->log = &log;
  EXPECT_EQ(Step(), Log{});
  bullet.GetComponent<engine::Rigidbody2D>()->SetVelocity({60, 0});  // 1 a step
  EXPECT_EQ(Step(), Log{});
  EXPECT_EQ(Step(), (Log{"Bullet TriggerEnter Enemy", "Enemy TriggerEnter Bullet"}));
  EXPECT_EQ(Step(), (Log{"Bullet TriggerExit Enemy", "Enemy TriggerExit Bullet"}));
  EXPECT_EQ(Step(5), (Log{"Bullet TriggerEnter Coin", "Coin TriggerEnter Bullet"}));
  // The enemy walks onto the coin that stands still as the bullet leaves it.
  enemy.transform().SetPosition({4, 2.5f});
  EXPECT_EQ(Step(), (Log{"Bullet TriggerExit Coin", "Coin TriggerExit Bullet", "Enemy TriggerEnter Coin",
                         "Coin TriggerEnter Enemy"}));
  EXPECT_EQ(Step(), (Log{"Enemy TriggerStay Coin", "Coin TriggerStay Enemy"}));
}

TEST_F(StaticGround, AStillColliderTurningTriggerAndBackIsMetAsItIsNow) {
  GameObject& coin = w.Object("Coin", {4, 2});
  Collider2D& box = w.Box(coin, {0.5f, 0.5f}, true);
  coin.AddComponent<ContactRecorder>()->log = &log;
  GameObject& enemy = w.Object("Enemy", {-4, 2});
  w.Body(enemy, RigidbodyType2D::Kinematic);
  w.Box(enemy, {1, 1});
  enemy.AddComponent<ContactRecorder>()->log = &log;
  Step(2);  // the coin stands still from now on
  box.SetIsTrigger(false);
  Step(2);
  enemy.transform().SetPosition({4, 2});
  EXPECT_EQ(Step(), Log{});  // two solids, one kinematic, one static: no contact
  enemy.transform().SetPosition({-4, 2});
  Step(2);
  box.SetIsTrigger(true);
  Step(2);
  enemy.transform().SetPosition({4, 2});
  EXPECT_EQ(Step(), (Log{"Coin TriggerEnter Enemy", "Enemy TriggerEnter Coin"}));
  w.world.Destroy(coin);
  EXPECT_EQ(Step(), (Log{"Coin TriggerStay Enemy", "Enemy TriggerStay Coin", "Coin TriggerExit Enemy",
                         "Enemy TriggerExit Coin"}));
  enemy.transform().SetPosition({4.2f, 2});  // where the coin was filed
  EXPECT_EQ(Step(), Log{});
}

TEST_F(StaticGround, StillTriggersFarAwayCostTheTriggerPassNothing) {
  GameObject& s = Sensor("Sensor", {-8, -0.2f});
  Step();  // everything is new: every collider looks around once
  EXPECT_EQ(Step(), (Log{"Ground TriggerStay Sensor", "Sensor TriggerStay Ground"}));
  const size_t alone = w.physics->triggerVisits();
  EXPECT_GT(alone, 0u);  // the sensor, and the pieces that lie near it
  // A row of coins far off: they cost their first step, when they are new, then nothing.
  for (int i = 0; i < 50; ++i) w.Box(w.Object("Coin", {100.0f + static_cast<float>(i), 0}), {0.5f, 0.5f}, true);
  Step();
  EXPECT_GE(w.physics->triggerVisits(), alone + 50);
  Step(3);
  EXPECT_EQ(w.physics->triggerVisits(), alone);
  // Nothing moving: nothing looked at, and the contact still holds.
  s.GetComponent<engine::Rigidbody2D>()->Sleep();
  EXPECT_EQ(Step(), (Log{"Ground TriggerStay Sensor", "Sensor TriggerStay Ground"}));
  EXPECT_EQ(w.physics->triggerVisits(), 0u);
}

TEST_F(StaticGround, DisablingAPieceEndsItsContactsAndEnablingStartsThemAgain) {
  GameObject& s = Sensor("Sensor", {0, -0.2f});
  s.GetComponent<engine::Rigidbody2D>()->Sleep();  // still: only the piece changes
  EXPECT_EQ(Step(), (Log{"Ground TriggerEnter Sensor", "Sensor TriggerEnter Ground"}));
  log.clear();
  pieces[1]->SetEnabled(false);
  EXPECT_EQ(log, (Log{"Ground TriggerExit Sensor", "Sensor TriggerExit Ground"}));
  EXPECT_EQ(Step(), Log{});
  pieces[1]->SetEnabled(true);
  EXPECT_EQ(Step(), (Log{"Ground TriggerEnter Sensor", "Sensor TriggerEnter Ground"}));
  EXPECT_EQ(BodyCount(w), 2);
}

TEST_F(StaticGround, RemovingAnObjectDuringAContactEndsItAndLeavesTheGround) {
  GameObject& a = Sensor("A", {-8, -0.2f});
  GameObject& b = Sensor("B", {8, -0.2f});
  b.GetComponent<ContactRecorder>()->action = [this](const std::string& what, Collider2D& other) {
    if (what == "TriggerStay") w.world.Destroy(other.gameObject());  // the ground goes
  };
  EXPECT_EQ(Step(), (Log{"Ground TriggerEnter A", "A TriggerEnter Ground", "Ground TriggerEnter B",
                         "B TriggerEnter Ground"}));
  w.world.Destroy(a);
  // Both go at the end of the frame, after the step's calls.
  EXPECT_EQ(Step(), (Log{"Ground TriggerStay A", "A TriggerStay Ground", "Ground TriggerStay B",
                         "B TriggerStay Ground", "Ground TriggerExit A", "A TriggerExit Ground",
                         "Ground TriggerExit B", "B TriggerExit Ground"}));
  EXPECT_EQ(Step(), Log{});
  EXPECT_EQ(w.physics->contactCount(), 0u);
  EXPECT_EQ(BodyCount(w), 1);  // B's
}

}  // namespace
