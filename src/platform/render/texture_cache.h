#pragma once
// Sprite textures by asset path. PNGs load once; SVGs are rasterised at the size they are drawn
// on screen, and a raster is reused for any size within a tenth of its own, so a tween or a
// slow zoom re-rasterises only now and then. Rasters unused for a while are freed, except those
// prepared ahead for the scene (kept until the next scene's are prepared). With a disk cache,
// a raster made in an earlier run is read back instead of rasterised again.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/assets.h"
#include "platform/core/math.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class RasterCache;

// One raster of a sprite.
struct SpriteImage {
  SDL_Texture* texture = nullptr;
  int width = 0;
  int height = 0;
};

// A blended, linearly scaled texture of `surface`, which it frees; empty when either is missing.
SpriteImage ToSpriteImage(SDL_Renderer* renderer, SDL_Surface* surface);

class TextureCache final {
 public:
  TextureCache(SDL_Renderer* renderer, const Assets& assets);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // Rasters are read from and written to `disk` from now on (null: memory only).
  void UseDiskCache(std::unique_ptr<RasterCache> disk);
  RasterCache* diskCache() const { return disk_.get(); }

  // The sprite's own size in pixels (an SVG's declared size, a PNG's pixels); {0, 0} when the
  // file cannot be loaded (reported once).
  Vec2 NaturalSize(const std::string& path);
  // A raster for drawing at about `pixelWidth` x `pixelHeight` screen pixels; null when the
  // file cannot be loaded.
  const SpriteImage* Get(const std::string& path, float pixelWidth, float pixelHeight);
  // Makes the raster Get would give and keeps it until Unpin, however long it goes unused.
  void Prepare(const std::string& path, float pixelWidth, float pixelHeight);
  // Lets prepared rasters go once unused, like any other.
  void Unpin();
  // Frees rasters unused for a while.
  void EndFrame();
  // Rasters currently held, SVG rasterisations so far, and rasters read from the disk cache
  // (for tests and the benchmark).
  size_t rasterCount() const;
  int64_t rasterisations() const { return rasterisations_; }
  int64_t diskReads() const { return diskReads_; }

  // Whether a raster whose longer side is `rasterPixels` serves a drawing `wantedPixels` long.
  static bool Serves(int rasterPixels, float wantedPixels);

 private:
  struct Raster {
    int longer = 0;  // pixels along the sprite's longer side
    SpriteImage image;
    int64_t lastUsed = 0;
    bool pinned = false;
  };
  struct Entry {
    bool loaded = false;
    bool failed = false;
    bool svg = false;
    std::string svgText;
    uint64_t content = 0;
    int naturalWidth = 0;
    int naturalHeight = 0;
    std::vector<Raster> rasters;
  };
  Entry& Load(const std::string& path);
  Raster* Find(const std::string& path, float pixelWidth, float pixelHeight);
  // The longer side of a raster kept on disk that serves `wanted`, or 0.
  int StoredLonger(const Entry& entry, float wanted);
  SpriteImage Rasterise(const Entry& entry, int longer);
  void FreeRaster(Raster& r);

  SDL_Renderer* renderer_;
  const Assets& assets_;
  std::unique_ptr<RasterCache> disk_;
  std::unordered_map<std::string, Entry> entries_;
  int64_t frame_ = 0;
  int64_t rasterisations_ = 0;
  int64_t diskReads_ = 0;
};

}  // namespace engine
