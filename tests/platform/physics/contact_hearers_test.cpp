// Who hears a contact: components whose class overrides the call, however it does so, and
// where a round trigger meets a box (its faces, its corners, turned or not).

#include <gtest/gtest.h>

#include "contact_recorder.h"
#include "physics_test_support.h"
#include "platform/core/codec.h"

namespace {

using engine::GameObject;
using engine::RigidbodyType2D;
using engine::Vec2;
using physics_test::PhysicsWorld;
using Log = std::vector<std::string>;

// Hears the trigger stay only, through an override it keeps to itself.
class StayListener final : public engine::Component {
  HT_COMPONENT(StayListener, engine::Component)

 public:
  Log* log = nullptr;

 private:
  void OnTriggerStay2D(engine::Collider2D&) override { log->push_back(gameObject().name() + " Stay"); }
};
HT_DEFINE_COMPONENT(StayListener)
void StayListener::Describe(engine::TypeBuilder<StayListener>&) {}

// Overrides nothing itself; the classes below inherit it or add to it.
class QuietBase : public engine::Component {
  HT_COMPONENT(QuietBase, engine::Component)

 public:
  Log* log = nullptr;
};
HT_DEFINE_COMPONENT(QuietBase)
void QuietBase::Describe(engine::TypeBuilder<QuietBase>&) {}

class EnterBase : public QuietBase {
  HT_COMPONENT(EnterBase, QuietBase)

 protected:
  void OnTriggerEnter2D(engine::Collider2D&) override { log->push_back(gameObject().name() + " Enter"); }
};
HT_DEFINE_COMPONENT(EnterBase)
void EnterBase::Describe(engine::TypeBuilder<EnterBase>&) {}

// Inherits its base's call and describes itself.
class DescribedHeir final : public EnterBase {
  HT_COMPONENT(DescribedHeir, EnterBase)
};
HT_DEFINE_COMPONENT(DescribedHeir)
void DescribedHeir::Describe(engine::TypeBuilder<DescribedHeir>&) {}

// No description of its own: its class looks like QuietBase to the type registry.
class UndescribedHeir final : public QuietBase {
 public:
  void OnTriggerExit2D(engine::Collider2D&) override { log->push_back(gameObject().name() + " Exit"); }
};

class ContactHearers : public testing::Test {
 protected:
  ContactHearers() {
    coin = &w.Object("Coin", {0, 0});
    w.Box(*coin, {1, 1}, true);
    hero = &w.Object("Hero", {5, 0});
    w.Body(*hero, RigidbodyType2D::Kinematic);
    w.Box(*hero, {0.5f, 0.5f});
  }
  template <class T>
  void Listen(GameObject& o) {
    o.AddComponent<T>()->log = &log;
  }
  // In for two steps, then out.
  Log Pass() {
    hero->transform().SetPosition({0, 0});
    w.Step(2);
    hero->transform().SetPosition({5, 0});
    w.Step();
    return log;
  }

