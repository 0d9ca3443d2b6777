#pragma once
// The game's command line.

#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
  bool headless = false;
  std::string scene;      // scene name from the project table
  std::string sceneFile;  // a scene file outside the table
  std::optional<double> seconds;
  std::optional<long> frames;
  std::string input;
  unsigned seed = 1;
  std::string store;
  std::vector<std::string> storeSet;
  double frameTime = 1.0 / 60.0;
  std::string dump;
  std::vector<double> dumpAt;
  std::string trace;
  std::string assets;
  std::string screenshot;
  std::string logLevel = "info";
  double adsFill = 1.0;
  bool fullscreen = false;
};

// Parses argv; on --help or a bad option prints to stdout/stderr and returns the exit code.
std::optional<int> ParseOptions(int argc, char** argv, Options& out);

}  // namespace app
