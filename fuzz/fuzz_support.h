#pragma once
// What the level-data harnesses share: a world on the real project and assets, with the
// fuzzer's input placed as a file of an assets folder, built fresh for every input so that no
// cache or singleton carries one input into the next.

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// Writes the input as fuzz/input.json under a private assets folder (a copy of the real one
// made of links), loads the scene `sceneJson` from it (empty: the input itself is the scene),
// then plays a few frames. Load errors are the expected outcome for most inputs and are
// dropped. Returns what LLVMFuzzerTestOneInput returns.
int LoadAndPlay(const uint8_t* data, size_t size, const std::string& sceneJson);

}  // namespace fuzz
