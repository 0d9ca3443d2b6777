// A template file, instantiated by a scene both as an object's prefab (with overrides) and
// as a component's template field.
#include <cstdint>

#include "fuzz_support.h"

namespace {

const char* const kScene = R"({"scene": "Fuzz", "objects": [
  {"name": "FromPrefab", "prefab": "fuzz/input.json", "position": [1, 2],
   "children": [{"name": "Extra"}]},
  {"name": "Holder", "components": [{"type": "PoolBulletHero", "_bulletHeroRed": {"template": "fuzz/input.json"}}]}
]})";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return fuzz::LoadAndPlay(data, size, kScene);
}
