// A scene file: objects, components, field values, references, templates by path.
#include <cstdint>

#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return fuzz::LoadAndPlay(data, size, "");
}
