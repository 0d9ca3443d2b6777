/*
 * Runs the settings screen and the opener that creates it. Each change goes through a
 * ControlSettings made on the spot over the store, and Refresh then redraws the captions from the
 * store, so the panel keeps no copy of the settings. Rebinding is the one step that waits: Rebind
 * marks a control and gives the input system two callbacks, one for a captured press and one for a
 * cancel. Close applies the settings to a running level and removes the screen.
 */
#include "ui/settings_panel.h"

#include <SDL2/SDL_gamecontroller.h>
#include <SDL2/SDL_keyboard.h>

#include <cmath>

#include "platform/core/codec.h"
#include "platform/core/world.h"
#include "platform/input/button.h"
#include "platform/input/input_system.h"
#include "platform/store/store_service.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "services/admob_manager.h"
#include "ui/control_settings.h"
#include "ui/gui_game_control.h"
#include "ui/gui_game_level.h"

HT_DEFINE_COMPONENT(SettingsPanel)
HT_DEFINE_COMPONENT(SettingsOpener)

namespace {

// Indexed by the PadSize value, so the order must follow that enum, and the 3 in CyclePadSize must
// match the number of names.
constexpr const char* kSizeNames[] = {"Small", "Medium", "Large"};
constexpr const char* kHint = "Pick a control to change it.";

// A pad button as its face reads.
std::string PadLabel(const std::string& name) {
  // The left-hand names are those SDL gives its controller buttons; a name not listed is shown
  // unchanged.
  static const std::pair<const char*, const char*> kFaces[] = {
      {"a", "A"}, {"b", "B"}, {"x", "X"}, {"y", "Y"}, {"back", "Back"}, {"start", "Start"}, {"guide", "Guide"},
      {"leftshoulder", "LB"}, {"rightshoulder", "RB"}, {"leftstick", "L stick"}, {"rightstick", "R stick"},
      {"dpup", "D-pad up"}, {"dpdown", "D-pad down"}, {"dpleft", "D-pad left"}, {"dpright", "D-pad right"}};
  for (const auto& [sdl, face] : kFaces) {
    if (name == sdl) return face;
  }
  return name;
}

// The first two names: a cap has room for no more.
std::string Join(const std::vector<std::string>& names, bool pad) {
  std::string out;
  // Names A, B and C give "A / B"; an empty list gives an empty caption.
  for (size_t i = 0; i < names.size() && i < 2; ++i) out += (i ? " / " : "") + (pad ? PadLabel(names[i]) : names[i]);
  return out;
}

}  // namespace

void SettingsPanel::Describe(engine::TypeBuilder<SettingsPanel>& t) {
  t.Field("message", &SettingsPanel::_message)
      .Field("waiting", &SettingsPanel::_waiting)
      .Method("RebindKey", &SettingsPanel::RebindKey)
      .Method("RebindPad", &SettingsPanel::RebindPad)
      .Method("CyclePadSize", &SettingsPanel::CyclePadSize)
      .Method("CycleOpacity", &SettingsPanel::CycleOpacity)
      .Method("ToggleLeftHanded", &SettingsPanel::ToggleLeftHanded)
      .Method("RestoreDefaults", &SettingsPanel::RestoreDefaults)
      .Method("Close", &SettingsPanel::Close);
}

void SettingsOpener::Describe(engine::TypeBuilder<SettingsOpener>& t) {
  t.Field("_prefabSettings", &SettingsOpener::_prefabSettings).Method("Open", &SettingsOpener::Open);
}

void SettingsOpener::Open() {
  // Over everything on this button's canvas: the screen is a canvas of its own on top.
  engine::GameObject* root = &gameObject();
  while (root->parent() && !engine::IsRootCanvas(*root)) root = root->parent();
  // A second press finds the screen already there and does nothing. One marked destroyed does not
  // count, so the screen can be opened again after Close.
  if (engine::GameObject* open = root->FindChild("SettingsPanel"); open && !open->destroyed()) return;
  world().Instantiate(_prefabSettings, root);
}

void SettingsPanel::Start() {
  // The banner would cover the screen's title; the screen beneath asks for it again on close.
  if (AdmobManager::Instance) AdmobManager::Instance->HideBanner();
  Say(kHint);
  Refresh();
}

// Must be paired with the release in OnDisable, or the screen beneath would stay without touches
// and keys.
void SettingsPanel::OnEnable() { _block.Block(world(), &gameObject()); }

void SettingsPanel::OnDisable() { _block.Release(); }

void SettingsPanel::OnDestroy() {
  // Cancels only while this panel is waiting for a press; otherwise the capture would outlive the
  // screen that asked for it.
  if (engine::InputSystem* input = world().GetSystem<engine::InputSystem>(); input && !_waiting.empty()) {
    input->CancelCapture();
  }
}

engine::Text* SettingsPanel::TextAt(const std::string& path) {
  // A wrong path or an object without text gives null, and callers then skip that caption.
  engine::GameObject* o = gameObject().Find(path);
  return o ? o->GetComponent<engine::Text>() : nullptr;
}

void SettingsPanel::Say(std::string message) {
  _message = std::move(message);
  if (engine::Text* t = TextAt("Options/Message")) t->SetText(_message);
}

void SettingsPanel::SetCap(const std::string& control, bool pad, const std::string& caption, bool waiting) {
  // A control named jump has its caps at Rows/jump/Key and Rows/jump/Pad, so the rows in the
  // prefab must carry the control names.
  const std::string cap = "Rows/" + control + (pad ? "/Pad" : "/Key");
  if (engine::Text* t = TextAt(cap + "/Label")) t->SetText(caption);
  if (engine::GameObject* o = gameObject().Find(cap)) {
    if (engine::Image* image = o->GetComponent<engine::Image>()) {
      image->SetSprite(engine::Sprite{waiting ? "sprites/cap_wait.svg" : pad ? "sprites/cap_pad.svg" : "sprites/cap_key.svg"});
    }
  }
}

