// The recorded end state of each level's solution: tests/levels/data/golden.txt holds, a line
// a level, the seed its solution is played with and the FNV-1a 64 hash of the state dump it
// ends in. Comparing two runs of one build with each other cannot see a change that moves every
// run the same way; this can. tools/update_golden.sh rewrites lines by running the level tests
// with HEROTRIO_UPDATE_GOLDEN set.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace golden {

// The seed a level gets when its line is first written (the runner's default, which its
// designer played); a line keeps its seed afterwards.
constexpr uint64_t kNewLevelSeed = 1;
// As long as a solution run: every solution finishes well within it.
constexpr double kSeconds = 240;

struct Line {
  std::string scene;
  uint64_t seed = 0;
  std::string hash;
};

std::string HashOf(const std::string& bytes);
// The file's lines by scene; a malformed line is a test failure.
std::map<std::string, Line> Read();
// The recorded line of `scene`, or a new one with the new-level seed and no hash.
Line For(const std::string& scene);
// Puts `line` in the file in place of the scene's old one (new scenes go last).
void Record(const Line& line);
bool Updating();

}  // namespace golden
