#pragma once
// Plays an input script into the running game: each command at the start of the first frame
// whose time is at or after its own, as a real touch, key or focus change would arrive.

#include <string>
#include <vector>

#include "app/input_script.h"

namespace engine {
class World;
}

namespace app {

class Trace;

class ScriptPlayer final {
 public:
  ScriptPlayer(std::vector<ScriptCommand> commands, engine::World& world, Trace* trace)
      : commands_(std::move(commands)), world_(world), trace_(trace) {}

  // Runs every command due at or before `now` (seconds from the start of the run).
  void RunDue(double now);
  bool done() const { return next_ >= commands_.size(); }

 private:
  void Run(const ScriptCommand& c);

  std::vector<ScriptCommand> commands_;
  size_t next_ = 0;
  engine::World& world_;
  Trace* trace_;
};

// Reads and parses a script file; throws engine::LoadError naming the file and line.
std::vector<ScriptCommand> LoadInputScript(const std::string& path);

}  // namespace app
