#include "platform/render/tile_map.h"

#include <gtest/gtest.h>

#include "picture.h"
#include "platform/core/codec.h"
#include "platform/core/log.h"

namespace engine::test {

// Stand-ins for the physics colliders, by the same type names: they remember how many points
// they had when they first became active, which is when real colliders build their shapes.
class PolygonCollider2D final : public Component {
  HT_COMPONENT(PolygonCollider2D, Component)

 public:
  void OnEnable() override { pointsWhenEnabled = points.size(); }
  std::vector<Vec2> points;
  // Stays 0 if the component is enabled before its points are set, which is the mistake the first
  // test looks for.
  size_t pointsWhenEnabled = 0;
};
HT_DEFINE_COMPONENT(PolygonCollider2D)
void PolygonCollider2D::Describe(TypeBuilder<PolygonCollider2D>& t) { t.Field("points", &PolygonCollider2D::points); }

class EdgeCollider2D final : public Component {
  HT_COMPONENT(EdgeCollider2D, Component)

 public:
  std::vector<Vec2> points;
};
HT_DEFINE_COMPONENT(EdgeCollider2D)
void EdgeCollider2D::Describe(TypeBuilder<EdgeCollider2D>& t) { t.Field("points", &EdgeCollider2D::points); }

namespace {

// A cell is solid unless its entry says otherwise, as `#` shows by giving no `solid`. `o` is solid
// without a sprite, and its null slope counts as none.
Json Legend() {
  return {{"#", {{"sprite", "sprites/quads.svg"}}},
          {"/", {{"sprite", "sprites/quads.svg"}, {"slope", "up"}}},
          {"~", {{"sprite", "sprites/white.svg"}, {"solid", false}}},
          {"o", {{"solid", true}, {"slope", nullptr}}}};
}

// The first string is the top row. Keys in `extra` are added to the TileMap component, not to the
// object.
Json MapObject(std::vector<std::string> rows, Json extra = Json::object()) {
  Json map = {{"type", "TileMap"}, {"rows", rows}, {"legend", Legend()}};
  map.update(extra);
  return {{"name", "Ground"}, {"layer", "Ground"}, {"components", {map}}};
}

class TileMapColliders : public ::testing::Test {
 protected:
  TileMapColliders() {
    // The types must be known before a map is added, because the map makes its colliders while it
    // is being built.
    p.world().types().Add<PolygonCollider2D>();
    p.world().types().Add<EdgeCollider2D>();
  }
  std::vector<PolygonCollider2D*> Polygons(GameObject& map) {
    std::vector<PolygonCollider2D*> out;
    // With no collider child the list stays empty, so callers can check for that without a null
    // test.
    if (GameObject* c = map.FindChild(TileMap::kColliderObjectName)) c->GetComponents(out);
    return out;
  }
  Picture p{HEROTRIO_TEST_DATA};
};

// Cells of 0.5 from (-1, -2) make the map span x -1..0.5 and y -2..-1. The full lower row ends at
// y -1.5; above it the slope climbs from (-0.5, -1.5) to (0, -1), where the last solid cell
// carries on to x 0.5. The expected points run round this shape counter-clockwise from the lower
// left.
TEST_F(TileMapColliders, SolidCellsBecomeOnePolygonOnTheMapsLayerWithItsPointsFromTheStart) {
  GameObject& map = p.Add(MapObject({"~/#", "###"}, {{"origin", {-1, -2}}, {"cellSize", 0.5}}));
  GameObject* child = map.FindChild(TileMap::kColliderObjectName);
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child->layer(), p.world().project().LayerIndex("Ground"));
  auto polygons = Polygons(map);
  ASSERT_EQ(polygons.size(), 1u);
  // The water cell is not solid; the slope cuts the corner.
  std::vector<Vec2> expected{{-1, -2}, {0.5f, -2}, {0.5f, -1}, {0, -1}, {-0.5f, -1.5f}, {-1, -1.5f}};
  EXPECT_EQ(polygons[0]->points, expected);
  // All six points were there when the collider was enabled, so none came too late for its shape.
  EXPECT_EQ(polygons[0]->pointsWhenEnabled, expected.size());
  EXPECT_EQ(map.GetComponent<TileMap>()->colliderObject(), child);
}

TEST_F(TileMapColliders, ARingOfGroundBecomesEdgeChains) {
  GameObject& map = p.Add(MapObject({"ooo", "o.o", "ooo"}));
  GameObject* child = map.FindChild(TileMap::kColliderObjectName);
  ASSERT_NE(child, nullptr);
  std::vector<EdgeCollider2D*> chains;
  child->GetComponents(chains);
  // One chain for the outer border and one for the hole, which a single simple polygon cannot
  // describe.
  ASSERT_EQ(chains.size(), 2u);
  // Equal end points mean that the chain is closed.
  EXPECT_EQ(chains[0]->points.front(), chains[0]->points.back());
  EXPECT_TRUE(Polygons(map).empty());
}

TEST_F(TileMapColliders, NoSolidCellsMeansNoColliderObject) {
  GameObject& map = p.Add(MapObject({"~~", "  "}));
  EXPECT_EQ(map.FindChild(TileMap::kColliderObjectName), nullptr);
}

TEST_F(TileMapColliders, UnknownCharactersAreReportedAndLeftEmpty) {
  LogCapture log;
  GameObject& map = p.Add(MapObject({"#x#"}));
  EXPECT_TRUE(log.Contains("no legend entry for 'x' (row 0, column 1)", LogLevel::Error));
  // The unknown cell leaves a gap, so the two solid cells do not touch and each gets its own
  // polygon.
  EXPECT_EQ(Polygons(map).size(), 2u);
}

TEST(TileMapLevelData, ABadSlopeNameIsALoadErrorWithItsPath) {
  Picture p(HEROTRIO_TEST_DATA);
  Json bad = MapObject({"#"});
  bad["components"][0]["legend"]["#"]["slope"] = "sideways";
  LogCapture log;
  // The exception comes from Picture::Add, which throws when the world returns no object; the log
  // holds the reason.
  EXPECT_THROW(p.Add(bad), std::runtime_error);
  EXPECT_TRUE(log.Contains("legend.#.slope"));
}

TEST(TileMapLevelData, WithoutPhysicsTheMapWarnsAndStillDraws) {
  Picture p(HEROTRIO_TEST_DATA);
  LogCapture log;
  // This world never had the collider types registered, so the map finds none to use.
  GameObject& map = p.Add(MapObject({"#~"}));
  EXPECT_TRUE(log.Contains("no physics colliders available", LogLevel::Warning));
  EXPECT_EQ(map.FindChild(TileMap::kColliderObjectName), nullptr);
  p.Capture();
  // Cell (0, 0) spans pixels 640..712 x 288..360; its top-left quadrant is red.
  EXPECT_TRUE(Near(p.At(658, 306), {255, 0, 0}));
  // The bottom right quadrant of the same cell, yellow.
  EXPECT_TRUE(Near(p.At(694, 342), {255, 255, 0}));
  EXPECT_TRUE(Near(p.At(748, 324), {255, 255, 255}));  // the water tile beside it
  // The two cells end at pixel 640 + 2 * 72 = 784, so this is the black background.
  EXPECT_TRUE(Near(p.At(800, 324), {0, 0, 0}));
}

TEST(TileMapLevelData, TilesFollowTheMapsPositionOriginAndCellSize) {
  Picture p(HEROTRIO_TEST_DATA);
  p.Add(MapObject({"#", "#"}, {{"cellSize", 2}, {"origin", {-1, 0}}}));
  // Moved after the map was built, so the tiles have to follow the transform and not a place fixed
  // at load.
  p.world().FindObject("/Ground")->transform().SetPosition({0, -2});
  p.Capture();
  // Two 144-pixel cells from world y -2 to 2, x -1 to 1.
  EXPECT_TRUE(Near(p.At(640 - 36, 360 - 108), {255, 0, 0}));
  // The lower cell covers y 360..504, and its right quadrants are centred at x 676; the bottom one
  // lies at 360 + 108 = 468.
  EXPECT_TRUE(Near(p.At(640 + 36, 360 + 108), {255, 255, 0}));
  EXPECT_TRUE(Near(p.At(640 - 36, 360 + 36), {255, 0, 0}));
  // Pixel 748 is past the right edge at 640 + 72 = 712.
  EXPECT_TRUE(Near(p.At(640 + 108, 360), {0, 0, 0}));
}

}  // namespace
}  // namespace engine::test
