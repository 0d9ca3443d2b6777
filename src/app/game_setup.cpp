#include "app/game_setup.h"

#include <cstdlib>
#include <filesystem>

#include "platform/core/load_error.h"
#include "platform/core/world.h"
#include "platform/store/key_value_store.h"
#include "platform/store/store_service.h"

// Each part registers its own classes; a part not built yet is simply left out.
#if __has_include("platform/physics/physics_types.h")
#include "platform/physics/physics_system.h"
#include "platform/physics/physics_types.h"
#define HT_WITH_PHYSICS 1
#endif
#if __has_include("platform/render/render_types.h")
#include "platform/render/render_types.h"
#define HT_WITH_RENDER 1
#endif
#if __has_include("platform/ui/ui_types.h")
#include "platform/ui/ui_types.h"
#define HT_WITH_UI 1
#endif
#if __has_include("platform/input/input_types.h")
#include "platform/input/input_system.h"
#include "platform/input/input_types.h"
#define HT_WITH_INPUT 1
#endif
#if __has_include("platform/audio/audio_types.h")
#include "platform/audio/audio_system.h"
#include "platform/audio/audio_types.h"
#define HT_WITH_AUDIO 1
#endif
#if __has_include("platform/anim/anim_types.h")
#include "platform/anim/anim_types.h"
#include "platform/anim/animation_system.h"
#define HT_WITH_ANIM 1
#endif
#if __has_include("core/register_core_types.h")
#include "core/register_core_types.h"
#define HT_WITH_GAME_CORE 1
#endif
#if __has_include("heroes/register_hero_types.h")
#include "heroes/register_hero_types.h"
#define HT_WITH_HEROES 1
#endif
#if __has_include("ui/register_ui_level_types.h")
#include "ui/register_ui_level_types.h"
#define HT_WITH_UI_LEVEL 1
#endif
#if __has_include("ui/register_menu_types.h")
#include "ui/register_menu_types.h"
#define HT_WITH_MENU 1
#endif
#if __has_include("services/register_service_types.h")
#include "services/admob_manager.h"
#include "services/register_service_types.h"
#define HT_WITH_SERVICES 1
#endif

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
#ifdef HT_WITH_PHYSICS
  engine::RegisterPhysicsTypes(types);
#endif
#ifdef HT_WITH_RENDER
  engine::RegisterRenderTypes(types);
#endif
#ifdef HT_WITH_UI
  engine::RegisterUiTypes(types);
#endif
#ifdef HT_WITH_INPUT
  engine::RegisterInputTypes(types);
#endif
#ifdef HT_WITH_AUDIO
  engine::RegisterAudioTypes(types);
#endif
#ifdef HT_WITH_ANIM
  engine::RegisterAnimTypes(types);
#endif
#ifdef HT_WITH_GAME_CORE
  RegisterGameCoreTypes(types);
#endif
#ifdef HT_WITH_HEROES
  RegisterHeroTypes(types);
#endif
#ifdef HT_WITH_UI_LEVEL
  RegisterUiLevelTypes(types);
#endif
#ifdef HT_WITH_MENU
  RegisterMenuTypes(types);
#endif
#ifdef HT_WITH_SERVICES
  RegisterServiceTypes(types);
#endif
  (void)types;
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
#ifdef HT_WITH_INPUT
  world->AddSystem(std::make_unique<engine::InputSystem>(*world));
#endif
#ifdef HT_WITH_PHYSICS
  world->AddSystem(std::make_unique<engine::PhysicsSystem>(*world));
#endif
#ifdef HT_WITH_ANIM
  world->AddSystem(std::make_unique<engine::AnimationSystem>());
#endif
#ifdef HT_WITH_AUDIO
  world->AddSystem(std::make_unique<engine::AudioSystem>(*world, options.headless));
#endif
  RegisterAllTypes(*world);
#ifdef HT_WITH_SERVICES
  AdmobManager::defaultFillRate = static_cast<float>(options.adsFill);
#endif
  return world;
}

}  // namespace app
