#pragma once
// The headless runner's input script: one command a line, "#" starts a comment, times in
// seconds from the start, in any order.
//   0.0 hold right | release right | tap jump | tap /Canvas/Button | key-down Escape |
//   key-up Escape | focus false | quit

#include <string>
#include <vector>

namespace app {

struct ScriptCommand {
  enum class Kind { Hold, Release, Tap, KeyDown, KeyUp, Focus, Quit };
  double time = 0;
  Kind kind = Kind::Tap;
  std::string target;  // control name, object path or key name
  bool focus = true;
  std::string text;  // the command as written, for the trace
  int line = 0;
};

// Parses a script, sorted by time (stable for equal times). Throws engine::LoadError with the
// file, "line N" and what is wrong.
std::vector<ScriptCommand> ParseInputScript(const std::string& text, const std::string& file);

}  // namespace app
