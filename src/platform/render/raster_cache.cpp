/*
 * Saves RGBA pixels as one file per content hash and requested size, and reloads them after
 * checking the header and a checksum. Store packs the rows, writes them through WriteAtomically
 * and then records the size in sizes_. ListOnce fills sizes_ from the file names at the first
 * SizesOf or successful Store; the folder is not listed again, so entries added later by another
 * process stay unnoticed. Natural sizes live in small files of their own and bypass sizes_. With
 * an empty dir_, Load finds nothing and the two store methods write nothing.
 */
#include "platform/render/raster_cache.h"

#include <SDL.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>

namespace engine {

namespace {

// The first bytes of each file name its layout; changing a layout calls for a new value here, so
// that old files read as missing.
constexpr char kRasterMagic[4] = {'H', 'T', 'R', '2'};
constexpr char kNaturalMagic[4] = {'H', 'T', 'N', '1'};
// Magic at 0, requested width and height at 4 and 8, real width and height at 12 and 16, zero at
// 20, content hash at 24, checksum at 32; pixels follow at 40. Load and Store both rely on these
// offsets.
constexpr size_t kHeaderBytes = 40;
constexpr int kMaxSide = 16384;

// A quick check of the pixels, a word at a time: a flipped or zeroed block reads as damage.
uint64_t PixelHash(const uint8_t* bytes, size_t n) {
  uint64_t h = 1469598103934665603ull;
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    uint64_t w;
    // memcpy reads a word at any alignment, in the machine's own byte order. Put32 and Put64 write
    // in that order too, so the files suit machines of the same byte order.
    std::memcpy(&w, bytes + i, 8);
    h = (h ^ w) * 1099511628211ull;
    // A multiplication carries changes only upwards; the shift brings high bits back down so that
    // later words mix with them.
    h ^= h >> 29;
  }
  for (; i < n; ++i) h = (h ^ bytes[i]) * 1099511628211ull;
  return h;
}

void Put32(std::vector<uint8_t>& out, size_t at, uint32_t v) { std::memcpy(out.data() + at, &v, 4); }
void Put64(std::vector<uint8_t>& out, size_t at, uint64_t v) { std::memcpy(out.data() + at, &v, 8); }
uint32_t Get32(const uint8_t* in) {
  uint32_t v;
  std::memcpy(&v, in, 4);
  return v;
}
uint64_t Get64(const uint8_t* in) {
  uint64_t v;
  std::memcpy(&v, in, 8);
  return v;
}

// Always 16 digits with leading zeros, the width that ListOnce expects in front of the dash.
std::string Hex(uint64_t v) {
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
  return buf;
}

std::optional<std::vector<uint8_t>> ReadAll(const std::filesystem::path& path) {
  // Opening at the end makes tellg give the file's size, which sizes the buffer before the single
  // read.
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;
  std::streamoff size = in.tellg();
  if (size < 0) return std::nullopt;
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  in.seekg(0);
  if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) return std::nullopt;
  return bytes;
}

}  // namespace

uint64_t ContentHash(std::string_view bytes) {
  uint64_t h = 1469598103934665603ull;
  for (char c : bytes) h = (h ^ static_cast<uint8_t>(c)) * 1099511628211ull;
  return h;
}

RasterCache::RasterCache(std::filesystem::path dir) : dir_(std::move(dir)) {}

std::filesystem::path RasterCache::DefaultDir() {
#ifdef __EMSCRIPTEN__
  // In the browser a file system outside the store's folder lives in the page's memory, beside
  // the textures it would duplicate: no disk cache there.
  return {};
#endif
  // A variable that is set but empty counts as unset, here and below.
  if (const char* own = std::getenv("HEROTRIO_CACHE_DIR"); own && *own) return own;
  // The XDG rule first; elsewhere (phones) the app's own data folder.
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg == '/') {
    return std::filesystem::path(xdg) / "herotrio" / "rasters";
  }
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::filesystem::path(home) / ".cache" / "herotrio" / "rasters";
  }
  char* pref = SDL_GetPrefPath("herotrio", "herotrio");
  if (!pref) return {};
  std::filesystem::path dir = std::filesystem::path(pref) / "rasters";
  SDL_free(pref);
  return dir;
}

