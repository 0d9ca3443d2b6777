#pragma once
// Rasters of SVG sprites kept on disk between runs, so a start or a level seen before needs
// no rasterising. An entry is keyed by the file's content and the raster's size; an entry that
// is damaged, short or of another format reads as missing and is written again. Writes go to a
// temporary file first and are renamed into place, so a crash never leaves half an entry.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

struct SDL_Surface;

namespace engine {

struct RasterKey {
  uint64_t content = 0;  // ContentHash of the sprite file
  int width = 0;
  int height = 0;
};

// A 64-bit hash (FNV-1a) of a file's bytes.
uint64_t ContentHash(std::string_view bytes);

class RasterCache final {
 public:
  // Entries live in `dir`, created on the first write.
  explicit RasterCache(std::filesystem::path dir);

  // HEROTRIO_CACHE_DIR when set, else herotrio/rasters in the user's cache folder
  // ($XDG_CACHE_HOME or ~/.cache); empty when there is no home to put it in.
  static std::filesystem::path DefaultDir();

  const std::filesystem::path& dir() const { return dir_; }
  std::filesystem::path EntryPath(const RasterKey& key) const;

  // The stored raster as an RGBA surface the caller frees; null when missing or unreadable.
  SDL_Surface* Load(const RasterKey& key);
  // Stores `surface` (any pixel format) under `key`, the size it was asked for (a rasteriser
  // may give a pixel more or less); false when it cannot be written.
  bool Store(const RasterKey& key, SDL_Surface* surface);
  // The sizes stored for a sprite's content (from one listing of the folder, kept up to date
  // by Store).
  const std::vector<std::pair<int, int>>& SizesOf(uint64_t content);

  // A sprite's declared size, stored beside its rasters.
  std::optional<std::pair<int, int>> LoadNaturalSize(uint64_t content) const;
  void StoreNaturalSize(uint64_t content, int width, int height);

 private:
  bool WriteAtomically(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);
  void ListOnce();

  std::filesystem::path dir_;
  bool listed_ = false;
  std::map<uint64_t, std::vector<std::pair<int, int>>> sizes_;
  uint64_t tempCounter_ = 0;
};

}  // namespace engine
