/*
 * Reads and rewrites a text file that keeps a seed and a hash for each scene. Parsing goes through
 * one function that preserves the file's order: lookups turn its result into a map, while
 * recording changes one entry and writes the whole list back. The hash is computed separately from
 * the bytes handed in.
 */
#include "golden.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "support/game_run.h"

namespace golden {
namespace {

const std::string kFile = std::string(HEROTRIO_TEST_DATA) + "/golden.txt";

// "scene | seed | hash" a line, in the file's order; '#' starts a comment line.
std::vector<Line> ReadInOrder() {
  std::vector<Line> out;
  std::istringstream lines(gametest::Slurp(kFile));
  int number = 0;
  for (std::string text; std::getline(lines, text);) {
    ++number;
    if (text.empty() || text[0] == '#') continue;
    // The first and last separators are used; if they coincide a field is missing. For "Level 1-1
    // | 1 | ab", a is 9 and b is 13, leaving one character of seed.
    const size_t a = text.find(" | "), b = text.rfind(" | ");
    if (a == std::string::npos || a == b) {
      ADD_FAILURE() << "golden.txt line " << number << " is not \"scene | seed | hash\": " << text;
      continue;
    }
    out.push_back({text.substr(0, a), std::strtoull(text.substr(a + 3, b - a - 3).c_str(), nullptr, 10),
                   text.substr(b + 3)});
  }
  return out;
}

}  // namespace

std::string HashOf(const std::string& bytes) {
  uint64_t h = 14695981039346656037ull;
  // Unsigned, so bytes from 0x80 up are not sign-extended before the XOR.
  for (unsigned char c : bytes) {
    h ^= c;
    h *= 1099511628211ull;
  }
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
  return buf;
}

std::map<std::string, Line> Read() {
  std::map<std::string, Line> out;
  // If a scene is listed twice, its last line wins.
  for (const Line& line : ReadInOrder()) out[line.scene] = line;
  return out;
}

Line For(const std::string& scene) {
  const std::map<std::string, Line> lines = Read();
  const auto known = lines.find(scene);
  return known == lines.end() ? Line{scene, kNewLevelSeed, ""} : known->second;
}

void Record(const Line& line) {
  // Must come before the file is opened below, which empties it.
  std::vector<Line> lines = ReadInOrder();
  bool replaced = false;
  for (Line& old : lines) {
    if (old.scene == line.scene) {
      old = line;
      replaced = true;
    }
  }
  if (!replaced) lines.push_back(line);
  std::ofstream out(kFile, std::ios::binary | std::ios::trunc);
  out << "# The FNV-1a 64 hash of each level's state dump after its solution (assets/solutions/),\n"
      << "# run headless for " << kSeconds << " s with the seed given, its city bought. Written by\n"
      << "# tools/update_golden.sh.\n"
      << "# scene | seed | hash\n";
  for (const Line& l : lines) out << l.scene << " | " << l.seed << " | " << l.hash << "\n";
}

// Any value counts, even an empty one.
bool Updating() { return std::getenv("HEROTRIO_UPDATE_GOLDEN") != nullptr; }

}  // namespace golden
