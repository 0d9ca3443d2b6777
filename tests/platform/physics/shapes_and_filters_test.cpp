// Splitting outlines into convex pieces, and the contact filter as level data gives it.

#include <cmath>

#include <gtest/gtest.h>

#include "physics_test_support.h"
#include "platform/physics/physics_codecs.h"
#include "platform/physics/polygon_decomposition.h"

namespace {

using engine::ContactFilter2D;
using engine::Json;
using engine::Vec2;

// Shoelace sum, with the modulo closing the last edge back to the first point. The sign tells the
// winding: counterclockwise is positive, clockwise negative, and an empty list gives 0.
float Area(const std::vector<Vec2>& p) {
  float a = 0;
  for (size_t i = 0; i < p.size(); ++i) a += Vec2::Cross(p[i], p[(i + 1) % p.size()]);
  return a * 0.5f;
}

// Each corner must turn left or go straight on. The small negative tolerance lets collinear points
// through despite float rounding.
bool ConvexCounterClockwise(const std::vector<Vec2>& p) {
  for (size_t i = 0; i < p.size(); ++i) {
    Vec2 a = p[i], b = p[(i + 1) % p.size()], c = p[(i + 2) % p.size()];
    if (Vec2::Cross(b - a, c - b) < -1e-6f) return false;
  }
  return true;
}

std::vector<Vec2> Circle(int n, float r) {
  std::vector<Vec2> v;
  for (int i = 0; i < n; ++i) v.push_back(Vec2{r, 0}.Rotated(360.0f * static_cast<float>(i) / static_cast<float>(n)));
  return v;
}

struct OutlineCase {
  const char* name;
  std::vector<Vec2> outline;
  // Expected sum over the pieces, positive whichever way the outline winds: the clockwise triangle
  // has signed area -0.5 but expects 0.5.
  float area;
};

class Decomposition : public testing::TestWithParam<OutlineCase> {};

TEST_P(Decomposition, GivesSmallConvexPiecesCoveringTheOutline) {
  const OutlineCase& c = GetParam();
  auto pieces = engine::DecomposePolygon(c.outline);
  float total = 0;
  for (const auto& p : pieces) {
    EXPECT_GE(p.size(), 3u);
    // Eight is Box2D's default vertex limit for a polygon, so even the convex twelve-sided outline
    // has to be split.
    EXPECT_LE(p.size(), 8u);
    EXPECT_TRUE(ConvexCounterClockwise(p));
    total += Area(p);
  }
  // A gap lowers the sum and an overlap raises it. The comb is 5 x 2 less two 1 x 1 notches, so 8;
  // the twelve-gon is 12 * 0.5 * sin(30°) = 3. For the flat outline, no pieces at all also passes.
  EXPECT_NEAR(total, c.area, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Outlines, Decomposition,
    testing::Values(OutlineCase{"ClockwiseTriangle", {{0, 0}, {0, 1}, {1, 0}}, 0.5f},
                    OutlineCase{"TwelveSidedConvex", Circle(12, 1), 3.0f},
                    OutlineCase{"LShape", {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}}, 5.0f},
                    OutlineCase{"Comb", {{0, 0}, {5, 0}, {5, 2}, {4, 2}, {4, 1}, {3, 1}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}},
                                8.0f},
                    OutlineCase{"RepeatedAndCollinearPoints", {{0, 0}, {1, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}}, 4.0f},
                    OutlineCase{"Flat", {{0, 0}, {1, 0}, {2, 0}}, 0.0f}),
    [](const testing::TestParamInfo<OutlineCase>& i) { return std::string(i.param.name); });

TEST(ContactFilterData, ReadsLayerNamesAndKeepsDefaults) {
  physics_test::PhysicsWorld w;
  engine::ReadContext ctx(w.world, nullptr, "level.json");
  ContactFilter2D f;
  engine::Codec<ContactFilter2D>::Read(Json::parse(R"({"useLayerMask": true, "layerMask": ["Ground", "Box"],
      "useNormalAngle": true, "minNormalAngle": 45, "maxNormalAngle": 135})"), f, ctx);
  EXPECT_TRUE(f.useLayerMask);
  // The mask holds one bit per layer index, so the order of the names in the JSON doesn't matter.
  EXPECT_EQ(f.layerMask.value, (1u << w.Layer("Ground")) | (1u << w.Layer("Box")));
  // Keys left out of the JSON leave their fields at the defaults.
  EXPECT_FALSE(f.useTriggers);
  EXPECT_FALSE(f.useDepth);
  EXPECT_EQ(f.maxNormalAngle, 135);
  // Written out and read into a fresh filter, the data must give an equal one.
  ContactFilter2D back;
  engine::Codec<ContactFilter2D>::Read(engine::Codec<ContactFilter2D>::Write(f, engine::WriteContext(engine::WriteContext::Mode::Dump)),
                                       back, ctx);
  EXPECT_EQ(back, f);
  // A layer name the world doesn't know fails the load instead of being dropped from the mask.
  EXPECT_THROW(engine::Codec<ContactFilter2D>::Read(Json::parse(R"({"layerMask": ["Lava"]})"), f, ctx), engine::LoadError);
}

struct NormalRangeCase {
  float minAngle, maxAngle, normalAngle;
  bool passes;
};

class NormalRange : public testing::TestWithParam<NormalRangeCase> {};

TEST_P(NormalRange, MeasuresCounterClockwiseFromTheMinimum) {
  const NormalRangeCase& c = GetParam();
  ContactFilter2D f;
  f.SetNormalAngle(c.minAngle, c.maxAngle);
  EXPECT_EQ(f.PassesNormal(Vec2{1, 0}.Rotated(c.normalAngle)), c.passes);
}

// Angles are in degrees and wrap by full turns. With 315 to 405, a normal at 10 lies 55 past the
// minimum, within the span of 90, while one at 90 lies 135 past it and fails. Both ends, 45 and
// 135, count as inside.
INSTANTIATE_TEST_SUITE_P(Ranges, NormalRange,
                         testing::Values(NormalRangeCase{45, 135, 90, true}, NormalRangeCase{45, 135, 45, true},
                                         NormalRangeCase{45, 135, 135, true}, NormalRangeCase{45, 135, 180, false},
                                         NormalRangeCase{45, 135, -90, false}, NormalRangeCase{-45, 45, 350, true},
                                         NormalRangeCase{315, 405, 10, true}, NormalRangeCase{315, 405, 90, false},
                                         NormalRangeCase{0, 360, 200, true}));

}  // namespace
