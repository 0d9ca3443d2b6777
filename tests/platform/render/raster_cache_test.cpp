/*
 * Tests the on-disk raster cache, first alone and then beneath the texture cache. The direct tests
 * store a patterned surface under a key of content hash, width and height, then check what loads
 * back after a changed key or a damaged file. The later ones draw real pictures and tell from the
 * rasterisation and disk read counters where a raster came from. Tests on the fixture share one
 * folder between their cache objects, which stands in for separate runs of the program.
 */
#include "platform/render/raster_cache.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "picture.h"
#include "platform/render/painter.h"
#include "platform/render/texture_cache.h"

namespace engine::test {
namespace {

namespace fs = std::filesystem;

// A fresh cache folder per test.
class RasterCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's own name is part of the folder's, so different tests do not meet in one folder.
    // Removing it first clears what an interrupted run may have left, which would upset the file
    // counts.
    dir_ = fs::temp_directory_path() /
           ("herotrio_rasters_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // A surface whose every pixel tells its position.
  static SDL_Surface* Pattern(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    auto* p = static_cast<uint8_t*>(s->pixels);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        // Rows are stepped by pitch, not by w * 4, because SDL may pad them.
        uint8_t* px = p + y * s->pitch + x * 4;
        // Coordinates are cut to a byte, so positions stay distinct only up to 256 pixels a side;
        // the tests use 40 x 21 at most.
        px[0] = static_cast<uint8_t>(x);
        px[1] = static_cast<uint8_t>(y);
        px[2] = static_cast<uint8_t>(x ^ y);
        px[3] = 255;
      }
    }
    return s;
  }

  fs::path dir_;
};

TEST_F(RasterCacheTest, TheKeyFollowsTheContentAndTheSize) {
  RasterCache cache(dir_);
  uint64_t a = ContentHash("<svg width='10'/>"), b = ContentHash("<svg width='11'/>");
  EXPECT_NE(a, b);
  EXPECT_EQ(a, ContentHash("<svg width='10'/>"));
  fs::path base = cache.EntryPath({a, 40, 20});
  EXPECT_NE(base, cache.EntryPath({b, 40, 20}));
  EXPECT_NE(base, cache.EntryPath({a, 41, 20}));
  EXPECT_NE(base, cache.EntryPath({a, 40, 21}));

  SDL_Surface* s = Pattern(40, 20);
  ASSERT_TRUE(cache.Store({a, 40, 20}, s));
  // Store leaves the surface with the caller, who frees it; a surface from Load is the caller's to
  // free too.
  SDL_FreeSurface(s);
  // Only the exact content and size read back.
  EXPECT_EQ(cache.Load({b, 40, 20}), nullptr);
  EXPECT_EQ(cache.Load({a, 41, 20}), nullptr);
  SDL_Surface* back = cache.Load({a, 40, 20});
  ASSERT_NE(back, nullptr);
  // Pixel (33, 7) should hold 33, 7 and 33 ^ 7 = 38. Unequal coordinates would expose swapped axes
  // or a wrong row step.
  auto* px = static_cast<uint8_t*>(back->pixels) + 7 * back->pitch + 33 * 4;
  EXPECT_EQ(px[0], 33);
  EXPECT_EQ(px[1], 7);
  EXPECT_EQ(px[2], 33 ^ 7);
  SDL_FreeSurface(back);
  // The rasteriser may give a pixel less than asked; the entry stays under the size asked for.
  SDL_Surface* narrow = Pattern(40, 19);
  ASSERT_TRUE(cache.Store({a, 40, 21}, narrow));
  SDL_FreeSurface(narrow);
  SDL_Surface* got = cache.Load({a, 40, 21});
  ASSERT_NE(got, nullptr);
  // The surface keeps its real height of 19, although its key says 21.
  EXPECT_EQ(got->h, 19);
  SDL_FreeSurface(got);
  // Removed so that 40 x 20 is the one size left for the checks below.
  fs::remove(cache.EntryPath({a, 40, 21}));
  // A fresh cache on the same folder finds the stored size, and no temporary file is left.
  RasterCache again(dir_);
  ASSERT_EQ(again.SizesOf(a).size(), 1u);
  EXPECT_EQ(again.SizesOf(a)[0], std::make_pair(40, 20));
  EXPECT_TRUE(again.SizesOf(b).empty());
  int files = 0;
  for (const auto& e : fs::directory_iterator(dir_)) {
    EXPECT_EQ(e.path().extension(), ".raster") << e.path();
    ++files;
  }
  EXPECT_EQ(files, 1);
}

