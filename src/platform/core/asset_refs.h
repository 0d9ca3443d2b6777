#pragma once
// Asset paths under the assets folder, typed by what they name. Presentation back ends load
// the file behind the path; level data only ever names the path.

#include <string>

namespace engine {

struct Sprite {
  std::string path;
  bool empty() const { return path.empty(); }
  bool operator==(const Sprite&) const = default;
};

struct AudioClip {
  std::string path;
  bool empty() const { return path.empty(); }
  bool operator==(const AudioClip&) const = default;
};

struct Font {
  std::string path;
  bool empty() const { return path.empty(); }
  bool operator==(const Font&) const = default;
};

// A bit mask of physics layers.
struct LayerMask {
  uint32_t value = 0;
  bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value >> layer) & 1u; }
  bool operator==(const LayerMask&) const = default;
};

}  // namespace engine
