// An animation controller file, played by an Animator on a sprite for a few frames.
#include <cstdint>
#include <string>

#include "fuzz_support.h"

namespace {

const char* const kScene = R"({"scene": "Fuzz", "objects": [
  {"name": "Animated", "components": [{"type": "SpriteRenderer"},
                                      {"type": "Animator", "controller": "fuzz/input.json"}]}
]})";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!fuzz::WithinPendingLimits(data, size)) return -1;
  fuzz::LoadAndPlay("fuzz/input.json", std::string(reinterpret_cast<const char*>(data), size), kScene);
  return 0;
}
