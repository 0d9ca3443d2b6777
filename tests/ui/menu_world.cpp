/*
 * Runs the game's real setup with its outside edges replaced: advertisements go to a scripted
 * provider, links to a list, and the store to memory unless a path is given. The replacements are
 * static hooks that point back at this object, so they are installed before the world is created
 * and cleared after it is destroyed. Tests load a menu scene first, then act through taps and
 * keys, which also advance the frames.
 */
#include "menu_world.h"

#include <stdexcept>

#include "app/game_setup.h"
#include "platform/audio/link_opener.h"
#include "platform/core/log.h"
#include "platform/store/store_service.h"
#include "services/admob_manager.h"
#include "support/game_run.h"

namespace menu_test {

MenuWorld::MenuWorld(const std::string& storePath) {
  engine::Log::SetStderr(false);
  AdmobManager::sdkFactory = [this](AdmobManager&) {
    auto sdk = std::make_unique<ScriptedAdsSdk>();
    // Ownership passes to the caller of the factory; `ads` only borrows the provider and stays
    // null until the factory has run.
    ads = sdk.get();
    return sdk;
  };
  engine::LinkOpener::SetHandler([this](const std::string& url) {
    links.push_back(url);
    return true;
  });
  app::SetupOptions options;
  options.assets = HEROTRIO_ASSETS;
  world = app::CreateWorld(options, engine::KeyValueStore::Open(storePath.empty() ? ":memory:" : storePath));
  input = world->GetSystem<engine::InputSystem>();
}

MenuWorld::~MenuWorld() {
  // The world goes first, while the hooks are still in place for anything that uses them as it
  // shuts down.
  world.reset();
  AdmobManager::sdkFactory = nullptr;
  engine::LinkOpener::SetHandler(nullptr);
  engine::Log::SetStderr(true);
}

void MenuWorld::LoadMenu() {
  world->LoadSceneNow("Menu Game");
  Frames(1);
}

void MenuWorld::LoadMenuWithLevels(const gametest::BoardLevels& levels) {
  world->LoadScenePathNow(gametest::WriteMenuWithLevels(gametest::Tmp("menu_game.json"), levels));
  Frames(1);
}

void MenuWorld::LoadMenuWithEmptyBoards(const std::vector<int>& cities) {
  world->LoadScenePathNow(gametest::WriteMenuWithEmptyBoards(gametest::Tmp("menu_game.json"), cities));
  Frames(1);
}

void MenuWorld::Frames(int n) {
  for (int i = 0; i < n; ++i) world->Tick(1.0f / 60.0f);
}

void MenuWorld::Tap(const std::string& control) {
  if (!input->ScriptTap(control)) throw std::runtime_error("no active control " + control);
  Frames(1);
}

// Down and up fall in separate frames, so one Key call advances the world by two.
void MenuWorld::Key(const std::string& name) {
  input->ScriptKeyDown(name);
  Frames(1);
  input->ScriptKeyUp(name);
  Frames(1);
}

engine::KeyValueStore& MenuWorld::store() { return engine::StoreOf(*world); }

engine::GameObject& MenuWorld::Object(const std::string& path) {
  engine::GameObject* o = world->FindObject(path);
  if (!o) throw std::runtime_error("no object " + path);
  return *o;
}

}  // namespace menu_test
