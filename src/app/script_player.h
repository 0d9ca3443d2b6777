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
  ScriptPlayer(std::vector<ScriptCommand> commands, engine::World& world, Trace* trace);

  // Runs every command due at or before `now` (seconds from the start of the run), after
  // starting the next section when the game status it waits for has come.
  void RunDue(double now);

 private:
  struct Section {
    size_t next, end;  // its commands still to run, in commands_
    double start = -1; // when it started; -1 while waiting
  };

  void StartDueSection(double now);
  void Run(const ScriptCommand& c);

  std::vector<ScriptCommand> commands_;
  std::vector<Section> sections_;
  size_t waiting_ = 1;  // the first section not started yet (section 0 starts with the run)
  int lastStatus_ = -1;
  double enteredAt_ = -1;  // when the game last entered `lastStatus_`, until a section takes it
  engine::World& world_;
  Trace* trace_;
};

// Reads and parses a script file; throws engine::LoadError naming the file and line.
std::vector<ScriptCommand> LoadInputScript(const std::string& path);

}  // namespace app
