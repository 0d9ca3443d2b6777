#pragma once
// The shortest decimal text that reads back as the same number. std::to_chars where the
// standard library has it for floating point; the web build's older library lacks it, so there
// the fewest %g digits that read back the same (the same value once parsed).

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace engine {

template <typename T>
std::string ShortestText(T v) {
  char buf[40];
#ifndef __EMSCRIPTEN__
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, res.ptr);
#else
  constexpr int kMax = sizeof(T) == sizeof(float) ? 9 : 17;
  for (int digits = 1; digits < kMax; ++digits) {
    std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(v));
    if (static_cast<T>(std::strtod(buf, nullptr)) == v) return buf;
  }
  std::snprintf(buf, sizeof buf, "%.*g", kMax, static_cast<double>(v));
  return buf;
#endif
}

}  // namespace engine
