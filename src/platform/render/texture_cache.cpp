/*
 * Finds or makes a texture for a sprite path at a wanted screen size. Get and Prepare both go
 * through Find, which loads the file on first use, then looks for a close enough raster in memory,
 * then for a stored size on disk, and only then rasterises the SVG at a new size. EndFrame
 * advances the frame counter that the last-used marks are measured against and sweeps out old SVG
 * rasters. A failed path stays failed, so later requests return at once.
 */
#include "platform/render/texture_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/render/raster_cache.h"

namespace engine {

namespace {

constexpr int kMaxRasterSize = 4096;
constexpr int kMaxRastersPerSprite = 6;
constexpr int64_t kUnusedFrames = 600;

bool IsSvg(const std::string& path) {
  return path.size() >= 4 && SDL_strcasecmp(path.c_str() + path.size() - 4, ".svg") == 0;
}

}  // namespace

SpriteImage ToSpriteImage(SDL_Renderer* renderer, SDL_Surface* surface) {
  SpriteImage img;
  if (!surface) return img;
  img.texture = SDL_CreateTextureFromSurface(renderer, surface);
  if (img.texture) {
    SDL_SetTextureBlendMode(img.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(img.texture, SDL_ScaleModeLinear);
    img.width = surface->w;
    img.height = surface->h;
  }
  SDL_FreeSurface(surface);
  return img;
}

TextureCache::TextureCache(SDL_Renderer* renderer, const Assets& assets) : renderer_(renderer), assets_(assets) {}

TextureCache::~TextureCache() {
  for (auto& [path, e] : entries_) {
    for (Raster& r : e.rasters) FreeRaster(r);
  }
}

void TextureCache::UseDiskCache(std::unique_ptr<RasterCache> disk) { disk_ = std::move(disk); }

// The slack is a tenth of the wanted size but at least one pixel, so tiny sprites are not remade
// for each small change. For 300 wanted, 270 to 330 serve; for 5, 4 to 6 do.
bool TextureCache::Serves(int rasterPixels, float wantedPixels) {
  float slack = std::max(1.0f, wantedPixels * 0.1f);
  return std::fabs(static_cast<float>(rasterPixels) - wantedPixels) <= slack;
}

void TextureCache::FreeRaster(Raster& r) {
  if (r.image.texture) SDL_DestroyTexture(r.image.texture);
  r.image = {};
}

TextureCache::Entry& TextureCache::Load(const std::string& path) {
  Entry& e = entries_[path];
  if (e.loaded) return e;
  // Set before the attempt, so a file that fails is neither read nor reported again.
  e.loaded = true;
  std::string problem = assets_.Check(path);
  std::string file = assets_.Resolve(path).string();
  if (problem.empty() && IsSvg(path)) {
    auto text = assets_.ReadText(path);
    if (text) {
      e.svg = true;
      e.svgText = std::move(*text);
      e.content = ContentHash(e.svgText);
      // Stored sizes go by a hash of the SVG text, not by path, so an edited file is measured
      // afresh.
      if (auto stored = disk_ ? disk_->LoadNaturalSize(e.content) : std::nullopt) {
        e.naturalWidth = stored->first;
        e.naturalHeight = stored->second;
      } else {
        // The declared size comes from one raster at scale 1.
        SDL_RWops* rw = SDL_RWFromConstMem(e.svgText.data(), static_cast<int>(e.svgText.size()));
        if (SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, 0, 0)) {
          e.naturalWidth = s->w;
          e.naturalHeight = s->h;
          SDL_FreeSurface(s);
          if (disk_) disk_->StoreNaturalSize(e.content, e.naturalWidth, e.naturalHeight);
        }
        SDL_RWclose(rw);
      }
    }
  } else if (problem.empty()) {
    SpriteImage img = ToSpriteImage(renderer_, IMG_Load(file.c_str()));
    if (img.texture) {
      e.naturalWidth = img.width;
      e.naturalHeight = img.height;
      // A PNG has this one raster at its own size. Its `longer` of 0 is not compared with
      // anything, because Find returns it before the size search.
      e.rasters.push_back({0, img, frame_, false});
    }
  }
  if (e.naturalWidth <= 0 || e.naturalHeight <= 0) {
    e.failed = true;
    Log::Warning("cannot load sprite \"" + path + "\"" + (problem.empty() ? ": " + std::string(SDL_GetError()) : ": " + problem));
  }
  return e;
}

SpriteImage TextureCache::Rasterise(const Entry& e, int longer) {
  // `longer` applies to the longer side; the other follows the sprite's own aspect.
  float aspect = static_cast<float>(e.naturalWidth) / static_cast<float>(e.naturalHeight);
  // A 200 x 100 sprite with `longer` 300 has aspect 2 and becomes 300 x 150. The shorter side is
  // held at 1 or more, so a very thin sprite does not round down to nothing.
  int w = aspect >= 1 ? longer : std::max(1, static_cast<int>(std::lround(static_cast<float>(longer) * aspect)));
  int h = aspect >= 1 ? std::max(1, static_cast<int>(std::lround(static_cast<float>(longer) / aspect))) : longer;
  RasterKey key{e.content, w, h};
  if (disk_) {
    if (SDL_Surface* stored = disk_->Load(key)) {
      ++diskReads_;
      return ToSpriteImage(renderer_, stored);
    }
  }
  SDL_RWops* rw = SDL_RWFromConstMem(e.svgText.data(), static_cast<int>(e.svgText.size()));
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, w, h);
  SDL_RWclose(rw);
  ++rasterisations_;
  // Stored before the conversion below, which frees the surface.
  if (disk_ && surface) disk_->Store(key, surface);
  return ToSpriteImage(renderer_, surface);
}

