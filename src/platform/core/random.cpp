#include "platform/core/random.h"

namespace engine {

float Random::Range(float min, float max) {
  // 24 bits of the draw mapped onto [0, 1] inclusive at both ends.
  uint32_t bits = static_cast<uint32_t>(gen_()) >> 8;
  float t = static_cast<float>(bits) / static_cast<float>((1u << 24) - 1);
  return min + (max - min) * t;
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  uint64_t draw = (static_cast<uint64_t>(gen_()) << 32) | gen_();
  return static_cast<int>(min + static_cast<int64_t>(draw % span));
}

}  // namespace engine
