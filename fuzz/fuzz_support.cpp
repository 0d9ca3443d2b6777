#include "fuzz_support.h"

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <system_error>
#include <unistd.h>

#include "app/game_setup.h"
#include "platform/anim/controller_library.h"
#include "platform/core/load_error.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/store/key_value_store.h"

namespace fuzz {
namespace {

namespace fs = std::filesystem;

// The real assets, each top-level entry linked, plus a folder "fuzz/" for the input. Made once
// per process, removed at exit.
class AssetsOverlay final {
 public:
  AssetsOverlay() {
    char pattern[] = "/tmp/herotrio-fuzz-XXXXXX";
    if (!mkdtemp(pattern)) throw std::runtime_error("cannot make a temporary folder");
    root_ = pattern;
    for (const auto& entry : fs::directory_iterator(HEROTRIO_FUZZ_ASSETS)) {
      fs::create_symlink(entry.path(), root_ / entry.path().filename());
    }
    fs::create_directory(root_ / "fuzz");
  }
  ~AssetsOverlay() {
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  const fs::path& root() const { return root_; }

 private:
  fs::path root_;
};

AssetsOverlay& Overlay() {
  static AssetsOverlay overlay;
  return overlay;
}

void Write(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

bool Quiet() {
  static const bool once = [] {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    return true;
  }();
  return once;
}

}  // namespace

int LoadAndPlay(const uint8_t* data, size_t size, const std::string& sceneJson) {
  Quiet();
  AssetsOverlay& overlay = Overlay();
  const fs::path input = overlay.root() / "fuzz" / "input.json";
  Write(input, std::string(reinterpret_cast<const char*>(data), size));
  const fs::path scenePath = overlay.root() / "fuzz" / "scene.json";
  if (!sceneJson.empty()) Write(scenePath, sceneJson);
  engine::ControllerLibrary::Instance().Clear();
  try {
    app::SetupOptions options;
    options.assets = overlay.root().string();
    std::unique_ptr<engine::World> world = app::CreateWorld(options, engine::KeyValueStore::Open(":memory:"));
    world->LoadScenePathNow(sceneJson.empty() ? input : scenePath);
    for (int f = 0; f < 5; ++f) world->Tick(1.0f / 60.0f);
  } catch (const engine::LoadError&) {
    // The loader's answer to bad data.
  } catch (const std::exception&) {
    // Other refusals (a JSON library error, a filesystem error) break the exit-2 contract but
    // not memory; the command-line tests cover the contract.
  }
  engine::ControllerLibrary::Instance().Clear();
  return 0;
}

}  // namespace fuzz
