#pragma once
// Builds the world the game runs in: project settings, every component class, the store and
// the subsystems. Shared by the windowed game, the headless runner and the tests.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/log.h"

namespace engine {
class World;
class KeyValueStore;
}

namespace app {

struct SetupOptions {
  std::string assets;  // the assets folder; empty: the installed one
  bool headless = true;
  unsigned seed = 1;
  double adsFill = 1.0;
};

// "debug", "info", "warning" or "error" (the command line has checked it).
engine::LogLevel ParseLogLevel(const std::string& name);

// The assets folder to use when none is given.
std::string DefaultAssetsDir();

// Throws engine::LoadError when project.json is missing or malformed.
std::unique_ptr<engine::World> CreateWorld(const SetupOptions& options, std::unique_ptr<engine::KeyValueStore> store);

// --store-set KEY=VALUE: a whole number is stored as an integer, any other number as a float.
// Throws engine::LoadError on a malformed setting.
void ApplyStoreSettings(engine::KeyValueStore& store, const std::vector<std::string>& settings);

// Every component class of the engine and the game, by name.
void RegisterAllTypes(engine::World& world);

}  // namespace app
