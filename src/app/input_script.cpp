#include "app/input_script.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "platform/core/load_error.h"

namespace app {
namespace {

std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return {};
  size_t e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

}  // namespace

std::vector<ScriptCommand> ParseInputScript(const std::string& text, const std::string& file) {
  std::vector<ScriptCommand> out;
  std::istringstream in(text);
  std::string raw;
  int lineNo = 0;
  while (std::getline(in, raw)) {
    ++lineNo;
    std::string line = Trim(raw.substr(0, raw.find('#')));
    if (line.empty()) continue;
    auto fail = [&](const std::string& what) {
      throw engine::LoadError(file, "line " + std::to_string(lineNo), what);
    };
    std::istringstream words(line);
    std::string timeText, verb;
    words >> timeText >> verb;
    char* end = nullptr;
    double t = std::strtod(timeText.c_str(), &end);
    if (timeText.empty() || *end != '\0' || t < 0) fail("expected a time in seconds, got \"" + timeText + "\"");
    std::string rest;
    std::getline(words, rest);
    rest = Trim(rest);
    ScriptCommand c;
    c.time = t;
    c.line = lineNo;
    c.text = verb + (rest.empty() ? "" : " " + rest);
    c.target = rest;
    if (verb == "hold") c.kind = ScriptCommand::Kind::Hold;
    else if (verb == "release") c.kind = ScriptCommand::Kind::Release;
    else if (verb == "tap") c.kind = ScriptCommand::Kind::Tap;
    else if (verb == "key-down") c.kind = ScriptCommand::Kind::KeyDown;
    else if (verb == "key-up") c.kind = ScriptCommand::Kind::KeyUp;
    else if (verb == "focus") c.kind = ScriptCommand::Kind::Focus;
    else if (verb == "quit") c.kind = ScriptCommand::Kind::Quit;
    else fail("unknown command \"" + verb + "\"");
    if (c.kind == ScriptCommand::Kind::Focus) {
      if (rest != "true" && rest != "false") fail("focus takes true or false");
      c.focus = rest == "true";
    } else if (c.kind == ScriptCommand::Kind::Quit) {
      if (!rest.empty()) fail("quit takes nothing");
    } else if (rest.empty()) {
      fail(verb + " needs a target");
    }
    out.push_back(std::move(c));
  }
  std::stable_sort(out.begin(), out.end(), [](const ScriptCommand& a, const ScriptCommand& b) { return a.time < b.time; });
  return out;
}

}  // namespace app