int TextureCache::StoredLonger(const Entry& e, float wanted) {
  if (!disk_) return 0;
  int best = 0;
  for (auto [w, h] : disk_->SizesOf(e.content)) {
    int longer = std::max(w, h);
    // Of the sizes that serve, the nearest wins: with 200 wanted, stored sizes of 185 and 210 give
    // 210.
    if (Serves(longer, wanted) &&
        (!best || std::fabs(static_cast<float>(longer) - wanted) < std::fabs(static_cast<float>(best) - wanted))) {
      best = longer;
    }
  }
  return best;
}

Vec2 TextureCache::NaturalSize(const std::string& path) {
  const Entry& e = Load(path);
  if (e.failed) return {};
  return {static_cast<float>(e.naturalWidth), static_cast<float>(e.naturalHeight)};
}

const SpriteImage* TextureCache::Get(const std::string& path, float pixelWidth, float pixelHeight) {
  Raster* r = Find(path, pixelWidth, pixelHeight);
  return r ? &r->image : nullptr;
}

void TextureCache::Prepare(const std::string& path, float pixelWidth, float pixelHeight) {
  if (Raster* r = Find(path, pixelWidth, pixelHeight)) r->pinned = true;
}

// Rasters stay in memory; they only become subject again to EndFrame's sweep and to normal
// eviction in Find.
void TextureCache::Unpin() {
  for (auto& [path, e] : entries_) {
    for (Raster& r : e.rasters) r.pinned = false;
  }
}

// The result points into the entry's vector of rasters, so it holds only until a later Find for
// this path adds or evicts one, or EndFrame sweeps. Use it at once rather than keeping it.
TextureCache::Raster* TextureCache::Find(const std::string& path, float pixelWidth, float pixelHeight) {
  Entry& e = Load(path);
  if (e.failed) return nullptr;
  if (!e.svg) {
    if (e.rasters.empty()) return nullptr;
    e.rasters.front().lastUsed = frame_;
    return &e.rasters.front();
  }
  // Enough pixels for the more stretched axis; the raster keeps the sprite's own aspect.
  auto natW = static_cast<float>(e.naturalWidth), natH = static_cast<float>(e.naturalHeight);
  // A 100 x 50 sprite drawn at 150 x 100 has scales 1.5 and 2; the larger wins and asks for a
  // longer side of 200.
  float scale = std::max(std::fabs(pixelWidth) / natW, std::fabs(pixelHeight) / natH);
  // The upper limit bounds texture memory; a bigger drawing gets a raster of 4096 on the longer
  // side.
  float wanted = Clamp(scale * std::max(natW, natH), 1, static_cast<float>(kMaxRasterSize));
  Raster* best = nullptr;
  for (Raster& r : e.rasters) {
    if (Serves(r.longer, wanted) &&
        (!best || std::fabs(static_cast<float>(r.longer) - wanted) < std::fabs(static_cast<float>(best->longer) - wanted))) {
      best = &r;
    }
  }
  if (best) {
    best->lastUsed = frame_;
    return best;
  }
  // A size an earlier run stored serves as well as a new one and costs only a read.
  int longer = StoredLonger(e, wanted);
  if (longer == 0) longer = static_cast<int>(std::lround(wanted));
  SpriteImage img = Rasterise(e, longer);
  if (!img.texture) {
    e.failed = true;
    Log::Warning("cannot rasterise sprite \"" + path + "\": " + std::string(SDL_GetError()));
    return nullptr;
  }
  if (static_cast<int>(e.rasters.size()) >= kMaxRastersPerSprite) {
    // The least recently used goes, a prepared one only when all are.
    auto oldest = std::min_element(e.rasters.begin(), e.rasters.end(), [](const Raster& a, const Raster& b) {
      // Unpinned sorts before pinned, then older before newer: an unpinned raster used at frame
      // 900 goes before a pinned one last used at frame 10.
      return a.pinned != b.pinned ? !a.pinned : a.lastUsed < b.lastUsed;
    });
    FreeRaster(*oldest);
    e.rasters.erase(oldest);
  }
  e.rasters.push_back({longer, img, frame_, false});
  return &e.rasters.back();
}

void TextureCache::EndFrame() {
  ++frame_;
  if (frame_ % 120 != 0) return;
  for (auto& [path, e] : entries_) {
    // A PNG's texture is kept until the cache is destroyed, since Load does not read a file a
    // second time.
    if (!e.svg) continue;
    auto stale = [this](const Raster& r) { return !r.pinned && frame_ - r.lastUsed > kUnusedFrames; };
    for (Raster& r : e.rasters) {
      // Textures are freed before the erase, which destroys only the records. FreeRaster leaves
      // `pinned` and `lastUsed` alone, so `stale` picks the same rasters both times.
      if (stale(r)) FreeRaster(r);
    }
    e.rasters.erase(std::remove_if(e.rasters.begin(), e.rasters.end(), stale), e.rasters.end());
  }
}

size_t TextureCache::rasterCount() const {
  size_t n = 0;
  for (const auto& [path, e] : entries_) n += e.rasters.size();
  return n;
}

}  // namespace engine

