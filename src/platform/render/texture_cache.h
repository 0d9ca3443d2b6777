#pragma once
// Sprite textures by asset path. PNGs load once; SVGs are rasterised at the size they are drawn
// on screen, and a raster is reused for any size within a tenth of its own, so a tween or a
// slow zoom re-rasterises only now and then. Rasters unused for a while are freed.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/assets.h"
#include "platform/core/math.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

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

  // The sprite's own size in pixels (an SVG's declared size, a PNG's pixels); {0, 0} when the
  // file cannot be loaded (reported once).
  Vec2 NaturalSize(const std::string& path);
  // A raster for drawing at about `pixelWidth` x `pixelHeight` screen pixels; null when the
  // file cannot be loaded.
  const SpriteImage* Get(const std::string& path, float pixelWidth, float pixelHeight);
  // Frees rasters unused for a while.
  void EndFrame();
  // Rasters currently held, and SVG rasterisations so far (for tests).
  size_t rasterCount() const;
  int64_t rasterisations() const { return rasterisations_; }

  // Whether a raster whose longer side is `rasterPixels` serves a drawing `wantedPixels` long.
  static bool Serves(int rasterPixels, float wantedPixels);

 private:
  struct Raster {
    int longer = 0;  // pixels along the sprite's longer side
    SpriteImage image;
    int64_t lastUsed = 0;
  };
  struct Entry {
    bool loaded = false;
    bool failed = false;
    bool svg = false;
    std::string svgText;
    int naturalWidth = 0;
    int naturalHeight = 0;
    std::vector<Raster> rasters;
  };
  Entry& Load(const std::string& path);
  SpriteImage Rasterise(const Entry& entry, int longer);
  void FreeRaster(Raster& r);

  SDL_Renderer* renderer_;
  const Assets& assets_;
  std::unordered_map<std::string, Entry> entries_;
  int64_t frame_ = 0;
  int64_t rasterisations_ = 0;
};

}  // namespace engine
