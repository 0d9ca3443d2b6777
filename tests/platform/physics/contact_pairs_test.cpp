// Which pairs of colliders report contacts: every body type against every other, with and
// without trigger flags. Box2D alone reports nothing between two bodies that are not dynamic;
// trigger contacts must still come for those (a kinematic bullet in a kinematic enemy).

#include <algorithm>
#include <optional>

#include <gtest/gtest.h>

#include "contact_recorder.h"
#include "physics_test_support.h"

namespace {

using engine::RigidbodyType2D;
using physics_test::ContactRecorder;
using physics_test::PhysicsWorld;

enum class Kind { Dynamic, Kinematic, Static };  // Static: a collider without a body
enum class Expect { Nothing, Trigger, Collision };

struct PairCase {
  Kind a, b;
  bool triggerA, triggerB;
  Expect expect;
};

std::string KindName(Kind k) { return k == Kind::Dynamic ? "Dynamic" : k == Kind::Kinematic ? "Kinematic" : "Static"; }

// Gives names such as "KinematicTrigger_Static". GoogleTest needs them unique within the suite, so
// two rows with the same kinds and flags in the same order would clash.
std::string CaseName(const testing::TestParamInfo<PairCase>& info) {
  const PairCase& c = info.param;
  return KindName(c.a) + (c.triggerA ? "Trigger" : "") + "_" + KindName(c.b) + (c.triggerB ? "Trigger" : "");
}

class ContactPairs : public testing::TestWithParam<PairCase> {
 protected:
  // Static adds no Rigidbody2D at all, only the collider. Every object gets a recorder, so a call
  // that reaches just one side still shows in the shared log.
  engine::GameObject& Make(const char* name, Kind kind, bool trigger, engine::Vec2 at) {
    engine::GameObject& o = w.Object(name, at);
    if (kind != Kind::Static) w.Body(o, kind == Kind::Dynamic ? RigidbodyType2D::Dynamic : RigidbodyType2D::Kinematic);
    w.Box(o, {1, 1}, trigger);
    o.AddComponent<ContactRecorder>()->log = &log;
    return o;
  }
  // Looks for the line anywhere in the log, so these tests do not depend on which side is told
  // first.
  bool Heard(const std::string& line) const { return std::find(log.begin(), log.end(), line) != log.end(); }

  PhysicsWorld w;
  std::vector<std::string> log;
};

TEST_P(ContactPairs, ReportsWhatThePairAllows) {
  const PairCase& c = GetParam();
  Make("A", c.a, c.triggerA, {0, 0});
  // The offset leaves the unit boxes overlapping by 0.5 in x and 0.8 in y from the start, so even
  // pairs that never move are tested while touching.
  Make("B", c.b, c.triggerB, {0.5f, 0.2f});
  w.Step();
  // Both sides must have heard it. A call to one side alone leaves the flag false and fails a case
  // that expects the contact.
  bool trigger = Heard("A TriggerEnter B") && Heard("B TriggerEnter A");
  bool collision = Heard("A CollisionEnter B") && Heard("B CollisionEnter A");
  EXPECT_EQ(trigger, c.expect == Expect::Trigger);
  EXPECT_EQ(collision, c.expect == Expect::Collision);
  // The two flags would also be false after a one-sided call, so a pair that must stay silent is
  // checked against the whole log.
  if (c.expect == Expect::Nothing) {
    EXPECT_TRUE(log.empty());
  }
  if (c.expect == Expect::Trigger) {
    // Clears the Enter lines, so that the second step shows whether the contact is carried on as
    // Stay.
    log.clear();
    w.Step();
    EXPECT_TRUE(Heard("A TriggerStay B") && Heard("B TriggerStay A"));
  }
}

// Short names that keep the table below readable: PairCase{K, S, true, false, T} is a kinematic
// trigger against a bodiless solid, expected to give trigger calls.
constexpr Kind D = Kind::Dynamic, K = Kind::Kinematic, S = Kind::Static;
constexpr Expect N = Expect::Nothing, T = Expect::Trigger, C = Expect::Collision;

// The rows follow three rules. Two colliders without bodies report nothing, whatever their flags.
// Otherwise one trigger flag on either side is enough for trigger calls. Two solids collide only
// if at least one is dynamic. The rows that put S before K or D repeat a pair with the bodiless
// collider made first.
INSTANTIATE_TEST_SUITE_P(BodyTypesAndTriggers, ContactPairs,
                         testing::Values(PairCase{D, D, false, false, C}, PairCase{D, D, true, false, T},
                                         PairCase{D, D, false, true, T}, PairCase{D, D, true, true, T},
                                         PairCase{D, K, false, false, C}, PairCase{D, K, true, false, T},
                                         PairCase{D, K, false, true, T}, PairCase{D, K, true, true, T},
                                         PairCase{D, S, false, false, C}, PairCase{D, S, true, false, T},
                                         PairCase{D, S, false, true, T}, PairCase{D, S, true, true, T},
                                         PairCase{K, K, false, false, N}, PairCase{K, K, true, false, T},
                                         PairCase{K, K, false, true, T}, PairCase{K, K, true, true, T},
                                         PairCase{K, S, false, false, N}, PairCase{K, S, true, false, T},
                                         PairCase{K, S, false, true, T}, PairCase{K, S, true, true, T},
                                         PairCase{S, K, true, false, T}, PairCase{S, D, true, false, T},
                                         PairCase{S, S, false, false, N}, PairCase{S, S, true, false, N},
                                         PairCase{S, S, false, true, N}, PairCase{S, S, true, true, N}),
                         CaseName);

// The layer matrix decides for triggers and solids alike.
struct LayerCase {
  // Layer names as the project spells them. The trigger flag applies to A only; B is a solid in
  // every case.
  const char* layerA;
  const char* layerB;
  bool trigger;
  bool touch;
};

class ContactLayers : public testing::TestWithParam<LayerCase> {};

// A is dynamic and overlaps B, a pair that would report on body types alone, so silence can only
// come from the layers. B is the only listener, and a line of either kind counts as touching.
TEST_P(ContactLayers, FollowTheCollisionMatrix) {
  const LayerCase& c = GetParam();
  PhysicsWorld w;
  std::vector<std::string> log;
  engine::GameObject& a = w.Object("A", {0, 0});
  a.SetLayer(w.Layer(c.layerA));
  w.Body(a, RigidbodyType2D::Dynamic);
  w.Box(a, {1, 1}, c.trigger);
  engine::GameObject& b = w.Object("B", {0.5f, 0});
  b.SetLayer(w.Layer(c.layerB));
  w.Box(b, {1, 1});
  b.AddComponent<ContactRecorder>()->log = &log;
  w.Step();
  EXPECT_EQ(!log.empty(), c.touch);
}

// The silent rows are the two noCollide pairs of GameProject(); the last two show that "Ignore
// Player" still meets the ground.
INSTANTIATE_TEST_SUITE_P(Matrix, ContactLayers,
                         testing::Values(LayerCase{"Player", "Enemy", false, true},
                                         LayerCase{"Player", "Ignore Player", false, false},
                                         LayerCase{"Player", "Ignore Player", true, false},
                                         LayerCase{"Ignore Player", "Enemy", true, false},
                                         LayerCase{"Ignore Player", "Ground", false, true},
                                         LayerCase{"Ignore Player", "Ground", true, true}));

}  // namespace
