#pragma once
// The headless runner's input script: one command a line, "#" starts a comment, times in
// seconds from the start, in any order.
//   0.0 hold right | release right | tap jump | tap /Canvas/Button | key-down Escape |
//   key-up Escape | focus false | quit
// "T from STATUS" starts a section: the lines after it (up to the next "from") count their
// times from the first entry of the game into STATUS at least T seconds after the section
// before it started, so a script can follow a whole run whose loads take what they take.

#include <string>
#include <vector>

namespace app {

struct ScriptCommand {
  enum class Kind { Hold, Release, Tap, KeyDown, KeyUp, Focus, Quit, From };
  double time = 0;
  Kind kind = Kind::Tap;
  std::string target;  // control name, object path or key name
  bool focus = true;
  int status = 0;   // From: the game status (Enum::GameStatus) that starts the section
  int section = 0;  // 0 before the first "from", then one more at each
  std::string text;  // the command as written, for the trace
  int line = 0;
};

// Parses a script: sections in file order, each led by its "from" and sorted by time (stable
// for equal times). Throws engine::LoadError with the
// file, "line N" and what is wrong.
std::vector<ScriptCommand> ParseInputScript(const std::string& text, const std::string& file);

}  // namespace app
