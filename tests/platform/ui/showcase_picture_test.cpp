// The showcase scene, loaded with every engine component type and drawn at 1280 x 720.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/anim/anim_types.h"
#include "platform/anim/animation_system.h"
#include "platform/input/input_system.h"
#include "platform/input/input_types.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/physics_types.h"
#include "platform/core/object_template.h"
#include "platform/physics/polygon_collider_2d.h"
#include "platform/physics/raycast_hit_2d.h"
#include "platform/render/render_types.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/tile_map.h"
#include "platform/ui/ui_types.h"
#include "ui_picture.h"

namespace engine::test {
namespace {

Project ShowcaseProject() {
  std::ifstream in(std::string(HEROTRIO_TEST_DATA) + "/project.json");
  std::stringstream s;
  s << in.rdbuf();
  return Project::FromJson(Json::parse(s.str()), "project.json");
}

class Showcase : public ::testing::Test {
 protected:
  // One load for the whole suite: the scene is only looked at.
  static void SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    world = std::make_unique<World>(ShowcaseProject(), Assets(HEROTRIO_ASSETS));
    RegisterRenderTypes(world->types());
    RegisterUiTypes(world->types());
    RegisterInputTypes(world->types());
    RegisterAnimTypes(world->types());
    RegisterPhysicsTypes(world->types());
    world->AddSystem(std::make_unique<PhysicsSystem>(*world));
    world->AddSystem(std::make_unique<InputSystem>(*world));
    world->AddSystem(std::make_unique<AnimationSystem>());
    WindowOptions options;
    options.vsync = false;
    options.hidden = true;
    render = world->AddSystem(std::make_unique<RenderSystem>(*world, options));
    world->LoadSceneFileNow("scenes/showcase.json");
    for (int i = 0; i < 10; ++i) world->Tick(1.0f / 60.0f);
    render->Render();
    pixels.assign(1280 * 720 * 4, 0);
    SDL_RenderReadPixels(render->renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), 1280 * 4);
    if (const char* out = std::getenv("HEROTRIO_SHOWCASE_PNG")) render->SaveScreenshot(out);
  }
  // The pixel at a world point.
  static Rgb AtWorld(Vec2 p) { return At(static_cast<int>(640 + p.x * 72), static_cast<int>(360 - p.y * 72)); }
  // The pixel at a canvas point (origin bottom-left).
  static Rgb AtCanvas(Vec2 p) { return At(static_cast<int>(p.x), static_cast<int>(720 - p.y)); }
  // Whether some pixel within `radius` world units of `p` passes `test`.
  template <class Test>
  static bool AnyNear(Vec2 p, float radius, Test test) {
    for (float dy = -radius; dy <= radius; dy += 0.05f) {
      for (float dx = -radius; dx <= radius; dx += 0.05f) {
        if (test(AtWorld({p.x + dx, p.y + dy}))) return true;
      }
    }
    return false;
  }
  template <class Test>
  static bool AnyOnCanvas(Vec2 lo, Vec2 hi, Test test) {
    for (float y = lo.y; y < hi.y; y += 2) {
      for (float x = lo.x; x < hi.x; x += 2) {
        if (test(AtCanvas({x, y}))) return true;
      }
    }
    return false;
  }
  static Rgb At(int x, int y) {
    const uint8_t* p = &pixels[static_cast<size_t>((y * 1280 + x) * 4)];
    return {p[0], p[1], p[2]};
  }

  static void TearDownTestSuite() { world.reset(); }

  static inline std::unique_ptr<World> world;
  static inline RenderSystem* render = nullptr;
  static inline std::vector<uint8_t> pixels;
};

bool Greenish(Rgb c) { return c.g > c.r + 30 && c.g > c.b + 30; }
bool Brownish(Rgb c) { return c.r > c.b + 40 && c.r >= c.g && c.g > c.b; }
bool Reddish(Rgb c) { return c.r > 150 && c.r > c.g + 60 && c.r > c.b + 40; }
bool Bluish(Rgb c) { return c.b > c.r + 40; }
std::string Show(Rgb c) { return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b); }

TEST_F(Showcase, GroundTilesDrawWhereTheMapPutsThem) {
  // Grass on the left ground's top row, dirt below it, and grass on the hill.
  Rgb grass = AtWorld({-7.5f, -2.15f});
  EXPECT_TRUE(Greenish(grass)) << Show(grass);
  Rgb dirt = AtWorld({-6.5f, -4.5f});
  EXPECT_TRUE(Brownish(dirt)) << Show(dirt);
  Rgb hill = AtWorld({6, -1.15f});
  EXPECT_TRUE(Greenish(hill)) << Show(hill);
  // Above the slope's surface is sky or background, not ground.
  Rgb aboveSlope = AtWorld({2.2f, -2.2f});
  EXPECT_FALSE(Brownish(aboveSlope)) << Show(aboveSlope);
}

