// An animation controller file, played by an Animator on a sprite for a few frames.
#include <cstdint>

#include "fuzz_support.h"

namespace {

const char* const kScene = R"({"scene": "Fuzz", "objects": [
  {"name": "Animated", "components": [{"type": "SpriteRenderer"},
                                      {"type": "Animator", "controller": "fuzz/input.json"}]}
]})";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return fuzz::LoadAndPlay(data, size, kScene);
}
