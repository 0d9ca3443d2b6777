/*
 * Builds a small world around one test scene and lets tests drive it frame by frame. The
 * constructor registers the component types, adds input and audio, resets the game status and
 * loads the scene last, because the scene's objects are made from those types. Lookups throw with
 * the missing path or control in the message instead of returning null, so a wrong name ends the
 * test at once. Log output to stderr is off for the life of the fixture.
 */
#include "level_ui_fixture.h"

#include <stdexcept>

#include "core/game_manager.h"
#include "core/register_core_types.h"
#include "heroes/player_manager.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/audio_types.h"
#include "platform/core/log.h"
#include "platform/input/input_types.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_types.h"
#include "ui/gui_game_control.h"
#include "services/register_service_types.h"
#include "ui/register_ui_level_types.h"

namespace ui_level_test {

LevelUi::LevelUi(const std::string& sceneFile) : world(engine::Project(), engine::Assets(HEROTRIO_ASSETS)) {
  engine::Log::SetStderr(false);
  engine::RegisterUiTypes(world.types());
  engine::RegisterInputTypes(world.types());
  engine::RegisterAudioTypes(world.types());
  RegisterGameCoreTypes(world.types());
  world.types().Add<PlayerManager>();
  RegisterServiceTypes(world.types());
  RegisterUiLevelTypes(world.types());
  // The world owns the system; `input` is a borrowed pointer that is valid as long as the world
  // is.
  input = world.AddSystem(std::make_unique<engine::InputSystem>(world));
  world.AddSystem(std::make_unique<engine::AudioSystem>(world, true));
  // The status is static and outlives a world, so it is set before loading; otherwise the scene
  // would start in whatever status the previous test left.
  GameManager::ChangeStatusGame(Enum::GameStatus::MenuGame);
  world.LoadScenePathNow(std::string(HEROTRIO_TEST_DATA) + "/" + sceneFile);
}

LevelUi::~LevelUi() { engine::Log::SetStderr(true); }

void LevelUi::Tap(const std::string& control) {
  if (!input->ScriptTap(control)) throw std::runtime_error("no active control " + control);
  Frame();
}

engine::GameObject& LevelUi::Object(const std::string& path) const {
  engine::GameObject* o = world.FindObject(path);
  if (!o) throw std::runtime_error("no object " + path);
  return *o;
}

engine::Image& LevelUi::ImageAt(const std::string& path) const {
  engine::Image* image = Object(path).GetComponent<engine::Image>();
  if (!image) throw std::runtime_error("no image on " + path);
  return *image;
}

GUIGameControl& LevelUi::Pad() const {
  GUIGameControl* pad = Object("/UI/GUIGameControl").GetComponent<GUIGameControl>();
  if (!pad) throw std::runtime_error("no touch pad");
  return *pad;
}

// Each listed screen must exist in the scene, hidden or not, because Active goes through Object,
// which throws on an unknown path. With the corner buttons and the pad showing, the result is
// "GUIBTGame GUIGameControl".
std::string ShownScreens(const LevelUi& ui) {
  constexpr const char* kScreens[] = {"GUIBTGame",          "GUIGameControl",    "GUIPropertyPlayer",
                                      "GUIDialogGamePause", "GUIDialogGameOver", "GUIDialogGameFinish",
                                      "GUIShopGame"};
  std::string shown;
  for (const char* s : kScreens) {
    if (!ui.Active(std::string("/UI/") + s)) continue;
    if (!shown.empty()) shown += ' ';
    shown += s;
  }
  return shown;
}

}  // namespace ui_level_test
