// The probes characters move by, on tiny scenes: a character (kinematic body, collider and
// probes) beside ground, slopes, walls and tagged objects.

#include "heroes/character_collision.h"

#include <gtest/gtest.h>

#include "../platform/physics/physics_test_support.h"
#include "platform/core/codec.h"
#include "platform/core/log.h"
#include "platform/physics/capsule_collider_2d.h"
#include "platform/physics/polygon_collider_2d.h"

namespace {

using engine::Collider2D;
using engine::ContactFilter2D;
using engine::GameObject;
using engine::Json;
using engine::RigidbodyType2D;
using engine::Vec2;
using physics_test::PhysicsWorld;

// Kinds of object a typed probe looks for: an interface, as the game's are.
class IPushable {
 public:
  virtual ~IPushable() = default;
};

class PushableTag final : public engine::Component, public IPushable {
  HT_COMPONENT(PushableTag, engine::Component)
};
HT_DEFINE_COMPONENT(PushableTag)
void PushableTag::Describe(engine::TypeBuilder<PushableTag>&) {}

class PickupTag final : public engine::Component {
  HT_COMPONENT(PickupTag, engine::Component)
};
HT_DEFINE_COMPONENT(PickupTag)
void PickupTag::Describe(engine::TypeBuilder<PickupTag>&) {}

class CharacterProbes : public testing::Test {
 protected:
  // A capsule 0.5 wide and 1 high whose bottom is `lift` above y = 0.
  CharacterCollision& Character(Vec2 at, float rotation = 0) {
    hero = &w.Object("Hero", at);
    hero->SetLayer(w.Layer("Player"));
    hero->transform().SetRotation(rotation);
    w.Body(*hero, RigidbodyType2D::Kinematic);
    hero->AddComponent<engine::CapsuleCollider2D>();
    probes = hero->AddComponent<CharacterCollision>();
    Set("_contactFilterGrounded", Json::parse(R"({"useLayerMask": true, "layerMask": ["Ground", "Box"]})"));
    return *probes;
  }
  void Set(const char* field, const Json& value) {
    engine::ReadContext ctx(w.world, nullptr, "test");
    probes->Type().FindField(field)->read(probes, value, ctx);
  }
  ContactFilter2D GroundFilter() const {
    ContactFilter2D f;
    f.SetLayerMask({(1u << w.Layer("Ground")) | (1u << w.Layer("Box"))});
    return f;
  }
  GameObject& Block(const char* name, Vec2 at, Vec2 size, const char* layer = "Ground", bool trigger = false) {
    GameObject& o = w.Object(name, at);
    o.SetLayer(w.Layer(layer));
    w.Box(o, size, trigger);
    return o;
  }
  bool Listed(const GameObject& o) const {
    for (const auto& h : probes->listColliderCollision) {
      if (h && &h->gameObject() == &o) return true;
    }
    return false;
  }