TEST_F(RasterCacheTest, ADamagedEntryReadsAsMissing) {
  // Each case edits the bytes of a good entry. Some change the length, others keep it and alter a
  // single byte, so a check of the file size alone would not pass them all. The XOR flips one bit,
  // which changes the byte whatever it held.
  struct Case {
    const char* what;
    std::function<void(std::string&)> damage;
  } cases[] = {
      {"empty", [](std::string& b) { b.clear(); }},
      {"header only", [](std::string& b) { b.resize(32); }},
      {"cut short", [](std::string& b) { b.resize(b.size() - 5); }},
      {"longer", [](std::string& b) { b += "xx"; }},
      {"wrong magic", [](std::string& b) { b[0] = 'X'; }},
      {"another key's size", [](std::string& b) { b[4] = 9; }},
      {"another picture size", [](std::string& b) { b[12] = 9; }},
      {"a pixel changed", [](std::string& b) { b[b.size() / 2] ^= 0x40; }},
  };
  RasterKey key{ContentHash("sprite"), 16, 8};
  for (const Case& c : cases) {
    // The entry is stored anew for each case, because the case before left it damaged.
    RasterCache cache(dir_);
    SDL_Surface* s = Pattern(16, 8);
    ASSERT_TRUE(cache.Store(key, s));
    SDL_FreeSurface(s);
    std::string bytes;
    {
      // The inner block closes the reader before the same file is written again.
      std::ifstream in(cache.EntryPath(key), std::ios::binary);
      bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    c.damage(bytes);
    // The unnamed stream is destroyed at the end of this statement, so the bytes are on file
    // before Load opens it.
    std::ofstream(cache.EntryPath(key), std::ios::binary | std::ios::trunc) << bytes;
    EXPECT_EQ(cache.Load(key), nullptr) << c.what;
  }
}

TEST_F(RasterCacheTest, ANaturalSizeIsKeptBesideTheRasters) {
  RasterCache cache(dir_);
  EXPECT_FALSE(cache.LoadNaturalSize(5).has_value());
  cache.StoreNaturalSize(5, 120, 80);
  EXPECT_EQ(cache.LoadNaturalSize(5), std::make_pair(120, 80));
  EXPECT_FALSE(cache.LoadNaturalSize(6).has_value());
  // The entry for key 5 is named by the key padded to sixteen digits. Overwriting it shows that
  // unreadable content counts as no size, not as a wrong one.
  std::ofstream(dir_ / "0000000000000005-natural", std::ios::binary | std::ios::trunc) << "junk";
  EXPECT_FALSE(cache.LoadNaturalSize(5).has_value());
}

// Through the texture cache: a second run reads what the first rasterised; a damaged entry
// is rasterised again and rewritten.
TEST_F(RasterCacheTest, ASecondRunReadsTheRastersOfTheFirst) {
  std::vector<Rgb> first;
  auto draw = [&](int64_t& rasterised, int64_t& read) {
    // The picture lives only inside this call, so its texture cache starts empty with its counters
    // at zero. Only the files in dir_ carry over to the next call.
    Picture p(HEROTRIO_TEST_DATA);
    TextureCache& textures = p.render().painter().textures();
    // Has to come before Capture, which is when the sprite's raster is first needed.
    textures.UseDiskCache(std::make_unique<RasterCache>(dir_));
    p.Add({{"name", "Camera"}, {"components", {{{"type", "Camera"}, {"backgroundColor", "#000000"}}}}});
    p.Add({{"name", "S"}, {"components", {{{"type", "SpriteRenderer"}, {"sprite", "sprites/quads.svg"}}}}});
    p.Capture();
    rasterised = textures.rasterisations();
    read = textures.diskReads();
    // The same picture whichever way the raster came.
    std::vector<Rgb> seen;
    // An 18 x 18 grid of samples over the sprite, which covers x 604..676 and y 324..396, and a
    // margin of background around it.
    for (int y = 300; y < 420; y += 7) {
      for (int x = 580; x < 700; x += 7) seen.push_back(p.At(x, y));
    }
    if (first.empty()) first = seen;
    ASSERT_EQ(seen.size(), first.size());
    // With a tolerance of 0, a raster read from disk must give exactly the colours of a fresh one.
    for (size_t i = 0; i < seen.size(); ++i) EXPECT_TRUE(Near(seen[i], first[i], 0)) << i;
  };
  int64_t rasterised = 0, read = 0;
  draw(rasterised, read);
  EXPECT_EQ(rasterised, 1);
  EXPECT_EQ(read, 0);
  draw(rasterised, read);
  EXPECT_EQ(rasterised, 0);
  EXPECT_EQ(read, 1);

  fs::path entry;
  for (const auto& e : fs::directory_iterator(dir_)) {
    // Chosen by extension, since the folder can also hold natural sizes, whose names have none.
    if (e.path().extension() == ".raster") entry = e.path();
  }
  ASSERT_FALSE(entry.empty());
  fs::resize_file(entry, fs::file_size(entry) / 2);
  draw(rasterised, read);
  EXPECT_EQ(rasterised, 1);
  EXPECT_EQ(read, 0);
  // One more run tells a rewritten entry from one that was merely rasterised again and left
  // damaged.
  draw(rasterised, read);
  EXPECT_EQ(rasterised, 0) << "the damaged entry was written again";
  EXPECT_EQ(read, 1);
}

// Prepared rasters outlive the frames a raster may go unused; unpinned, they go like others.
TEST(PreparedRasters, StayUntilUnpinned) {
  Picture p(HEROTRIO_TEST_DATA);
  TextureCache& textures = p.render().painter().textures();
  // Prepare pins its raster while Get does not, so the idle frames below drop only the white one.
  textures.Prepare("sprites/quads.svg", 72, 72);
  textures.Get("sprites/white.svg", 50, 50);
  for (int i = 0; i < 1000; ++i) textures.EndFrame();
  EXPECT_EQ(textures.rasterCount(), 1u);
  EXPECT_NE(textures.Get("sprites/quads.svg", 72, 72), nullptr);
  // One raster for each of the two sprites; the Get just above was served by the prepared one and
  // added none.
  EXPECT_EQ(textures.rasterisations(), 2);
  textures.Unpin();
  for (int i = 0; i < 1000; ++i) textures.EndFrame();
  EXPECT_EQ(textures.rasterCount(), 0u);
}

}  // namespace
}  // namespace engine::test