  PhysicsWorld w;
  Log log;
  GameObject* coin;
  GameObject* hero;
};

TEST_F(ContactHearers, APrivateOverrideHears) {
  Listen<StayListener>(*hero);
  EXPECT_EQ(Pass(), (Log{"Hero Stay"}));
}

TEST_F(ContactHearers, AnInheritedOverrideHearsWithOrWithoutADescription) {
  Listen<QuietBase>(*hero);
  Listen<DescribedHeir>(*hero);
  // Made by a factory of its own; the class reports its base's description.
  engine::TypeInfo byHand;
  byHand.name = "UndescribedHeir";
  byHand.base = &QuietBase::StaticType();
  byHand.factory = [] { return std::static_pointer_cast<engine::Component>(std::make_shared<UndescribedHeir>()); };
  auto* undescribed = static_cast<UndescribedHeir*>(coin->AddComponent(byHand));
  undescribed->log = &log;
  ASSERT_EQ(&undescribed->Type(), &QuietBase::StaticType());
  Listen<DescribedHeir>(*coin);
  EXPECT_EQ(Pass(), (Log{"Coin Enter", "Hero Enter", "Coin Exit"}));
}

TEST(ContactReceivers, FollowTheBodyAColliderJoinsAndLeaves) {
  PhysicsWorld w;
  Log log;
  GameObject& hero = w.Object("Hero", {0, 0});
  hero.AddComponent<physics_test::ContactRecorder>()->log = &log;
  GameObject& feet = w.Object("Feet", {0, 0}, &hero);
  w.Box(feet, {0.5f, 0.5f}, true);
  GameObject& coin = w.Object("Coin", {3, 0});
  w.Body(coin, RigidbodyType2D::Kinematic);
  w.Box(coin, {0.3f, 0.3f});
  auto& body = w.Body(hero, RigidbodyType2D::Kinematic);  // the feet join it
  auto meet = [&] {
    log.clear();
    coin.transform().SetPosition({0, 0});
    w.Step();
    coin.transform().SetPosition({3, 0});
    w.Step();
    return log;
  };
  EXPECT_EQ(meet(), (Log{"Hero TriggerEnter Coin", "Hero TriggerExit Coin"}));
  body.SetEnabled(false);  // the feet stand alone again
  EXPECT_EQ(meet(), Log{});
}

TEST(ContactCalls, ClassesTellWhichCallsTheyOverride) {
  EXPECT_EQ(engine::ContactCallsOf<QuietBase>(), 0);
  EXPECT_EQ(engine::ContactCallsOf<StayListener>(), engine::contact_call::kTriggerStay);
  EXPECT_EQ(engine::ContactCallsOf<DescribedHeir>(), engine::contact_call::kTriggerEnter);
  EXPECT_EQ(engine::ContactCallsOf<physics_test::ContactRecorder>(), engine::contact_call::kAll);
  EXPECT_EQ(QuietBase::StaticType().contactCalls, 0);
  EXPECT_EQ(engine::Component::StaticType().contactCalls, engine::contact_call::kAll);
}

// A round trigger of radius 0.25 against a 1 x 1 box at the origin (its skin adds 0.01).
struct RoundCase {
  const char* name;
  float boxAngle;
  Vec2 centre;
  bool touches;
};

// By name: the bytes of the case include padding that memory checkers flag.
void PrintTo(const RoundCase& c, std::ostream* os) { *os << c.name; }

class RoundTriggerOnBox : public testing::TestWithParam<RoundCase> {};

TEST_P(RoundTriggerOnBox, TouchesWhereTheShapesMeet) {
  const RoundCase& c = GetParam();
  PhysicsWorld w;
  GameObject& box = w.Object("Box", {0, 0});
  box.transform().SetRotation(c.boxAngle);
  auto& solid = w.Box(box, {1, 1});
  GameObject& ball = w.Object("Ball", c.centre);
  w.Body(ball, RigidbodyType2D::Kinematic);
  auto* round = ball.AddComponent<engine::CircleCollider2D>();
  round->SetRadius(0.25f);
  round->SetIsTrigger(true);
  w.Step();
  EXPECT_EQ(round->IsTouching(solid), c.touches);
  EXPECT_EQ(solid.IsTouching(*round), c.touches);
}

INSTANTIATE_TEST_SUITE_P(
    Places, RoundTriggerOnBox,
    testing::Values(RoundCase{"CentreInside", 0, {0.1f, 0.2f}, true}, RoundCase{"OnTheFace", 0, {0.74f, 0}, true},
                    RoundCase{"OffTheFace", 0, {0.78f, 0.1f}, false},
                    RoundCase{"OnTheCorner", 0, {0.65f, 0.65f}, true},
                    // Its box overlaps the box's, the shapes do not.
                    RoundCase{"OffTheCorner", 0, {0.7f, 0.7f}, false},
                    RoundCase{"OffTheCornerNearerTheTop", 0, {0.68f, 0.72f}, false},
                    RoundCase{"OffTheCornerNearerTheSide", 0, {0.72f, 0.68f}, false},
                    RoundCase{"BesideTheCornerAlongTheFace", 0, {0.5f, 0.74f}, true},
                    RoundCase{"OnATurnedCorner", 45, {0.907f, 0}, true},
                    RoundCase{"OffATurnedCorner", 45, {1.007f, 0}, false},
                    RoundCase{"OnATurnedFace", 45, {0.52f, 0.52f}, true},
                    RoundCase{"OffATurnedFace", 45, {0.57f, 0.57f}, false}),
    [](const testing::TestParamInfo<RoundCase>& i) { return std::string(i.param.name); });

}  // namespace
