#pragma once
// What the windowed game and the headless runner do alike before their first frame: read the
// input script, open the store, build the world and load the scene the command line names.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/input_script.h"
#include "app/options.h"
#include "app/script_player.h"

namespace engine {
class World;
}

namespace app {

class Trace;

class GameStartup final {
 public:
  // Sets the log level, reads the script, opens the store (--store, else `defaultStorePath()`)
  // and builds the world. Throws engine::LoadError on a script, store setting or project that
  // cannot be loaded.
  GameStartup(const Options& options, bool headless, const std::function<std::string()>& defaultStorePath);
  GameStartup(const GameStartup&) = delete;
  GameStartup& operator=(const GameStartup&) = delete;
  ~GameStartup();

  engine::World& world() { return *world_; }
  // The project's first scene.
  const std::string& firstScene() const;
  // --scene-file, else --scene, else the first scene. Throws engine::LoadError.
  void LoadFirstScene();
  // The player of the script read at start-up; call once.
  ScriptPlayer TakeScriptPlayer(Trace* trace);

 private:
  const Options& options_;
  std::vector<ScriptCommand> script_;
  std::unique_ptr<engine::World> world_;
};

// The process-wide game hooks a run's trace listens on: the game status changes and the
// advertising requests and notifications. Installed for the life of the guard (nothing when
// there is no trace) and always removed with it, however the run ends, so no hook outlives
// the trace it writes to.
class TraceHooks final {
 public:
  explicit TraceHooks(Trace* trace);
  ~TraceHooks();
  TraceHooks(const TraceHooks&) = delete;
  TraceHooks& operator=(const TraceHooks&) = delete;

 private:
  bool installed_ = false;
};

}  // namespace app
