// The headless runner's input script reader. Besides not crashing, what it accepts must hold
// what the runner relies on: finite times in order within each section, a target for every
// command but quit (a from names its status), focus as written.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/input_script.h"
#include "platform/core/load_error.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using Kind = app::ScriptCommand::Kind;
  std::vector<app::ScriptCommand> commands;
  try {
    commands = app::ParseInputScript(std::string(reinterpret_cast<const char*>(data), size), "fuzz.txt");
  } catch (const engine::LoadError&) {
    return 0;
  }
  // Sections in file order, each led by its "from"; times in order within a section, counted
  // again from its start.
  double last = 0;
  int section = 0;
  for (const app::ScriptCommand& c : commands) {
    if (c.section != section) {
      if (c.section < section || c.kind != Kind::From) std::abort();
      section = c.section;
      last = 0;
    }
    if (!std::isfinite(c.time)) std::abort();
    if (c.kind == Kind::From) {
      if (c.section == 0 || c.target.empty()) std::abort();  // the status it waits for, as written
    } else {
      if (c.time < last) std::abort();
      last = c.time;
      if (c.kind == Kind::Quit ? !c.target.empty() : c.target.empty()) std::abort();
    }
    if (c.kind == Kind::Focus && c.focus != (c.target == "true")) std::abort();
    if (c.line < 1) std::abort();
  }
  return 0;
}
