#include "app/game_setup.h"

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
#if __has_include("core/register_core_types.h")
#include "core/register_core_types.h"
#define HT_WITH_GAME_CORE 1
#endif
#if __has_include("heroes/register_hero_types.h")
#include "heroes/register_hero_types.h"
#define HT_WITH_HEROES 1
#endif

namespace app {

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

void RegisterAllTypes(engine::World& world) {
  engine::TypeRegistry& types = world.types();
#ifdef HT_WITH_PHYSICS
  engine::RegisterPhysicsTypes(types);
#endif
#ifdef HT_WITH_GAME_CORE
  RegisterGameCoreTypes(types);
#endif
#ifdef HT_WITH_HEROES
  RegisterHeroTypes(types);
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
#ifdef HT_WITH_PHYSICS
  world->AddSystem(std::make_unique<engine::PhysicsSystem>(*world));
#endif
  RegisterAllTypes(*world);
  return world;
}

}  // namespace app
