#include "app/script_player.h"

#include <fstream>
#include <sstream>

#include "app/trace.h"
#include "platform/core/load_error.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/input/input_system.h"

namespace app {

void ScriptPlayer::RunDue(double now) {
  while (next_ < commands_.size() && commands_[next_].time <= now + 1e-9) Run(commands_[next_++]);
}

void ScriptPlayer::Run(const ScriptCommand& c) {
  if (trace_) trace_->Write("input", {{"command", c.text}});
  using K = ScriptCommand::Kind;
  switch (c.kind) {
    case K::Focus: world_.SendApplicationFocus(c.focus); return;
    case K::Quit: world_.Quit(); return;
    default: break;
  }
  auto* input = world_.GetSystem<engine::InputSystem>();
  if (!input) {
    engine::Log::Warning("no input system: \"" + c.text + "\" ignored");
    return;
  }
  switch (c.kind) {
    case K::Hold: input->ScriptHold(c.target); break;
    case K::Release: input->ScriptRelease(c.target); break;
    case K::Tap: input->ScriptTap(c.target); break;
    case K::KeyDown: input->ScriptKeyDown(c.target); break;
    case K::KeyUp: input->ScriptKeyUp(c.target); break;
    default: break;
  }
}

std::vector<ScriptCommand> LoadInputScript(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw engine::LoadError(path, "", "cannot read the input script");
  std::ostringstream ss;
  ss << in.rdbuf();
  return ParseInputScript(ss.str(), path);
}

}  // namespace app
