/*
 * Keeps the level's screens in a small map from key to handle, and shows or hides them on request.
 * Awake fills the map from the authored list by asking each screen for its own key, so requests
 * find nothing before it has run. A key without an entry is logged as an error, while an entry
 * whose screen is gone is passed over silently. Pause and shop calls go the other way, out to the
 * level manager.
 */
#include "ui/gui_game_level.h"

#include "core/game_level_manager.h"
#include "platform/core/codec.h"
#include "platform/core/log.h"
#include "platform/store/store_service.h"
#include "ui/control_settings.h"

// Filled at start-up, so the dump shows which screen holds each key.
template <>
struct engine::Codec<GUIScreenMap> {
  static constexpr bool kWriteOnly = true;
  static void Read(const Json&, GUIScreenMap&, ReadContext& ctx) { ctx.Fail("is filled at start-up from _listGUI"); }
  // Entries are written under the name of their key. Add keeps the keys unique, so no entry
  // overwrites another in the output.
  static Json Write(const GUIScreenMap& map, const WriteContext& ctx) {
    Json out = Json::object();
    for (const auto& [key, screen] : map.entries()) {
      out[EnumName(key)] = Codec<Handle<GUIGameLevelBase>>::Write(screen, ctx);
    }
    return out;
  }
};

HT_DEFINE_COMPONENT(GUIGameLevel)

engine::LevelSingleton<GUIGameLevel> GUIGameLevel::Instance;

// Stays true for a key whose screen has since gone; Find returns null in that case.
bool GUIScreenMap::Contains(Enum::GUI key) const {
  for (const Entry& e : entries_) {
    if (e.first == key) return true;
  }
  return false;
}

GUIGameLevelBase* GUIScreenMap::Find(Enum::GUI key) const {
  for (const Entry& e : entries_) {
    if (e.first == key) return e.second.get();
  }
  return nullptr;
}

bool GUIScreenMap::Add(Enum::GUI key, engine::Handle<GUIGameLevelBase> screen) {
  if (Contains(key)) return false;
  entries_.emplace_back(key, std::move(screen));
  return true;
}

void GUIGameLevel::Describe(engine::TypeBuilder<GUIGameLevel>& t) {
  t.Field("_listGUI", &GUIGameLevel::_listGUI)
      .Field("listGUI", &GUIGameLevel::listGUI)
      .Method("ShowGUI", &GUIGameLevel::ShowGUI)
      .Method("HideGUI", &GUIGameLevel::HideGUI)
      .Method("HideAllGUI", &GUIGameLevel::HideAllGUI)
      .Method("GamePause", &GUIGameLevel::GamePause)
      .Method("ShopGame", &GUIGameLevel::ShopGame);
}

void GUIGameLevel::Awake() {
  Instance.Register(*this);
  // Add refuses a key that is already taken, so without this a repeated run would keep the old
  // handles.
  listGUI.Clear();
  // The first screen listed under a key wins; later ones are left out without a word.
  for (const engine::Handle<GUIGameLevelBase>& screen : _listGUI) {
    if (GUIGameLevelBase* s = screen.get()) listGUI.Add(s->stypeGUI(), screen);
  }
  // The player's rebound keys on the level's buttons (the pad lays itself out).
  ControlSettings(engine::StoreOf(world())).ApplyBindings(gameObject());
}

void GUIGameLevel::OnDestroy() {
  Instance.Release(*this);
}

void GUIGameLevel::ShowGUI(Enum::GUI _GUIShow) {
  if (!listGUI.Contains(_GUIShow)) {
    engine::Log::Error("Recheck GUI");
    return;
  }
  if (GUIGameLevelBase* screen = listGUI.Find(_GUIShow)) screen->ShowGUI();
}

void GUIGameLevel::HideGUI(Enum::GUI _GUIHide) {
  if (!listGUI.Contains(_GUIHide)) {
    engine::Log::Error("Recheck GUI");
    return;
  }
  if (GUIGameLevelBase* screen = listGUI.Find(_GUIHide)) screen->HideGUI();
}

void GUIGameLevel::HideAllGUI() {
  for (const auto& [key, screen] : listGUI.entries()) {
    if (GUIGameLevelBase* s = screen.get()) s->HideGUI();
  }
}

// Shows no screen itself: the manager gets the event, and without a live manager the call does
// nothing.
void GUIGameLevel::GamePause() {
  if (GameLevelManager::Instance) GameLevelManager::Instance->EventOnPauseGame();
}

void GUIGameLevel::ShopGame() {
  if (GameLevelManager::Instance) GameLevelManager::Instance->EventOnShopGame();
}
