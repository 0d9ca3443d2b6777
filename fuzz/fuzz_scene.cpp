// A scene file: objects, components, field values, references, templates by path.
#include <cstdint>
#include <string>

#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!fuzz::WithinPendingLimits(data, size)) return -1;
  fuzz::LoadAndPlay("fuzz/input.json", std::string(reinterpret_cast<const char*>(data), size), "");
  return 0;
}
