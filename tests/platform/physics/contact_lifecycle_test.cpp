// Enter, stay and exit over time, and what components may do from inside the calls:
// disable, deactivate, remove, re-layer and create objects.

#include <gtest/gtest.h>

#include "contact_recorder.h"
#include "physics_test_support.h"
#include "platform/core/log.h"

namespace {

using engine::Collider2D;
using engine::GameObject;
using engine::RigidbodyType2D;
using physics_test::ContactRecorder;
using physics_test::PhysicsWorld;
using Log = std::vector<std::string>;

// A kinematic trigger (the bullet) and a kinematic solid target (the enemy), both with
// recorders writing into one log.
class ContactLifecycle : public testing::Test {
 protected:
  // The bullet is made first, which is why its line comes first in each pair the tests expect. The
  // two start apart: the bullet's box ends at x = -4.75 and the enemy's begins at -0.5, so nothing
  // is heard until a test moves the bullet.
  ContactLifecycle() {
    bullet = &w.Object("Bullet", {-5, 0});
    w.Body(*bullet, RigidbodyType2D::Kinematic);
    bulletBox = &w.Box(*bullet, {0.5f, 0.5f}, true);
    bulletRec = bullet->AddComponent<ContactRecorder>();
    bulletRec->log = &log;
    enemy = &w.Object("Enemy", {0, 0});
    w.Body(*enemy, RigidbodyType2D::Kinematic);
    enemyBox = &w.Box(*enemy, {1, 1});
    enemyRec = enemy->AddComponent<ContactRecorder>();
    enemyRec->log = &log;
  }
  // Clears the log before stepping, so the result holds only what these frames produced. Lines
  // written between two calls, for example by a direct Tick, are dropped.
  Log Step(int frames = 1) {
    log.clear();
    w.Step(frames);
    return log;
  }
  // At x = 0.2 the bullet's box spans -0.05 to 0.45, wholly inside the enemy's -0.5 to 0.5.
  void MoveIn() { bullet->transform().SetPosition({0.2f, 0}); }