  PhysicsWorld w;
  GameObject* hero = nullptr;
  CharacterCollision* probes = nullptr;
};

TEST_F(CharacterProbes, StandingOnFlatGround) {
  GameObject& ground = w.Ground("Ground", -5, 5, 0);
  Character({0, 0.51f});
  EXPECT_TRUE(probes->CheckVertical(GroundFilter(), 0.05f, false));
  EXPECT_TRUE(probes->isCheckCollision);
  ASSERT_EQ(probes->listColliderCollision.size(), 1u);  // three rays, one ground, listed once
  EXPECT_TRUE(Listed(ground));
  EXPECT_FALSE(probes->CheckGroundedVertical(true));  // nothing overhead
  EXPECT_TRUE(probes->listColliderCollision.empty());
  EXPECT_NEAR(probes->MathAngleBelow(GroundFilter(), 0.1f, true), 0, 1e-3);
  EXPECT_NEAR(probes->MathAngleGroundBelow(0.1f, false), 180, 1e-3);
  // Too high for the ground probe's reach.
  hero->transform().SetPosition({0, 0.6f});
  EXPECT_FALSE(probes->CheckGroundedVertical(false));
  EXPECT_EQ(probes->MathAngleGroundBelow(0.05f, true), 0);
}

TEST_F(CharacterProbes, AGentleSlopeAheadDoesNotBlockButIsMeasured) {
  w.Ground("Ground", -5, 1, 0);
  GameObject& slope = w.Object("Slope", {0, 0});
  slope.SetLayer(w.Layer("Ground"));
  float rise = 4 * std::tan(30 * engine::kDegToRad);
  slope.AddComponent<engine::PolygonCollider2D>()->SetPoints({{1, 0}, {5, 0}, {5, rise}});
  Character({0.8f, 0.5f});
  float angle = -1;
  EXPECT_FALSE(probes->CheckHorizontal(GroundFilter(), 0.05f, true, true, angle));
  EXPECT_NEAR(angle, 30, 0.01);
  EXPECT_TRUE(Listed(slope));  // listed though not blocking
  EXPECT_FALSE(probes->CheckGroundedHorizontal(true, angle));
  EXPECT_NEAR(angle, 30, 0.01);
  // Without the slope flag every hit blocks.
  EXPECT_TRUE(probes->CheckGroundedHorizontal(true));
  // A steeper limit than the slope blocks it.
  Set("_slopeLimit", 20);
  EXPECT_TRUE(probes->CheckGroundedHorizontal(true, angle));
}

struct WallCase {
  const char* name;
  float wallX;
  bool isRight;
  bool blocked;
};

class WallProbe : public CharacterProbes, public testing::WithParamInterface<WallCase> {};

TEST_P(WallProbe, BlocksTowardsTheWallOnly) {
  const WallCase& c = GetParam();
  GameObject& wall = Block("Wall", {c.wallX, 1.5f}, {1, 3});
  Character({0, 0.5f});
  float angle = -1;
  EXPECT_EQ(probes->CheckHorizontal(GroundFilter(), 0.05f, c.isRight, true, angle), c.blocked);
  EXPECT_EQ(Listed(wall), c.blocked);
  if (c.blocked) {
    EXPECT_NEAR(angle, 90, 1e-3);
  }
}

// The wall's near face is 0.28 from the centre: within half the width (0.25) plus 0.05.
INSTANTIATE_TEST_SUITE_P(BothWays, WallProbe,
                         testing::Values(WallCase{"WalkingRightIntoIt", 0.78f, true, true},
                                         WallCase{"WalkingLeftIntoIt", -0.78f, false, true},
                                         WallCase{"WalkingAwayFromIt", 0.78f, false, false},
                                         WallCase{"JustOutOfReach", 0.82f, true, false}),
                         [](const testing::TestParamInfo<WallCase>& i) { return std::string(i.param.name); });

TEST_F(CharacterProbes, ForwardProbeSkipsNothingButStopsAtTheCharacterItself) {
  Character({0, 0.5f});
  GameObject& crate = Block("Crate", {0.6f, 0.5f}, {0.2f, 0.2f}, "Box");
  const int everything = -1;
  // The ray starts on the character's own side, so its first hit is the character.
  EXPECT_FALSE(probes->CheckDirectionForward(everything, 1.0f, true));
  EXPECT_TRUE(probes->listColliderCollision.empty());
  // A typed probe looks past it.
  crate.AddComponent<PushableTag>();
  EXPECT_TRUE(probes->CheckDirectionForward<IPushable>(1.0f, true));
  EXPECT_TRUE(Listed(crate));
}

TEST_F(CharacterProbes, ForwardProbeAgainstAMask) {
  GameObject& enemy = w.Object("Enemy", {1.5f, 0.5f});
  enemy.SetLayer(w.Layer("Enemy"));
  w.Box(enemy, {1, 1}, true);
  Character({0, 0.5f});
  // The probe starts on the character's side: mask out its own layer, as enemies looking for
  // the player do with theirs.
  int enemyMask = 1 << w.Layer("Enemy");
  EXPECT_FALSE(probes->CheckDirectionForward(enemyMask, 0.5f, true));  // out of reach
  EXPECT_TRUE(probes->CheckDirectionForward(enemyMask, 1.5f, true));
  EXPECT_TRUE(Listed(enemy));
  EXPECT_TRUE(probes->CheckDirectionForward(enemyMask, 1.5f, true, true));
  EXPECT_FALSE(probes->CheckDirectionForward(enemyMask, 1.5f, true, false));  // it is a trigger
  EXPECT_FALSE(probes->CheckDirectionForward(enemyMask, 1.5f, false));
  Set("_distanceRayDirection", 1.5f);
  EXPECT_TRUE(probes->CheckDirectionForward(enemyMask, true));
}

TEST_F(CharacterProbes, TypedProbesSeeThroughOtherObjectsAndHonourTheTriggerFlag) {
  Character({0, 0.5f});
  GameObject& coin = Block("Coin", {0.5f, 0.5f}, {0.2f, 0.2f}, "Items", true);
  coin.AddComponent<PickupTag>();
  GameObject& crate = Block("Crate", {1.0f, 0.5f}, {0.4f, 0.4f}, "Box");
  crate.AddComponent<PushableTag>();
  EXPECT_TRUE(probes->CheckDirectionForward<IPushable>(1.0f, true));
  EXPECT_TRUE(Listed(crate));
  EXPECT_FALSE(Listed(coin));
  EXPECT_TRUE((probes->CheckDirectionForward<PickupTag, IPushable>(1.0f, true)));
  EXPECT_EQ(probes->listColliderCollision.size(), 2u);
  EXPECT_FALSE(probes->CheckDirectionForward<PickupTag>(1.0f, true, false));  // the coin is a trigger
  EXPECT_TRUE(probes->CheckDirectionForward<PickupTag>(1.0f, true, true));
  EXPECT_FALSE(probes->CheckDirectionForward<IPushable>(0.2f, true));  // the crate is beyond 0.2
  EXPECT_FALSE(probes->CheckDirectionForward<IPushable>(true));         // the default reach is 0.2
  Set("_distanceRayDirection", 1.0f);
  EXPECT_TRUE((probes->CheckDirectionForward<PickupTag, IPushable>(true, true)));
  EXPECT_TRUE(Listed(coin));
  EXPECT_FALSE(Listed(crate));
}

TEST_F(CharacterProbes, BelowProbeFindsWhatItStandsOn) {
  GameObject& enemy = w.Object("Enemy", {0, -0.5f});
  enemy.SetLayer(w.Layer("Enemy"));
  w.Box(enemy, {1, 1});
  enemy.AddComponent<PushableTag>();
  Character({0, 0.6f});
  EXPECT_TRUE(probes->CheckDirectionBelow<IPushable>(false));
  EXPECT_TRUE(Listed(enemy));
  EXPECT_FALSE(probes->CheckDirectionBelow<IPushable>(true));
  EXPECT_FALSE(probes->CheckDirectionBelow<IPushable>(0.05f));
  EXPECT_FALSE(probes->CheckDirectionBelow<PickupTag>());
}

TEST_F(CharacterProbes, CheckGroundedKeepsItsOwnHits) {
  Character({0, 0.5f});
  // From the body position straight down: it starts inside the character itself.
  EXPECT_TRUE(probes->CheckGrounded(ContactFilter2D{}, {0, 0}, {0, -1}, 0.1f));
  EXPECT_FALSE(probes->CheckGrounded({0, -0.6f}, {0, -1}, 0.1f));  // below the feet, no ground yet
  w.Ground("Ground", -5, 5, 0);
  EXPECT_TRUE(probes->CheckGrounded({0, -0.55f}, {0, -1}, 0.1f));
}

struct RotationCase {
  const char* name;
  float rotation;
  bool hits;
};

class RotatedProbe : public CharacterProbes, public testing::WithParamInterface<RotationCase> {};

TEST_P(RotatedProbe, CastsAlongTheCharactersOwnAxes) {
  // A small block just below the feet of a character turned by 30 degrees: along its own down
  // axis, off to the side of the world's.
  Vec2 down = Vec2{0, -1}.Rotated(30);
  Vec2 right = Vec2{1, 0}.Rotated(30);
  Block("Spot", down * 0.57f, {0.06f, 0.06f});
  Block("Side", right * 0.3f, {0.06f, 0.06f});
  Character({0, 0}, GetParam().rotation);
  EXPECT_EQ(probes->CheckGroundedVertical(false), GetParam().hits);
  EXPECT_EQ(probes->CheckGroundedHorizontal(true), GetParam().hits);
}

INSTANTIATE_TEST_SUITE_P(Rotations, RotatedProbe,
                         testing::Values(RotationCase{"Turned30", 30, true}, RotationCase{"Upright", 0, false}),
                         [](const testing::TestParamInfo<RotationCase>& i) { return std::string(i.param.name); });

TEST_F(CharacterProbes, MathAngleTurnsNormalsIntoSlopeAngles) {
  Character({0, 0});
  Vec2 up{0, 1};
  Vec2 slopeRight = Vec2{0, 1}.Rotated(30);  // ground rising to the right by 30 degrees
  EXPECT_NEAR(probes->MathAngle(up, true), 0, 1e-4);
  EXPECT_NEAR(probes->MathAngle(up, false), 180, 1e-4);
  EXPECT_NEAR(probes->MathAngle({-1, 0}, true), 90, 1e-4);
  EXPECT_NEAR(probes->MathAngle({1, 0}, false), 90, 1e-4);
  EXPECT_NEAR(probes->MathAngle(slopeRight, true), 30, 1e-3);
  EXPECT_NEAR(probes->MathAngle(Vec2{0, 1}.Rotated(-30), false), 150, 1e-3);
  EXPECT_EQ(probes->MathAngle({0, 0}, true), 0);
  Vec2 turned = probes->MathLocalOrigin(1, 0, 90 * engine::kDegToRad);
  EXPECT_NEAR(turned.x, 0, 1e-6);
  EXPECT_NEAR(turned.y, 1, 1e-6);
}

TEST_F(CharacterProbes, TakesTheFirstColliderKindFoundAndSaysWhenThereIsNone) {
  GameObject& boxy = w.Object("Boxy", {0, 0});
  w.Box(boxy, {1, 1});
  boxy.AddComponent<engine::CircleCollider2D>();
  EXPECT_EQ(boxy.AddComponent<CharacterCollision>()->stypeCollider(), CharacterCollision::StypeCollider::Box);

  engine::LogCapture log;
  engine::Log::SetStderr(false);
  GameObject& bare = w.Object("Bare", {5, 0});
  CharacterCollision* lost = bare.AddComponent<CharacterCollision>();
  engine::Log::SetStderr(true);
  EXPECT_TRUE(log.Contains("Not Collider", engine::LogLevel::Error));
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_FALSE(lost->CheckGroundedVertical(false));
  EXPECT_EQ(lost->MathAngleGroundBelow(1, true), 0);
}

}  // namespace
