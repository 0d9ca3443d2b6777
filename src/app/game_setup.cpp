#include "app/game_setup.h"

#include <cstdlib>
#include <filesystem>

#include "core/register_core_types.h"
#include "heroes/register_hero_types.h"
#include "items/register_item_types.h"
#include "level/register_level_types.h"
#include "platform/anim/anim_types.h"
#include "platform/anim/animation_system.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/audio_types.h"
#include "platform/core/load_error.h"
#include "platform/core/world.h"
#include "platform/input/input_system.h"
#include "platform/input/input_types.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/physics_types.h"
#include "platform/render/render_types.h"
#include "platform/store/key_value_store.h"
#include "platform/store/store_service.h"
#include "platform/ui/ui_types.h"
#include "services/admob_manager.h"
#include "services/register_service_types.h"
#include "ui/register_menu_types.h"
#include "ui/register_ui_level_types.h"

namespace app {

engine::LogLevel ParseLogLevel(const std::string& name) {
  if (name == "debug") return engine::LogLevel::Debug;
  if (name == "warning") return engine::LogLevel::Warning;
  if (name == "error") return engine::LogLevel::Error;
  return engine::LogLevel::Info;
}

std::string DefaultAssetsDir() {
  // Next to the executable first (an installed game), else the source tree it was built from.
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    auto beside = exe.parent_path() / "assets" / "project.json";
    if (std::filesystem::exists(beside, ec)) return beside.parent_path().string();
  }
  return HEROTRIO_DEFAULT_ASSETS;
}

void ApplyStoreSettings(engine::KeyValueStore& store, const std::vector<std::string>& settings) {
  for (const std::string& kv : settings) {
    size_t eq = kv.find('=');
    if (eq == std::string::npos || eq == 0) throw engine::LoadError("--store-set", kv, "expected KEY=VALUE");
    std::string key = kv.substr(0, eq), value = kv.substr(eq + 1);
    char* end = nullptr;
    long long whole = std::strtoll(value.c_str(), &end, 10);
    if (!value.empty() && *end == '\0') {
      store.SetInt(key, static_cast<int>(whole));
      continue;
    }
    double number = std::strtod(value.c_str(), &end);
    if (value.empty() || *end != '\0') throw engine::LoadError("--store-set", kv, "the value must be a number");
    store.SetFloat(key, static_cast<float>(number));
  }
}

void RegisterAllTypes(engine::World& world) {
  engine::TypeRegistry& types = world.types();
  engine::RegisterPhysicsTypes(types);
  engine::RegisterRenderTypes(types);
  engine::RegisterUiTypes(types);
  engine::RegisterInputTypes(types);
  engine::RegisterAudioTypes(types);
  engine::RegisterAnimTypes(types);
  // Each folder registers its own classes, lowest layer first, except the services: the state
  // dump lists the classes' statics in registration order and has always had the
  // advertising statics after the screens', so the services come last to keep dumps alike.
  RegisterGameCoreTypes(types);
  RegisterItemTypes(types);
  RegisterHeroTypes(types);
  RegisterLevelTypes(types);
  RegisterUiLevelTypes(types);
  RegisterMenuTypes(types);
  RegisterServiceTypes(types);
}

std::unique_ptr<engine::World> CreateWorld(const SetupOptions& options, std::unique_ptr<engine::KeyValueStore> store) {
  std::string assetsDir = options.assets.empty() ? DefaultAssetsDir() : options.assets;
  engine::Assets assets(assetsDir);
  auto text = assets.ReadText("project.json");
  std::string projectFile = (std::filesystem::path(assetsDir) / "project.json").string();
  if (!text) throw engine::LoadError(projectFile, "", "cannot read the project settings");
  engine::Project project = engine::Project::FromJson(*engine::World::ParseJson(*text, projectFile), projectFile);
  auto world = std::make_unique<engine::World>(std::move(project), std::move(assets));
  world->random().Seed(options.seed);
  world->AddSystem(std::make_unique<engine::StoreService>(std::move(store)));
  // Input first (frame start), animation before rendering; the window is added by the
  // windowed runner on top of these.
  world->AddSystem(std::make_unique<engine::InputSystem>(*world));
  world->AddSystem(std::make_unique<engine::PhysicsSystem>(*world));
  world->AddSystem(std::make_unique<engine::AnimationSystem>());
  world->AddSystem(std::make_unique<engine::AudioSystem>(*world, options.headless));
  RegisterAllTypes(*world);
  AdmobManager::defaultFillRate = static_cast<float>(options.adsFill);
  return world;
}

}  // namespace app
