#pragma once
// Reading and comparing the pixels a RenderSystem drew (RGBA bytes, rows top to bottom), for
// the render and UI picture tests alike.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace engine::test {

struct Rgb {
  int r, g, b;
};

// The pixel at (x, y); (-1, -1, -1) outside the picture.
inline Rgb PixelAt(const std::vector<uint8_t>& rgba, int width, int height, int x, int y) {
  if (x < 0 || y < 0 || x >= width || y >= height) return {-1, -1, -1};
  const uint8_t* p = &rgba[static_cast<size_t>((y * width + x) * 4)];
  return {p[0], p[1], p[2]};
}

// "(r, g, b)" when within `tolerance` of each channel, else the pixel's own value.
inline ::testing::AssertionResult Near(Rgb a, Rgb e, int tolerance = 12) {
  if (std::abs(a.r - e.r) <= tolerance && std::abs(a.g - e.g) <= tolerance && std::abs(a.b - e.b) <= tolerance) {
    return ::testing::AssertionSuccess();
  }
  char buf[96];
  std::snprintf(buf, sizeof buf, "got (%d, %d, %d), expected (%d, %d, %d)", a.r, a.g, a.b, e.r, e.g, e.b);
  return ::testing::AssertionFailure() << buf;
}

}  // namespace engine::test
