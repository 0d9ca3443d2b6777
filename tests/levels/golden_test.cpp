// Each level played by its solution with a fixed seed must end in the state recorded in
// data/golden.txt (a hash of the state dump). Comparing two runs of one build with each other
// cannot see a change that moves every run the same way; this can. tools/update_golden.sh
// rewrites the file, by running this test with HEROTRIO_UPDATE_GOLDEN set.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/json.h"
#include "support/game_run.h"

namespace {

using namespace gametest;

const std::string kGoldenFile = std::string(HEROTRIO_TEST_DATA) + "/golden.txt";
// As long as the solution runs of level_test.cpp: every solution finishes well within it.
constexpr double kSeconds = 240;  // the longest level with room to spare
// The seed a level gets when its line is first written; a line keeps its seed afterwards.
constexpr uint64_t kNewLevelSeed = 9;

struct GoldenLine {
  std::string scene;
  uint64_t seed = 0;
  std::string hash;
};

uint64_t Fnv1a64(const std::string& bytes) {
  uint64_t h = 14695981039346656037ull;
  for (unsigned char c : bytes) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

std::string Hex(uint64_t v) {
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
  return buf;
}

// Every scene of the project that ships a solution, in the project's order.
std::vector<std::string> LevelsWithSolutions() {
  const Json project = Json::parse(Slurp(std::string(HEROTRIO_ASSETS) + "/project.json"));
  std::vector<std::string> levels;
  for (const auto& [scene, file] : project["scenes"].items()) {
    if (std::filesystem::exists(Solution(scene))) levels.push_back(scene);
  }
  return levels;
}

// "scene | seed | hash" a line; '#' starts a comment line.
std::map<std::string, GoldenLine> ReadGolden() {
  std::map<std::string, GoldenLine> out;
  std::istringstream lines(Slurp(kGoldenFile));
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    if (line.empty() || line[0] == '#') continue;
    const size_t a = line.find(" | "), b = line.rfind(" | ");
    GoldenLine g;
    if (a == std::string::npos || a == b) {
      ADD_FAILURE() << "golden.txt line " << number << " is not \"scene | seed | hash\": " << line;
      continue;
    }
    g.scene = line.substr(0, a);
    g.seed = std::strtoull(line.substr(a + 3, b - a - 3).c_str(), nullptr, 10);
    g.hash = line.substr(b + 3);
    out[g.scene] = g;
  }
  return out;
}

void WriteGolden(const std::vector<GoldenLine>& lines) {
  std::ofstream out(kGoldenFile, std::ios::binary | std::ios::trunc);
  out << "# The FNV-1a 64 hash of each level's state dump after its solution (assets/solutions/),\n"
      << "# run headless for " << kSeconds << " s with the seed given. Written by tools/update_golden.sh.\n"
      << "# scene | seed | hash\n";
  for (const GoldenLine& g : lines) out << g.scene << " | " << g.seed << " | " << g.hash << "\n";
}

TEST(GoldenDumps, EveryLevelWithASolutionEndsInItsRecordedState) {
  const bool update = std::getenv("HEROTRIO_UPDATE_GOLDEN") != nullptr;
  const std::vector<std::string> levels = LevelsWithSolutions();
  ASSERT_FALSE(levels.empty()) << "no scene of the project has a solution";
  const std::map<std::string, GoldenLine> golden = ReadGolden();

  std::vector<GoldenLine> fresh;
  for (const std::string& level : levels) {
    SCOPED_TRACE(level);
    const auto known = golden.find(level);
    GoldenLine g{level, known == golden.end() ? kNewLevelSeed : known->second.seed, ""};
    // One dump file a level, left behind to compare with when the hash differs.
    std::string tag = "golden_" + level;
    for (char& c : tag) {
      if (c == ' ') c = '_';
    }
    GameRun r = Play(tag, "--scene " + Quote(level) + " --seconds " + Fixed(kSeconds) + " --seed " +
                              std::to_string(g.seed) + " --input " + Quote(Solution(level)));
    ASSERT_EQ(r.status, 0) << r.err;
    g.hash = Hex(Fnv1a64(Slurp(r.dumpFile)));
    fresh.push_back(g);
    if (update) continue;
    if (known == golden.end()) {
      ADD_FAILURE() << "\"" << level << "\" has a solution but no line in tests/levels/data/golden.txt: run "
                    << "tools/update_golden.sh and check the new line in";
    } else if (g.hash != known->second.hash) {
      ADD_FAILURE() << "\"" << level << "\" (seed " << g.seed << ") no longer ends in its recorded state: its dump "
                    << "hashes to " << g.hash << ", golden.txt holds " << known->second.hash << ". The dump is "
                    << r.dumpFile << ". If behaviour was changed on purpose, run tools/update_golden.sh; "
                    << "otherwise find what changed.";
    }
  }
  for (const auto& [scene, line] : golden) {
    bool found = false;
    for (const GoldenLine& g : fresh) found = found || g.scene == scene;
    if (!found && !update) {
      ADD_FAILURE() << "golden.txt has a line for \"" << scene << "\", which is no scene with a solution: "
                    << "run tools/update_golden.sh";
    }
  }
  if (update) WriteGolden(fresh);
}

}  // namespace
