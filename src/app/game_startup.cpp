/*
 * Turns the parsed options into a world ready for its first scene, and ties the game's static
 * callbacks to a trace. The constructor's order matters: the store must be open and hold its
 * settings before CreateWorld takes it over. The options are kept by reference, so they must
 * outlive the GameStartup; LoadFirstScene reads them again later.
 */
#include "app/game_startup.h"

#include "app/game_setup.h"
#include "app/trace.h"
#include "core/game_manager.h"
#include "platform/core/enum_traits.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/store/key_value_store.h"
#include "services/admob_manager.h"

namespace app {

GameStartup::GameStartup(const Options& o, bool headless, const std::function<std::string()>& defaultStorePath)
    : options_(o) {
  engine::Log::SetMinLevel(ParseLogLevel(o.logLevel));
  // The script first: a script that cannot be read stops the run before anything opens.
  if (!o.input.empty()) script_ = LoadInputScript(o.input);
  // defaultStorePath is called only when the options name no store.
  auto store = engine::KeyValueStore::Open(o.store.empty() ? defaultStorePath() : o.store);
  ApplyStoreSettings(*store, o.storeSet);

  SetupOptions setup;
  setup.assets = o.assets;
  setup.headless = headless;
  setup.seed = o.seed;
  setup.adsFill = o.adsFill;
  world_ = CreateWorld(setup, std::move(store));
}

GameStartup::~GameStartup() = default;

const std::string& GameStartup::firstScene() const { return world_->project().firstScene(); }

void GameStartup::LoadFirstScene() {
  if (!options_.sceneFile.empty()) {
    world_->LoadScenePathNow(options_.sceneFile);
  } else {
    world_->LoadSceneNow(options_.scene.empty() ? firstScene() : options_.scene);
  }
}

ScriptPlayer GameStartup::TakeScriptPlayer(Trace* trace) { return ScriptPlayer(std::move(script_), *world_, trace); }

TraceHooks::TraceHooks(Trace* trace) {
  if (!trace) return;
  installed_ = true;
  GameManager::onStatusChanged = [trace](Enum::GameStatus from, Enum::GameStatus to) {
    trace->Write("status", {{"from", engine::EnumName(from)}, {"to", engine::EnumName(to)}});
  };
  AdmobManager::onTrace = [trace](const std::string& what, const std::string& detail) {
    trace->Write("ad", {{"what", what}, {"detail", detail}});
  };
}

TraceHooks::~TraceHooks() {
  // Without a trace the constructor set no hooks, so callbacks installed elsewhere are left in
  // place.
  if (!installed_) return;
  GameManager::onStatusChanged = nullptr;
  AdmobManager::onTrace = nullptr;
}

}  // namespace app