TEST_F(Showcase, TheGroundIsOneMergedColliderPerRegion) {
  GameObject* colliders = world->FindObject("/Ground/" + std::string(TileMap::kColliderObjectName));
  ASSERT_NE(colliders, nullptr);
  std::vector<PolygonCollider2D*> polygons;
  colliders->GetComponents(polygons);
  EXPECT_EQ(polygons.size(), 2u);  // the ground with its pit and hill, and the floating platform
}

TEST_F(Showcase, HeroesAndWaterAreDrawn) {
  EXPECT_TRUE(AnyNear({-1, -1.2f}, 0.3f, Reddish));
  EXPECT_TRUE(AnyNear({6.2f, -0.44f}, 0.3f, [](Rgb c) { return c.b > 180 && c.r < 120; }));
  EXPECT_TRUE(AnyNear({-4.5f, 1.56f}, 0.3f, [](Rgb c) { return c.g > 150 && c.r < 120 && c.b < 160; }));
  // Nothing is drawn there but the background.
  EXPECT_FALSE(AnyNear({-1, 2.5f}, 0.3f, Reddish));
  Rgb water = AtWorld({-3.5f, -2.8f});
  EXPECT_TRUE(Bluish(water)) << Show(water);
}

TEST_F(Showcase, TheHudSitsOnTheCanvas) {
  // The health bar is filled to 70 %: green near its left end, not near its right end.
  Vec2 bar{16 + 274, 720 - 16 - 40};
  Rgb filled = AtCanvas({bar.x - 120, bar.y});
  Rgb empty = AtCanvas({bar.x + 130, bar.y});
  EXPECT_TRUE(Greenish(filled)) << Show(filled);
  EXPECT_FALSE(Greenish(empty)) << Show(empty);
  // White counter digits beside the coin icon.
  EXPECT_TRUE(AnyOnCanvas({16 + 160, 720 - 16 - 90}, {16 + 260, 720 - 16 - 68},
                          [](Rgb c) { return c.r > 230 && c.g > 230 && c.b > 230; }));
  // The blue pause button in the top right corner, the gold shop button beside it.
  EXPECT_TRUE(AnyOnCanvas({1280 - 100, 720 - 100}, {1280 - 20, 720 - 20}, [](Rgb c) { return c.b > 200 && c.r < 120; }));
  EXPECT_TRUE(AnyOnCanvas({1280 - 200, 720 - 100}, {1280 - 120, 720 - 20},
                          [](Rgb c) { return c.r > 220 && c.g > 170 && c.b < 100; }));
}

}  // namespace
}  // namespace engine::test

namespace engine::test {
namespace {

// The showcase's ground as the physics world sees it (headless: no window).
class ShowcaseGround : public ::testing::Test {
 protected:
  ShowcaseGround() : world(ShowcaseProject(), Assets(HEROTRIO_ASSETS)) {
    RegisterRenderTypes(world.types());
    RegisterUiTypes(world.types());
    RegisterInputTypes(world.types());
    RegisterAnimTypes(world.types());
    RegisterPhysicsTypes(world.types());
    physics = world.AddSystem(std::make_unique<PhysicsSystem>(world));
    world.LoadSceneFileNow("scenes/showcase.json");
    world.Tick(1.0f / 60.0f);
  }
  World world;
  PhysicsSystem* physics = nullptr;
};

TEST_F(ShowcaseGround, RaysDownFindTheSurfaceTheTilesShow) {
  struct Case {
    float x, surface;
    Vec2 normal;
  } cases[] = {{-6.5f, -2, {0, 1}},           {-4.5f, 1, {0, 1}},           {-1, -3, {0, 1}},
               {2.5f, -2.5f, {-0.7071f, 0.7071f}}, {3.5f, -1.5f, {-0.7071f, 0.7071f}}, {6, -1, {0, 1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    RaycastHit2D hit = physics->Raycast({c.x, 3}, {0, -1}, 20);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.point.y, c.surface, 0.02f);
    EXPECT_NEAR(hit.normal.x, c.normal.x, 0.01f);
    EXPECT_NEAR(hit.normal.y, c.normal.y, 0.01f);
    EXPECT_EQ(hit.gameObject()->layer(), world.project().LayerIndex("Ground"));
  }
}

TEST_F(ShowcaseGround, ABoxDroppedOnTheGroundComesToRestOnIt) {
  GameObject* box = world.Instantiate(ObjectTemplate::FromFile(
      "box", std::make_shared<const Json>(Json{{"name", "Box"},
                                               {"position", {-6.5, 0}},
                                               {"components", {{{"type", "Rigidbody2D"}}, {{"type", "BoxCollider2D"}}}}})));
  ASSERT_NE(box, nullptr);
  for (int i = 0; i < 180; ++i) world.Tick(1.0f / 60.0f);
  EXPECT_NEAR(box->transform().position().y, -1.5f, 0.05f);
  EXPECT_NEAR(box->transform().position().x, -6.5f, 0.05f);
}

}  // namespace
}  // namespace engine::test
