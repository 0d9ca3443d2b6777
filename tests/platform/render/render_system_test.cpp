#include "platform/render/render_system.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "picture.h"
#include "platform/render/camera.h"
#include "platform/render/painter.h"
#include "platform/render/texture_cache.h"
#include "platform/render/view.h"

namespace engine::test {
namespace {

struct WindowCase {
  int width, height;
  Vec2 canvas;
};

class WindowShape : public ::testing::TestWithParam<WindowCase> {};

// The world and the canvas keep the reference height; the width follows the window, so a
// unit stays square and the middle of the world stays in the middle of the window.
TEST_P(WindowShape, CanvasKeepsTheReferenceHeightAndTheWindowsAspect) {
  const WindowCase& c = GetParam();
  Picture p(HEROTRIO_TEST_DATA, c.width, c.height);
  GameObject& cam = p.Add({{"name", "Camera"}, {"components", {{{"type", "Camera"}, {"backgroundColor", "#000000"}}}}});
  p.Add({{"name", "Sprite"}, {"components", {{{"type", "SpriteRenderer"}, {"sprite", "sprites/white.svg"}}}}});
  EXPECT_EQ(p.render().canvasSize(), c.canvas);
  EXPECT_EQ(ViewCanvasSize(p.world()), c.canvas);
  Camera& camera = *cam.GetComponent<Camera>();
  EXPECT_FLOAT_EQ(camera.HalfExtents().x, 5 * c.canvas.x / 720);
  EXPECT_EQ(camera.WorldToCanvas({0, 0}), (Vec2{c.canvas.x / 2, 360}));
  EXPECT_EQ(camera.WorldToCanvas({1, 5}), (Vec2{c.canvas.x / 2 + 72, 720}));
  EXPECT_EQ(camera.CanvasToWorld({c.canvas.x / 2 + 72, 720}), (Vec2{1, 5}));
  EXPECT_EQ(p.render().WindowToCanvas({0, 0}), (Vec2{0, 720}));
  EXPECT_EQ(p.render().NormalizedToCanvas({1, 1}), (Vec2{c.canvas.x, 0}));
  p.Capture();
  // One unit is a tenth of the height across, wherever the middle is.
  float unit = static_cast<float>(c.height) / 10;
  int mid = c.width / 2, half = static_cast<int>(unit / 2);
  EXPECT_TRUE(Near(p.At(mid - half + 2, c.height / 2), {255, 255, 255}));
  EXPECT_TRUE(Near(p.At(mid + half + 2, c.height / 2), {0, 0, 0}));
}

INSTANTIATE_TEST_SUITE_P(Shapes, WindowShape,
                         ::testing::Values(WindowCase{1280, 720, {1280, 720}}, WindowCase{1600, 720, {1600, 720}},
                                           WindowCase{1280, 1024, {900, 720}}, WindowCase{640, 360, {1280, 720}}));

TEST(Screenshot, WritesThePictureAsAPng) {
  Picture p(HEROTRIO_TEST_DATA, 320, 180);
  p.Add({{"name", "Camera"}, {"components", {{{"type", "Camera"}, {"backgroundColor", "#204060"}}}}});
  p.Frame();
  std::string file = (std::filesystem::temp_directory_path() / "herotrio_render_shot.png").string();
  ASSERT_TRUE(p.render().SaveScreenshot(file));
  SDL_Surface* shot = IMG_Load(file.c_str());
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->w, 320);
  EXPECT_EQ(shot->h, 180);
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
  const auto* px = static_cast<const uint8_t*>(rgba->pixels);
  EXPECT_TRUE(Near({px[0], px[1], px[2]}, {32, 64, 96}, 0));
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(shot);
  std::filesystem::remove(file);
}

// The picture is cleared with the first camera that is on, in hierarchy order: a disabled
// camera and one on an inactive object are passed over, and a later one is not used.
TEST(MainCamera, TheFirstActiveCameraClearsThePicture) {
  Picture p(HEROTRIO_TEST_DATA, 320, 180);
  auto camera = [](const char* color) { return Json{{"type", "Camera"}, {"backgroundColor", color}}; };
  Json off = camera("#FF0000");
  off["enabled"] = false;
  p.Add({{"name", "Off"}, {"components", {off}}});
  p.Add({{"name", "Hidden"}, {"active", false}, {"components", {camera("#00FF00")}}});
  GameObject& holder = p.Add({{"name", "Holder"}});
  GameObject& on = p.Add({{"name", "On"}, {"components", {camera("#204060")}}}, &holder);
  p.Add({{"name", "Later"}, {"components", {camera("#FFFFFF")}}});
  p.Frame();
  EXPECT_EQ(Camera::main(p.world()), on.GetComponent<Camera>());
  p.Capture();
  EXPECT_TRUE(Near(p.At(10, 10), {32, 64, 96}, 0));
  on.SetActive(false);
  p.Capture();
  EXPECT_TRUE(Near(p.At(10, 10), {255, 255, 255}, 0));
}

TEST(Screenshot, AnUnwritablePathFailsWithAWarning) {
  Picture p(HEROTRIO_TEST_DATA, 320, 180);
  EXPECT_FALSE(p.render().SaveScreenshot("/nonexistent-folder/shot.png"));
}

TEST(SvgRaster, ARasterServesSizesWithinATenthOfItsOwn) {
  struct Case {
    int raster;
    float wanted;
    bool serves;
  } cases[] = {{72, 72, true}, {72, 79, true}, {72, 80.5f, false}, {72, 65.5f, true}, {72, 64, false},
               {8, 9, true}, {8, 9.5f, false}, {1, 0.2f, true}};
  for (const Case& c : cases) {
    EXPECT_EQ(TextureCache::Serves(c.raster, c.wanted), c.serves) << c.raster << " for " << c.wanted;
  }
}

// A tween that grows a sprite a little every frame re-rasterises it only now and then, and a
// sprite back at its first size finds its first raster again.
TEST(SvgRaster, AGrowingSpriteReRasterisesOnlyNowAndThen) {
  Picture p(HEROTRIO_TEST_DATA);
  GameObject& o = p.Add({{"name", "S"}, {"components", {{{"type", "SpriteRenderer"}, {"sprite", "sprites/quads.svg"}}}}});
  TextureCache& cache = p.render().painter().textures();
  p.Capture();
  EXPECT_EQ(cache.rasterisations(), 1);
  for (int i = 1; i <= 30; ++i) {
    float s = 1 + 0.01f * static_cast<float>(i);
    o.transform().SetLocalScale({s, s});
    p.Capture();
  }
  // 72 to 93.6 pixels: a raster every tenth or so.
  EXPECT_LE(cache.rasterisations(), 4);
  EXPECT_GE(cache.rasterisations(), 3);
  o.transform().SetLocalScale({1, 1});
  int64_t before = cache.rasterisations();
  p.Capture();
  EXPECT_EQ(cache.rasterisations(), before);
  // Squeezed to a sliver across, the raster still has the full height.
  o.transform().SetLocalScale({0.1f, 1});
  p.Capture();
  EXPECT_EQ(cache.rasterisations(), before);
  EXPECT_TRUE(Near(p.At(638, 342), {255, 0, 0}, 60));
}

}  // namespace
}  // namespace engine::test
