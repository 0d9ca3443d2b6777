// A template file, instantiated by a scene both as an object's prefab (with an override) and
// as a component's template field.
#include <cstdint>
#include <string>

#include "fuzz_support.h"

namespace {

const char* const kScene = R"({"scene": "Fuzz", "objects": [
  {"name": "FromPrefab", "prefab": "fuzz/input.json", "position": [1, 2],
   "components": [{"type": "Transform"}], "children": [{"name": "Extra"}]},
  {"name": "Holder", "components": [{"type": "PoolBulletHero", "_bulletHeroRed": {"template": "fuzz/input.json"}}]}
]})";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!fuzz::WithinPendingLimits(data, size)) return -1;
  fuzz::LoadAndPlay("fuzz/input.json", std::string(reinterpret_cast<const char*>(data), size), kScene);
  return 0;
}
