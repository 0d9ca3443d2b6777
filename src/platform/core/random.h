#pragma once
// The game's one random generator. Seeded once (--seed); the same seed gives the same
// sequence on every machine, since the mapping to ranges is our own, not the library's.

#include <cstdint>
#include <random>

namespace engine {

class Random final {
 public:
  explicit Random(uint32_t seed = 1) : gen_(seed) {}
  void Seed(uint32_t seed) { gen_.seed(seed); }
  // Uniform float in the closed range [min, max].
  float Range(float min, float max);
  // Uniform integer in the half-open range [min, max); returns min when max <= min.
  int Range(int min, int max);
  float Value01() { return Range(0.0f, 1.0f); }

 private:
  std::mt19937 gen_;
};

}  // namespace engine
