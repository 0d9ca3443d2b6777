#include "app/input_script.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "core/enum.h"
#include "platform/core/enum_traits.h"
#include "platform/core/load_error.h"
#include "platform/core/utf8.h"

namespace app {
namespace {

// Script times are plain decimal seconds ("12", "0.25", ".5"): no sign, exponent, hex, inf or
// nan, so every time a script can hold is finite and orders the commands.
bool IsDecimalSeconds(const std::string& s) {
  size_t digits = 0;
  bool point = false;
  for (char ch : s) {
    if (ch == '.' && !point) {
      point = true;
    } else if (ch >= '0' && ch <= '9') {
      ++digits;
    } else {
      return false;
    }
  }
  return digits > 0;
}

// What is wrong with a line's characters, or empty: the trace and the error line echo a
// script's text, so it must be valid UTF-8 without control characters.
std::string BadCharacters(const std::string& s) {
  if (engine::HasControlCharacter(s)) return "holds a control character";
  if (!engine::IsValidUtf8(s)) return "is not valid UTF-8";
  return {};
}

std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return {};
  size_t e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

// Long words are cut in error lines so that one bad line stays one readable line.
std::string Shorten(const std::string& s) {
  constexpr size_t kMax = 40;
  if (s.size() <= kMax) return s;
  size_t cut = kMax;
  while (cut > 0 && (static_cast<unsigned char>(s[cut]) & 0xC0) == 0x80) --cut;  // whole characters
  return s.substr(0, cut) + "...";
}

}  // namespace

std::vector<ScriptCommand> ParseInputScript(const std::string& text, const std::string& file) {
  std::vector<ScriptCommand> out;
  std::istringstream in(text);
  std::string raw;
  int lineNo = 0;
  int section = 0;
  while (std::getline(in, raw)) {
    ++lineNo;
    auto fail = [&](const std::string& what) {
      throw engine::LoadError(file, "line " + std::to_string(lineNo), what);
    };
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    if (std::string bad = BadCharacters(raw); !bad.empty()) fail("the line " + bad);
    std::string line = Trim(raw.substr(0, raw.find('#')));
    if (line.empty()) continue;
    std::istringstream words(line);
    std::string timeText, verb;
    words >> timeText >> verb;
    if (!IsDecimalSeconds(timeText)) fail("expected a time in decimal seconds, got \"" + Shorten(timeText) + "\"");
    const double t = std::strtod(timeText.c_str(), nullptr);
    if (!std::isfinite(t)) fail("the time \"" + Shorten(timeText) + "\" is too large");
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
    else if (verb == "from") c.kind = ScriptCommand::Kind::From;
    else fail("unknown command \"" + Shorten(verb) + "\"");
    if (c.kind == ScriptCommand::Kind::Focus) {
      if (rest != "true" && rest != "false") fail("focus takes true or false");
      c.focus = rest == "true";
    } else if (c.kind == ScriptCommand::Kind::Quit) {
      if (!rest.empty()) fail("quit takes nothing");
    } else if (c.kind == ScriptCommand::Kind::From) {
      const auto entries = engine::EnumTraits<Enum::GameStatus>::Entries();
      auto it = std::find_if(entries.begin(), entries.end(), [&](const engine::EnumEntry& e) { return rest == e.name; });
      if (it == entries.end()) fail("from takes a game status (Playing, GameFinish, ...), got \"" + Shorten(rest) + "\"");
      c.status = it->value;
      ++section;
    } else if (rest.empty()) {
      fail(verb + " needs a target");
    }
    c.section = section;
    out.push_back(std::move(c));
  }
  // Each section's "from" first, then its commands by time.
  std::stable_sort(out.begin(), out.end(), [](const ScriptCommand& a, const ScriptCommand& b) {
    const bool aFrom = a.kind == ScriptCommand::Kind::From, bFrom = b.kind == ScriptCommand::Kind::From;
    if (a.section != b.section) return a.section < b.section;
    if (aFrom != bFrom) return aFrom;
    return a.time < b.time;
  });
  return out;
}

}  // namespace app