std::filesystem::path RasterCache::EntryPath(const RasterKey& key) const {
  return dir_ / (Hex(key.content) + "-" + std::to_string(key.width) + "x" + std::to_string(key.height) + ".raster");
}

SDL_Surface* RasterCache::Load(const RasterKey& key) {
  if (dir_.empty() || key.width <= 0 || key.height <= 0 || key.width > kMaxSide || key.height > kMaxSide) return nullptr;
  std::ifstream in(EntryPath(key), std::ios::binary);
  if (!in) return nullptr;
  // Header: magic, the size asked for (the key), the size the rasteriser gave, content, checksum.
  uint8_t header[kHeaderBytes];
  if (!in.read(reinterpret_cast<char*>(header), kHeaderBytes)) return nullptr;
  const auto w = static_cast<int>(Get32(header + 12)), h = static_cast<int>(Get32(header + 16));
  // The header must repeat the key, so a file renamed to another key is refused. The real size may
  // differ: a request for 100x50 may hold 101x50, and the surface takes the latter. Its limits are
  // checked before any memory is allocated from it.
  if (std::memcmp(header, kRasterMagic, 4) != 0 || Get32(header + 4) != static_cast<uint32_t>(key.width) ||
      Get32(header + 8) != static_cast<uint32_t>(key.height) || Get64(header + 24) != key.content || w <= 0 ||
      h <= 0 || w > kMaxSide || h > kMaxSide) {
    return nullptr;
  }
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  const size_t row = static_cast<size_t>(w) * 4;
  auto* pixels = static_cast<uint8_t*>(s->pixels);
  bool ok = true;
  for (int y = 0; ok && y < h; ++y) {
    // The file has no padding between rows but the surface may have, so each row is read to its
    // own pitch offset.
    ok = static_cast<bool>(in.read(reinterpret_cast<char*>(pixels + static_cast<size_t>(y) * s->pitch),
                                   static_cast<std::streamsize>(row)));
  }
  // Trailing bytes mean a different writer; treat as damage too.
  if (ok) ok = in.peek() == std::char_traits<char>::eof();
  if (ok) {
    std::vector<uint8_t> packed;
    const uint8_t* data = pixels;
    // The checksum was taken over packed rows, so padding must be left out before comparing;
    // without padding the surface is hashed directly.
    if (static_cast<size_t>(s->pitch) != row) {
      packed.resize(row * h);
      for (int y = 0; y < h; ++y) std::memcpy(packed.data() + y * row, pixels + static_cast<size_t>(y) * s->pitch, row);
      data = packed.data();
    }
    ok = PixelHash(data, row * h) == Get64(header + 32);
  }
  if (!ok) {
    SDL_FreeSurface(s);
    return nullptr;
  }
  return s;
}

bool RasterCache::Store(const RasterKey& key, SDL_Surface* surface) {
  if (!surface || dir_.empty() || surface->w <= 0 || surface->h <= 0) return false;
  // Load always builds this format, so other formats are converted first. The converted copy
  // belongs to this method and is freed below, while the caller keeps its own surface.
  SDL_Surface* rgba = surface->format->format == SDL_PIXELFORMAT_RGBA32
                          ? surface
                          : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return false;
  const int w = rgba->w, h = rgba->h;
  const size_t row = static_cast<size_t>(w) * 4;
  std::vector<uint8_t> bytes(kHeaderBytes + row * h);
  if (SDL_MUSTLOCK(rgba)) SDL_LockSurface(rgba);
  const auto* pixels = static_cast<const uint8_t*>(rgba->pixels);
  for (int y = 0; y < h; ++y) {
    std::memcpy(bytes.data() + kHeaderBytes + y * row, pixels + static_cast<size_t>(y) * rgba->pitch, row);
  }
  if (SDL_MUSTLOCK(rgba)) SDL_UnlockSurface(rgba);
  if (rgba != surface) SDL_FreeSurface(rgba);
  std::memcpy(bytes.data(), kRasterMagic, 4);
  // The requested size goes beside the real one because the file name and Load's check use the
  // request.
  Put32(bytes, 4, static_cast<uint32_t>(key.width));
  Put32(bytes, 8, static_cast<uint32_t>(key.height));
  Put32(bytes, 12, static_cast<uint32_t>(w));
  Put32(bytes, 16, static_cast<uint32_t>(h));
  Put32(bytes, 20, 0);
  Put64(bytes, 24, key.content);
  Put64(bytes, 32, PixelHash(bytes.data() + kHeaderBytes, row * h));
  if (!WriteAtomically(EntryPath(key), bytes)) return false;
  // The first listing happens after the write and so may already contain this entry; the search
  // below prevents a duplicate.
  ListOnce();
  auto& sizes = sizes_[key.content];
  std::pair<int, int> size{key.width, key.height};
  if (std::find(sizes.begin(), sizes.end(), size) == sizes.end()) sizes.push_back(size);
  return true;
}

