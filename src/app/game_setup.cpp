#include "app/game_setup.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <vector>

#include "bosses/register_boss_types.h"
#include "core/register_core_types.h"
#include "enemies/register_enemy_types.h"
#include "heroes/register_hero_types.h"
#include "items/register_item_types.h"
#include "level/register_level_types.h"
#include "platform/anim/anim_types.h"
#include "platform/anim/animation_system.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/audio_types.h"
#include "platform/core/load_error.h"
#include "platform/core/utf8.h"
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

namespace {

// Keys the game writes are short names ("gold", "City_2", "Level 1-1"); a setting's key is
// kept in the store for good and listed in every dump, so it must be clean text.
constexpr std::size_t kMaxStoreKey = 256;

struct StoreSetting {
  std::string key;
  bool whole = false;
  int integer = 0;
  float number = 0;
};

// Reads one KEY=VALUE; throws a LoadError naming it when it cannot be stored as given.
StoreSetting ParseStoreSetting(const std::string& kv) {
  const auto fail = [&](const std::string& what) { throw engine::LoadError("--store-set", kv, what); };
  const size_t eq = kv.find('=');
  if (eq == std::string::npos || eq == 0) fail("expected KEY=VALUE");
  StoreSetting s;
  s.key = kv.substr(0, eq);
  const std::string value = kv.substr(eq + 1);
  if (s.key.size() > kMaxStoreKey) fail("the key is longer than " + std::to_string(kMaxStoreKey) + " bytes");
  if (!engine::IsValidUtf8(s.key)) fail("the key is not valid UTF-8");
  if (engine::HasControlCharacter(s.key)) fail("the key holds a control character");
  if (value.empty()) fail("the value must be a number");
  char* end = nullptr;
  errno = 0;
  const long long whole = std::strtoll(value.c_str(), &end, 10);
  if (*end == '\0') {
    if (errno == ERANGE || whole < INT32_MIN || whole > INT32_MAX) fail("the whole number does not fit 32 bits");
    s.whole = true;
    s.integer = static_cast<int>(whole);
    return s;
  }
  const double number = std::strtod(value.c_str(), &end);
  if (*end != '\0') fail("the value must be a number");
  if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
    fail("the number must be finite and fit a 32-bit float");
  }
  s.number = static_cast<float>(number);
  return s;
}

}  // namespace

void ApplyStoreSettings(engine::KeyValueStore& store, const std::vector<std::string>& settings) {
  // Every setting is checked before any is written, and all are written in one batch: a bad
  // one leaves the store as it was.
  std::vector<StoreSetting> parsed;
  parsed.reserve(settings.size());
  for (const std::string& kv : settings) parsed.push_back(ParseStoreSetting(kv));
  engine::KeyValueStore::Batch batch(store);
  for (const StoreSetting& s : parsed) {
    if (s.whole) store.SetInt(s.key, s.integer);
    else store.SetFloat(s.key, s.number);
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
  RegisterEnemyTypes(types);
  RegisterBossTypes(types);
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
  world->SeedRandom(options.seed);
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