  PhysicsWorld w;
  Log log;
  GameObject* bullet;
  GameObject* enemy;
  Collider2D* bulletBox;
  Collider2D* enemyBox;
  ContactRecorder* bulletRec;
  ContactRecorder* enemyRec;
};

TEST_F(ContactLifecycle, EntersStaysOncePerStepAndExits) {
  EXPECT_EQ(Step(), Log{});
  MoveIn();
  EXPECT_EQ(Step(), (Log{"Bullet TriggerEnter Enemy", "Enemy TriggerEnter Bullet"}));
  EXPECT_TRUE(bulletBox->IsTouching(*enemyBox));
  log.clear();
  // Ticks the world directly because Step() advances one sixtieth of a second per frame. Stay is
  // expected once per physics step, not once per frame, so this single frame gives two rounds of
  // it.
  w.world.Tick(2.0f / 60.0f);  // two physics steps in one frame
  EXPECT_EQ(log, (Log{"Bullet TriggerStay Enemy", "Enemy TriggerStay Bullet", "Bullet TriggerStay Enemy",
                      "Enemy TriggerStay Bullet"}));
  bullet->transform().SetPosition({5, 0});
  EXPECT_EQ(Step(), (Log{"Bullet TriggerExit Enemy", "Enemy TriggerExit Bullet"}));
  EXPECT_FALSE(bulletBox->IsTouching(*enemyBox));
  EXPECT_EQ(Step(), Log{});
}

// A kinematic solid carried by its transform (a rolling trap on its path) into a dynamic body
// that has fallen asleep (a hero standing still) still meets it.
TEST(ContactWake, AKinematicBodyMovedByItsTransformMeetsASleepingBody) {
  PhysicsWorld w;
  Log log;
  GameObject& wheel = w.Object("Wheel", {-5, 0});
  w.Body(wheel, RigidbodyType2D::Kinematic);
  w.Box(wheel, {1, 1});
  GameObject& hero = w.Object("Hero", {0, 0});
  auto& body = w.Body(hero, RigidbodyType2D::Dynamic);
  w.Box(hero, {1, 1});
  hero.AddComponent<ContactRecorder>()->log = &log;
  w.Step(60);
  // Puts the body to sleep by hand so the test does not depend on how long the engine waits before
  // doing so. The assertion below guards that precondition.
  body.Sleep();
  ASSERT_FALSE(body.IsAwake());
  // The wheel moves half a unit per step, from -4.5 to 0 over ten steps. Its right face reaches
  // the hero's left face at x = -0.5 when its centre is at -1, on the eighth step, so the limit
  // leaves room to spare. Only the hero has a recorder, so the first line in the log is the
  // hero's.
  for (int i = 0; i < 10 && log.empty(); ++i) {
    wheel.transform().SetPosition({-5 + 0.5f * static_cast<float>(i + 1), 0});
    w.Step();
  }
  ASSERT_FALSE(log.empty()) << "the wheel passed through the sleeping hero";
  EXPECT_EQ(log.front(), "Hero CollisionEnter Wheel");
}

TEST_F(ContactLifecycle, DisablingInsideEnterEndsTheContactAtOnce) {
  // The bullet switches the enemy's collider off on contact: only the bullet has heard the
  // start, so only it hears the end, at once.
  bulletRec->action = [](const std::string& what, Collider2D& other) {
    if (what == "TriggerEnter") other.SetEnabled(false);
  };
  MoveIn();
  EXPECT_EQ(Step(), (Log{"Bullet TriggerEnter Enemy", "Bullet TriggerExit Enemy"}));
  EXPECT_EQ(Step(), Log{});
  enemyBox->SetEnabled(true);  // already overlapping: the contact starts on the next step
  // Without this the bullet would switch the collider off again in the new contact, and the enemy
  // would never hear its start.
  bulletRec->action = nullptr;
  EXPECT_EQ(Step(), (Log{"Bullet TriggerEnter Enemy", "Enemy TriggerEnter Bullet"}));
}

// By the time the enemy's action runs, both sides have heard the start and the bullet has heard
// its stay. Unlike a contact cut short inside the first Enter, the end is therefore owed to both,
// and it arrives within the same step.
TEST_F(ContactLifecycle, DeactivatingInsideStayEndsItForBoth) {
  MoveIn();
  Step();
  enemyRec->action = [this](const std::string& what, Collider2D&) {
    if (what == "TriggerStay") bullet->SetActive(false);  // back to the pool
  };
  EXPECT_EQ(Step(), (Log{"Bullet TriggerStay Enemy", "Enemy TriggerStay Bullet", "Bullet TriggerExit Enemy",
                         "Enemy TriggerExit Bullet"}));
  enemyRec->action = nullptr;
  EXPECT_EQ(Step(), Log{});
  // The bullet still sits where it overlapped, so waking it starts a new contact: both hear Enter
  // again, not Stay.
  bullet->SetActive(true);
  EXPECT_EQ(Step(), (Log{"Bullet TriggerEnter Enemy", "Enemy TriggerEnter Bullet"}));
}

TEST_F(ContactLifecycle, RemovingInsideACallEndsTheContactWhenTheObjectGoes) {
  enemyRec->action = [this](const std::string& what, Collider2D& other) {
    if (what == "TriggerEnter") w.world.Destroy(other.gameObject());
  };
  MoveIn();
  // Both hear the start in the step; the exit comes when the bullet goes at the end of the frame.
  EXPECT_EQ(Step(), (Log{"Bullet TriggerEnter Enemy", "Enemy TriggerEnter Bullet", "Bullet TriggerExit Enemy",
                         "Enemy TriggerExit Bullet"}));
  EXPECT_EQ(Step(), Log{});
  // An empty log alone would not show that the physics system had dropped the pair, so its own
  // count is checked too.
  EXPECT_EQ(w.physics->contactCount(), 0u);
}

TEST_F(ContactLifecycle, RemovingAColliderComponentEndsItsContacts) {
  MoveIn();
  Step();
  // The collider still takes part in the next step, which is why one more Stay is heard. The exits
  // follow in the same frame, once the component is really removed.
  w.world.Destroy(*enemyBox);
  EXPECT_EQ(Step(), (Log{"Bullet TriggerStay Enemy", "Enemy TriggerStay Bullet", "Bullet TriggerExit Enemy",
                         "Enemy TriggerExit Bullet"}));
  EXPECT_EQ(Step(), Log{});
}

struct LayerSwitchCase {
  const char* name;
  bool trigger;
};

// Runs the same scene with the hero's box as a trigger and as a solid; only the kind of call in
// the expected lines differs.
class LayerSwitch : public testing::TestWithParam<LayerSwitchCase> {};

TEST_P(LayerSwitch, ChangingALayerInsideACallEndsTheContactOnTheNextStep) {
  PhysicsWorld w(true);
  Log log;
  GameObject& ground = w.Ground("Ground", -5, 5, 0);
  ground.AddComponent<ContactRecorder>()->log = &log;
  // A unit box centred at 0.45 reaches down to -0.05, just below the ground's top at 0, so the two
  // touch on the very first step.
  GameObject& hero = w.Object("Hero", {0, 0.45f});
  hero.SetLayer(w.Layer("Player"));
  w.Body(hero, RigidbodyType2D::Dynamic);
  w.Box(hero, {1, 1}, GetParam().trigger);
  auto* rec = hero.AddComponent<ContactRecorder>();
  rec->log = &log;
  rec->action = [&](const std::string& what, Collider2D&) {
    // The hero becomes untouchable; Ground stops touching "Ignore Player" here.
    if (what.find("Enter") != std::string::npos) hero.SetLayer(w.Layer("Ignore Player"));
  };
  // The project's own table lets these two layers collide, so without this line the layer change
  // would not end the contact.
  w.world.project().SetLayersCollide(w.Layer("Ignore Player"), w.Layer("Ground"), false);
  std::string kind = GetParam().trigger ? "Trigger" : "Collision";
  w.Step();
  EXPECT_EQ(log, (Log{"Ground " + kind + "Enter Hero", "Hero " + kind + "Enter Ground"}));
  log.clear();
  w.Step();
  // The ground had already heard Enter when the hero changed layer, so both are owed an exit. It
  // comes with the next step, not from inside the call as it does when a collider is disabled.
  EXPECT_EQ(log, (Log{"Ground " + kind + "Exit Hero", "Hero " + kind + "Exit Ground"}));
}

INSTANTIATE_TEST_SUITE_P(Kinds, LayerSwitch, testing::Values(LayerSwitchCase{"Trigger", true}, LayerSwitchCase{"Solid", false}),
                         [](const testing::TestParamInfo<LayerSwitchCase>& i) { return std::string(i.param.name); });

TEST_F(ContactLifecycle, CreatingBodiesInsideACallIsSafe) {
  GameObject* spawned = nullptr;
  enemyRec->action = [&](const std::string& what, Collider2D&) {
    // The spark is itself a trigger inside the enemy, so the enemy hears an Enter for it as well.
    // Without the check on spawned, that call would make another spark, and so on.
    if (what != "TriggerEnter" || spawned) return;
    spawned = &w.Object("Spark", {0, 0});
    w.Body(*spawned, RigidbodyType2D::Dynamic);
    w.Box(*spawned, {0.2f, 0.2f}, true);
    spawned->AddComponent<ContactRecorder>()->log = &log;
  };
  MoveIn();
  Step();
  ASSERT_NE(spawned, nullptr);
  Log next = Step();
  // Searches the log instead of comparing all of it, because the spark also overlaps the bullet
  // and the older contact goes on reporting.
  EXPECT_NE(std::find(next.begin(), next.end(), "Spark TriggerEnter Enemy"), next.end());
}

TEST(ContactReceivers, ReachTheColliderObjectAndTheBodyObject) {
  PhysicsWorld w;
  Log log;
  GameObject& hero = w.Object("Hero", {0, 0});
  w.Body(hero, RigidbodyType2D::Kinematic);
  hero.AddComponent<ContactRecorder>()->log = &log;
  // The feet have a collider but no body of their own, so they belong to the hero's body. Both
  // objects then hear the contact, the collider's object first, while the coin hears it once and
  // is given the feet as the other side.
  GameObject& feet = w.Object("Feet", {0, -0.5f}, &hero);
  w.Box(feet, {0.5f, 0.2f}, true);
  feet.AddComponent<ContactRecorder>()->log = &log;
  GameObject& coin = w.Object("Coin", {0, -0.5f});
  w.Box(coin, {0.3f, 0.3f});
  coin.AddComponent<ContactRecorder>()->log = &log;
  w.Step();
  EXPECT_EQ(log, (Log{"Feet TriggerEnter Coin", "Hero TriggerEnter Coin", "Coin TriggerEnter Feet"}));
}

TEST(ContactOrder, FollowsTheOrderTheCollidersWereMade) {
  PhysicsWorld w;
  Log log;
  GameObject& zone = w.Object("Zone", {0, 0});
  w.Box(zone, {10, 1}, true);
  zone.AddComponent<ContactRecorder>()->log = &log;
  // Made in this order, placed in another.
  for (auto [name, x] : {std::pair{"First", 4.0f}, {"Second", -4.0f}, {"Third", 0.0f}}) {
    GameObject& o = w.Object(name, {x, 0});
    w.Body(o, RigidbodyType2D::Kinematic);
    w.Box(o, {0.5f, 0.5f});
  }
  w.Step();
  // From left to right the order would be Second, Third, First, so position cannot explain the
  // expected order.
  EXPECT_EQ(log, (Log{"Zone TriggerEnter First", "Zone TriggerEnter Second", "Zone TriggerEnter Third"}));
}

TEST(ContactDetails, SolidContactsCarryPointsNormalsAndVelocity) {
  PhysicsWorld w(true);
  Log log;
  GameObject& ground = w.Ground("Ground", -5, 5, 0);
  auto* groundRec = ground.AddComponent<ContactRecorder>();
  groundRec->log = &log;
  GameObject& box = w.Object("Crate", {0, 2});
  auto& rb = w.Body(box, RigidbodyType2D::Dynamic);
  // Keeps the crate level, so that it lands on both bottom corners and gives the two contact
  // points expected below.
  rb.SetFreezeRotation(true);
  w.Box(box, {1, 1});
  auto* boxRec = box.AddComponent<ContactRecorder>();
  boxRec->log = &log;

  // The crate's bottom starts 1.5 above the ground and needs a little over half a second to fall,
  // about 33 steps. The limit of 120 only stops the loop if no contact comes.
  for (int i = 0; i < 120 && log.empty(); ++i) w.Step();
  ASSERT_EQ(log, (Log{"Ground CollisionEnter Crate", "Crate CollisionEnter Ground"}));
  // Refers to the recorder's own copy, which the next collision call overwrites, so these checks
  // must come before any further step.
  const engine::Collision2D& c = boxRec->lastCollision;
  EXPECT_EQ(c.gameObject, &ground);
  // Seen from the crate, "other" names its own side: otherRigidbody is the crate's body, while
  // gameObject and rigidbody describe the ground, whose body is null because it has only a
  // collider.
  EXPECT_EQ(c.otherRigidbody, &rb);
  EXPECT_EQ(c.rigidbody, nullptr);
  EXPECT_NEAR(c.normal.x, 0, 1e-4);
  EXPECT_NEAR(c.normal.y, 1, 1e-4);  // from the ground towards the crate
  EXPECT_GT(c.relativeVelocity.y, 0);  // the ground comes up at the falling crate
  ASSERT_EQ(c.contactCount, 2);
  for (int i = 0; i < c.contactCount; ++i) EXPECT_NEAR(c.GetContact(i).point.y, 0, 0.02);
  // Each side gets the normal from its own point of view, so the ground's points down where the
  // crate's points up.
  EXPECT_NEAR(groundRec->lastCollision.normal.y, -1, 1e-4);
}

}  // namespace