bool RasterCache::WriteAtomically(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::error_code ec;
  std::filesystem::create_directories(dir_, ec);
  // A name of our own, so two running games never write the same temporary file.
  std::filesystem::path temp = path;
  // The process id separates running games and the counter separates writes within one. The file
  // stays in the same folder, so the rename does not cross file systems.
  temp += ".tmp" + std::to_string(static_cast<long>(getpid())) + "-" + std::to_string(tempCounter_++);
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the last bytes, so a full disk may show up only here; the stream is tested
    // afterwards, before the rename.
    out.close();
    if (!out) {
      std::filesystem::remove(temp, ec);
      return false;
    }
  }
  // On POSIX systems this replaces an existing entry in one step, so a reader finds either the old
  // file or the new one.
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}

void RasterCache::ListOnce() {
  if (listed_) return;
  // Set before the listing, so a missing or unreadable folder is not tried again; Store still adds
  // what it writes.
  listed_ = true;
  std::error_code ec;
  std::filesystem::directory_iterator it(dir_, ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    unsigned long long content = 0;
    int w = 0, h = 0;
    char tail[16] = {};
    // <content>-<w>x<h>.raster
    if (name.size() < 24 || std::sscanf(name.c_str(), "%16llx-%dx%d%15s", &content, &w, &h, tail) != 4 ||
        std::strcmp(tail, ".raster") != 0 || w <= 0 || h <= 0) {
      // Natural-size files and leftover temporary files end up here: a tail such as
      // ".raster.tmp12-0" is not exactly ".raster".
      continue;
    }
    sizes_[content].push_back({w, h});
  }
}

// A listed size proves only that a file name existed, so Load may still return null. Unknown
// content gets an empty list. The reference stays valid, but a Store for the same content may move
// its elements, so don't iterate across one.
const std::vector<std::pair<int, int>>& RasterCache::SizesOf(uint64_t content) {
  ListOnce();
  return sizes_[content];
}

std::optional<std::pair<int, int>> RasterCache::LoadNaturalSize(uint64_t content) const {
  auto bytes = ReadAll(dir_ / (Hex(content) + "-natural"));
  // The file is exactly 24 bytes: magic at 0, width and height at 4 and 8, four zero bytes, and
  // the content hash at 16. The length is tested before any field is read.
  if (!bytes || bytes->size() != 24 || std::memcmp(bytes->data(), kNaturalMagic, 4) != 0 ||
      Get64(bytes->data() + 16) != content) {
    return std::nullopt;
  }
  auto w = static_cast<int>(Get32(bytes->data() + 4)), h = static_cast<int>(Get32(bytes->data() + 8));
  if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) return std::nullopt;
  return std::make_pair(w, h);
}

void RasterCache::StoreNaturalSize(uint64_t content, int width, int height) {
  if (dir_.empty()) return;
  std::vector<uint8_t> bytes(24, 0);
  std::memcpy(bytes.data(), kNaturalMagic, 4);
  Put32(bytes, 4, static_cast<uint32_t>(width));
  Put32(bytes, 8, static_cast<uint32_t>(height));
  Put64(bytes, 16, content);
  // The result is dropped: after a failed write the size is simply not found next time.
  WriteAtomically(dir_ / (Hex(content) + "-natural"), bytes);
}

}  // namespace engine
