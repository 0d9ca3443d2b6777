// The headless runner's input script reader. Besides not crashing, what it accepts must hold
// what the runner relies on: finite times in order, a target for every command but quit, focus as written.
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
  double last = 0;
  for (const app::ScriptCommand& c : commands) {
    if (!std::isfinite(c.time) || c.time < last) std::abort();
    last = c.time;
    if (c.kind == Kind::Quit ? !c.target.empty() : c.target.empty()) std::abort();
    if (c.kind == Kind::Focus && c.focus != (c.target == "true")) std::abort();
    if (c.line < 1) std::abort();
  }
  return 0;
}
