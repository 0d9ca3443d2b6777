/*
 * Replays a parsed input script against the running game, one section at a time. The constructor
 * cuts the command list into sections; section 0 runs from time 0, and each later one waits for
 * the game to enter a given status. RunDue, called with a growing time, first starts a due section
 * and then sends the due commands to the world or its input system.
 */
#include "app/script_player.h"

#include <fstream>
#include <sstream>

#include "app/trace.h"
#include "core/game_manager.h"
#include "platform/core/load_error.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/input/input_system.h"

namespace app {

ScriptPlayer::ScriptPlayer(std::vector<ScriptCommand> commands, engine::World& world, Trace* trace)
    : commands_(std::move(commands)), world_(world), trace_(trace) {
  for (size_t i = 0; i < commands_.size(); ++i) {
    // Commands must come ordered by section, as each section is one unbroken range: sections 0, 0,
    // 1 give ranges 0 to 2 and 2 to 3, end excluded.
    const size_t s = static_cast<size_t>(commands_[i].section);
    while (sections_.size() <= s) sections_.push_back({i, i});
    sections_[s].end = i + 1;
  }
  // An empty script still needs section 0, because waiting_ starts at 1 and RunDue reads every
  // section below it.
  if (sections_.empty()) sections_.push_back({0, 0});
  sections_[0].start = 0;
}

void ScriptPlayer::StartDueSection(double now) {
  const int status = static_cast<int>(GameManager::gameStatus);
  if (status != lastStatus_) {
    lastStatus_ = status;
    enteredAt_ = now;
  }
  if (waiting_ >= sections_.size() || enteredAt_ < 0) return;
  Section& s = sections_[waiting_];
  const ScriptCommand& from = commands_[s.next];
  // The entry itself must come late enough. With the previous section started at 0 and a time of
  // 5, entering at 4 does not count even once 5 is reached; the status has to be left and entered
  // again.
  if (status != from.status || enteredAt_ < sections_[waiting_ - 1].start + from.time - 1e-9) return;
  s.start = now;
  enteredAt_ = -1;  // one entry starts one section
  // The section's first command is the wait itself, so it is stepped over and not passed to Run.
  ++s.next;
  ++waiting_;
  if (trace_) trace_->Write("input", {{"command", from.text}});
}

void ScriptPlayer::RunDue(double now) {
  StartDueSection(now);
  // Sections started earlier keep playing their remaining commands beside the newest one. The 1e-9
  // absorbs rounding in summed frame times.
  for (size_t i = 0; i < waiting_; ++i) {
    Section& s = sections_[i];
    while (s.next < s.end && s.start + commands_[s.next].time <= now + 1e-9) Run(commands_[s.next++]);
  }
}

void ScriptPlayer::Run(const ScriptCommand& c) {
  if (trace_) trace_->Write("input", {{"command", c.text}});
  using K = ScriptCommand::Kind;
  // Focus and Quit go to the world, so they work without an input system.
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
