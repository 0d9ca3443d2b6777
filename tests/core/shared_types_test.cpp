/*
 * Checks the sight test of MathGame, the rule that its first instance stays, and the layer numbers
 * that LayerManager takes from a project. ScanObject answers from its arguments alone and needs no
 * instance. The layer numbers are statics, so they outlast the world or project that they came
 * from.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/layer_manager.h"
#include "core/math_game.h"
#include "core_test_support.h"

namespace core_test {
namespace {

// direction is the facing in degrees: 0 is +x, 90 is +y, 180 is -x. wide is the full opening of
// the cone, half of it on either side.
struct ScanCase {
  const char* name;
  engine::Vec2 watcher;
  engine::Vec2 watched;
  float distance;
  float direction;
  float wide;
  bool seen;
};

// The next float above 3: a target exactly at reach is seen, and this one no longer is.
const float kJustBeyond3 = std::nextafter(3.0f, 4.0f);

// With an opening of 90 the limit is 45 degrees: (1, 0.9) lies about 42 off the facing and is
// seen, (0.9, 1) about 48 and is not. The limit itself is outside, as (0, 2) with an opening of
// 180 shows. A target on the watcher's own spot is seen whatever the facing.
const ScanCase kScanCases[] = {
    {"ahead within reach", {0, 0}, {2, 0}, 3, 0, 60, true},
    {"exactly at reach inside the cone", {1, 1}, {4, 1}, 3, 0, 60, true},
    {"one float beyond reach", {0, 0}, {kJustBeyond3, 0}, 3, 0, 60, false},
    {"on the watcher itself", {5, -2}, {5, -2}, 3, 90, 0.5f, true},
    {"exactly half the opening off the facing", {0, 0}, {0, 2}, 3, 0, 180, false},
    {"just inside half the opening", {0, 0}, {1, 0.9f}, 3, 0, 90, true},
    {"just outside half the opening", {0, 0}, {0.9f, 1}, 3, 0, 90, false},
    {"behind", {0, 0}, {-2, 0}, 3, 0, 90, false},
    {"facing -x sees the -x side", {0, 0}, {-2, 0.1f}, 3, 180, 60, true},
    {"facing -x misses the +x side", {0, 0}, {2, 0}, 3, 180, 60, false},
    {"facing up", {0, 0}, {0.1f, 2}, 3, 90, 30, true},
    {"zero opening sees nothing ahead", {0, 0}, {2, 0}, 3, 0, 0, false},
};

class ScanObjectTest : public CoreWorldTest, public ::testing::WithParamInterface<ScanCase> {};

TEST_P(ScanObjectTest, SeesOnlyInsideReachAndCone) {
  const ScanCase& c = GetParam();
  world->CreateScene("Level");
  world->CreateObject("Math").AddComponent<MathGame>();
  EXPECT_EQ(MathGame::ScanObject(c.watcher, c.watched, c.distance, c.direction, c.wide), c.seen);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScanObjectTest, ::testing::ValuesIn(kScanCases),
                         [](const auto& info) {
                           std::string n = info.param.name;
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names. The cast is needed because isalnum is undefined for negative
                           // char values.
                           for (char& ch : n) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                           return n;
                         });

TEST_F(ScanObjectTest, AnswersWithoutTheInstanceToo) {
  // Also requires that a MathGame from an earlier test cleared the static when its world went.
  ASSERT_EQ(MathGame::_instance, nullptr);
  EXPECT_TRUE(MathGame::ScanObject({0, 0}, {1, 0}, 2, 0, 90));
  EXPECT_FALSE(MathGame::ScanObject({0, 0}, {-1, 0}, 2, 0, 90));
}

TEST_F(ScanObjectTest, ALaterCopyRemovesItsObjectAndTheFirstSurvivesLoads) {
  world->CreateScene("First");
  auto* first = world->CreateObject("Math").AddComponent<MathGame>();
  engine::GameObject& copy = world->CreateObject("Math copy");
  copy.AddComponent<MathGame>();
  Run(1.0f / 60.0f);
  EXPECT_EQ(MathGame::_instance, first);
  EXPECT_EQ(world->FindObject("/Math copy"), nullptr);
  world->LoadSceneNow("Menu Game");  // brings a copy of its own
  Run(1.0f / 60.0f);
  EXPECT_EQ(MathGame::_instance, first);
  // Living in the persistent scene is what carries the first one through the load.
  EXPECT_EQ(first->gameObject().scene(), &world->persistentScene());
}

TEST_F(CoreWorldTest, LayerManagerResolvesThisProjectsLayerTable) {
  world->CreateScene("Level");
  world->CreateObject("Layers").AddComponent<LayerManager>();
  // Each mask is 1 shifted left by its layer: 4 gives 16 for the player, 1 gives 2 for the ground.
  EXPECT_EQ(LayerManager::layerPlayer, 4);
  EXPECT_EQ(LayerManager::layerMaskPlayer, 16);
  EXPECT_EQ(LayerManager::layerIgnorePlayer, 6);
  EXPECT_EQ(LayerManager::layerEnemy, 3);
  EXPECT_EQ(LayerManager::layerIgnoreEnemy, 7);
  EXPECT_EQ(LayerManager::layerItems, 5);
  EXPECT_EQ(LayerManager::layerGround, 1);
  EXPECT_EQ(LayerManager::layerMaskGround, 2);
  EXPECT_EQ(LayerManager::layerBox, 2);
}

TEST(LayerManagerTable, AMissingLayerMatchesNothing) {
  engine::Project bare;  // only "Default"
  LayerManager::ResolveLayers(bare);
  EXPECT_EQ(LayerManager::layerPlayer, -1);
  // A missing layer gets an empty mask, as -1 can't be used as a shift count.
  EXPECT_EQ(LayerManager::layerMaskPlayer, 0);
  EXPECT_EQ(LayerManager::layerMaskGround, 0);
  // Puts the test project's numbers back, since the statics would otherwise stay at -1 for later
  // tests in the same process.
  LayerManager::ResolveLayers(TestProject());
}

}  // namespace
}  // namespace core_test