void SettingsPanel::Refresh() {
  const ControlSettings settings(engine::StoreOf(world()));
  for (const ControlAction& a : ControlSettings::Actions()) {
    // Each control has two caps; _waitingPad decides which of them asks for a press, while the
    // other keeps showing its binding.
    const bool waitingHere = _waiting == a.control;
    SetCap(a.control, false, waitingHere && !_waitingPad ? "press now" : Join(settings.Keys(a), false),
           waitingHere && !_waitingPad);
    SetCap(a.control, true, waitingHere && _waitingPad ? "press now" : Join(settings.PadButtons(a), true),
           waitingHere && _waitingPad);
  }
  if (engine::Text* t = TextAt("Options/Size/Label")) {
    t->SetText(std::string("Size: ") + kSizeNames[static_cast<int>(settings.padSize())]);
  }
  if (engine::Text* t = TextAt("Options/Opacity/Label")) {
    // Rounded, because a product such as 69.99999 would be cut to 69 by the cast alone.
    t->SetText("Opacity: " + std::to_string(static_cast<int>(std::lround(settings.opacity() * 100))) + "%");
  }
  if (engine::Text* t = TextAt("Options/LeftHanded/Label")) {
    t->SetText(std::string("Left-handed: ") + (settings.leftHanded() ? "On" : "Off"));
  }
}

void SettingsPanel::RebindKey(std::string control) { Rebind(control, false); }
void SettingsPanel::RebindPad(std::string control) { Rebind(control, true); }

void SettingsPanel::Rebind(const std::string& control, bool pad) {
  engine::InputSystem* input = world().GetSystem<engine::InputSystem>();
  const ControlAction* action = ControlSettings::Find(control);
  // Leaves before anything is marked, so an unknown control name cannot leave the panel waiting.
  if (!input || !action) return;
  _waiting = control;
  _waitingPad = pad;
  Say(std::string(pad ? "Press a gamepad button for " : "Press a key for ") + action->label + " (Esc: cancel)");
  Refresh();
  // The callbacks hold a handle instead of this, since the press may come after the screen is
  // gone; they then do nothing.
  engine::Handle<SettingsPanel> self = handle<SettingsPanel>();
  input->CaptureNext(
      [self, action, pad](const engine::InputSystem::Captured& got) {
        SettingsPanel* panel = self.get();
        if (!panel) return;
        // Cleared whatever the outcome, so the Refresh below draws the cap as no longer waiting.
        panel->_waiting.clear();
        std::string why;
        ControlSettings settings(engine::StoreOf(panel->world()));
        // A press on the wrong kind of device stores nothing and ends the wait; the player has to
        // pick the cap again.
        if (got.pad != pad) {
          why = pad ? "That was a key: press a gamepad button" : "That was a gamepad button: press a key";
        } else if (pad ? settings.BindPad(*action, got.code, why) : settings.BindKey(*action, got.code, why)) {
          // Reached only when the binding was accepted; after a refusal the message is whatever
          // the bind call left in why.
          why = std::string(action->label) + " set";
        }
        panel->Say(why);
        panel->Refresh();
      },
      [self] {
        if (SettingsPanel* panel = self.get()) {
          panel->_waiting.clear();
          panel->Say("Unchanged");
          panel->Refresh();
        }
      });
}

void SettingsPanel::CyclePadSize() {
  ControlSettings settings(engine::StoreOf(world()));
  // Goes from 0 to 1, from 1 to 2, and from 2 back to 0, as 3 % 3 is 0.
  settings.SetPadSize(static_cast<ControlSettings::PadSize>((static_cast<int>(settings.padSize()) + 1) % 3));
  Say("Size set");
  Refresh();
}

void SettingsPanel::CycleOpacity() {
  ControlSettings settings(engine::StoreOf(world()));
  const float now = settings.opacity();
  size_t next = 0;
  for (size_t i = 0; i < std::size(ControlSettings::kOpacitySteps); ++i) {
    // Compared with a tolerance, as exact equality is unreliable for floats. The last step wraps
    // to the first, and an opacity matching no step also leads to the first.
    if (std::fabs(ControlSettings::kOpacitySteps[i] - now) < 0.01f) next = (i + 1) % std::size(ControlSettings::kOpacitySteps);
  }
  settings.SetOpacity(ControlSettings::kOpacitySteps[next]);
  Say("Opacity set");
  Refresh();
}

void SettingsPanel::ToggleLeftHanded() {
  ControlSettings settings(engine::StoreOf(world()));
  settings.SetLeftHanded(!settings.leftHanded());
  Say("Sides set");
  Refresh();
}

void SettingsPanel::RestoreDefaults() {
  ControlSettings settings(engine::StoreOf(world()));
  // Nothing is applied to a running level here; that waits for Close.
  settings.RestoreDefaults();
  Say("Keys and buttons back to their defaults");
  Refresh();
}

void SettingsPanel::Close() {
  // In a level the new keys take hold at once, defaults included.
  if (GUIGameLevel::Instance) {
    ControlSettings(engine::StoreOf(world())).ApplyBindings(GUIGameLevel::Instance->gameObject(), /*all=*/true);
  }
  if (GUIGameControl* pad = GUIGameControl::Instance()) pad->ApplyPlayerLayout();
  if (AdmobManager::Instance) AdmobManager::Instance->ShowBanner();
  // Comes last, because the steps above still use this component and its world.
  world().Destroy(gameObject());
}
