/*
 * Keeps the player's control choices as store entries and applies them to a level's buttons. Keys
 * and PadButtons combine a stored code with the defaults in Actions, and the binding methods use
 * the same two to find clashes with what other actions answer to at that moment. ApplyLayout
 * changes the rectangles in place, so applying it again has to start from RestoreLayout, fed with
 * what CaptureLayout took before the first time. Settings are read from the store at each query,
 * not cached.
 */
#include "ui/control_settings.h"

#include <SDL2/SDL_gamecontroller.h>
#include <SDL2/SDL_keyboard.h>

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/input/button.h"
#include "platform/store/key_value_store.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace {

// Saved choices are found by these names, so renaming one would make a player's stored setting
// read as its default.
constexpr const char* kPadSizeKey = "Pad_Size";
constexpr const char* kOpacityKey = "Pad_Opacity";
constexpr const char* kLeftHandedKey = "Pad_LeftHanded";

// Kept for the menus and dialogs whatever the player binds.
bool ReservedKey(int keycode) {
  return keycode == SDLK_ESCAPE || keycode == SDLK_RETURN || keycode == SDLK_KP_ENTER || keycode == SDLK_BACKSPACE ||
         keycode == SDLK_F11 || keycode == SDLK_AC_BACK;
}

// Case is ignored, so "space" and "Space" count as the same key.
bool Lists(const std::vector<std::string>& names, const std::string& name) {
  return std::any_of(names.begin(), names.end(), [&](const std::string& n) { return SDL_strcasecmp(n.c_str(), name.c_str()) == 0; });
}

// Reflects the rectangle about its parent's vertical centre line. The two x anchors trade places
// so that min stays below max: anchors 0.1 and 0.3 become 0.7 and 0.9, pivot 0.2 becomes 0.8 and
// position 40 becomes -40.
void Mirror(engine::RectTransform& r) {
  // Copied before the first write, because the new max is computed from the old min.
  const engine::Vec2 min = r.anchorMin(), max = r.anchorMax(), pivot = r.pivot(), pos = r.anchoredPosition();
  r.SetAnchorMin({1 - max.x, min.y});
  r.SetAnchorMax({1 - min.x, max.y});
  r.SetPivot({1 - pivot.x, pivot.y});
  r.SetAnchoredPosition({-pos.x, pos.y});
}

// Exchanges two placements. Anchors are relative to the parent, so this is a true exchange of
// places only when both rectangles have the same parent.
void SwapLayout(engine::RectTransform& a, engine::RectTransform& b) {
  const engine::Vec2 min = a.anchorMin(), max = a.anchorMax(), pivot = a.pivot(), pos = a.anchoredPosition(),
                     size = a.sizeDelta();
  a.SetAnchorMin(b.anchorMin());
  a.SetAnchorMax(b.anchorMax());
  a.SetPivot(b.pivot());
  a.SetAnchoredPosition(b.anchoredPosition());
  a.SetSizeDelta(b.sizeDelta());
  b.SetAnchorMin(min);
  b.SetAnchorMax(max);
  b.SetPivot(pivot);
  b.SetAnchoredPosition(pos);
  b.SetSizeDelta(size);
}

}  // namespace

// Find returns pointers into this list and UsedBy tells actions apart by address, so the list has
// to outlive its callers, and they must pass its own entries, not copies.
const std::vector<ControlAction>& ControlSettings::Actions() {
  // The keys and pad buttons of the in-level buttons in prefabs/ui_level.json.
  static const std::vector<ControlAction> actions = {
      {"left", "Move left", {"Left", "A"}, {"dpleft"}},
      {"right", "Move right", {"Right", "D"}, {"dpright"}},
      {"jump", "Jump", {"Space", "W", "Up"}, {"a"}},
      {"attack", "Attack", {"J", "K"}, {"x"}},
      {"hero-red", "Red hero", {"1"}, {"leftshoulder"}},
      {"hero-blue", "Blue hero", {"2"}, {"y"}},
      {"hero-green", "Green hero", {"3"}, {"rightshoulder"}},
      {"pause", "Pause", {"Escape", "P"}, {"start"}},
      {"shop", "Shop", {"Tab", "B"}, {"back"}},
  };
  return actions;
}

// The match is case-sensitive. A name outside the table gives null, which ApplyBindings takes as a
// button to leave alone.
const ControlAction* ControlSettings::Find(std::string_view control) {
  for (const ControlAction& a : Actions()) {
    if (control == a.control) return &a;
  }
  return nullptr;
}

std::string ControlSettings::KeyName(const std::string& control) { return "Bind_Key_" + control; }
std::string ControlSettings::PadName(const std::string& control) { return "Bind_Pad_" + control; }

std::vector<std::string> ControlSettings::Keys(const ControlAction& action) const {
  // 0 can stand for "not rebound" because it is SDLK_UNKNOWN, which BindKey refuses to store.
  const int code = store_.GetInt(KeyName(action.control), 0);
  if (code == 0) return action.keys;
  // One rebound key replaces the whole default list: jump moved to F no longer answers to Space, W
  // or Up.
  std::vector<std::string> keys{SDL_GetKeyName(code)};
  // Escape always pauses: it is the way back on every screen.
  if (std::string_view(action.control) == "pause") keys.emplace_back("Escape");
  return keys;
}

std::vector<std::string> ControlSettings::PadButtons(const ControlAction& action) const {
  // The missing value is -1 here, since 0 is a real pad button in SDL.
  const int button = store_.GetInt(PadName(action.control), -1);
  const char* name = button >= 0 ? SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(button))
                                 : nullptr;
  // A stored number SDL has no name for also falls back to the defaults.
  if (!name) return action.padButtons;
  return {name};
}

const ControlAction* ControlSettings::UsedBy(const ControlAction& action, const std::string& name, bool pad) const {
  for (const ControlAction& other : Actions()) {
    // Compares with current bindings, not just defaults: once jump has moved to F, W is free for
    // another action.
    if (&other != &action && Lists(pad ? PadButtons(other) : Keys(other), name)) return &other;
  }
  return nullptr;
}

// A refusal leaves the earlier binding in the store; `why` is written only in that case.
bool ControlSettings::BindKey(const ControlAction& action, int keycode, std::string& why) {
  const char* name = SDL_GetKeyName(keycode);
  if (keycode == SDLK_UNKNOWN || !name || !*name) {
    why = "That key cannot be used";
    return false;
  }
  if (ReservedKey(keycode)) {
    why = std::string(name) + " is kept for the menus";
    return false;
  }
  if (const ControlAction* other = UsedBy(action, name, false)) {
    why = std::string(name) + " is already used by " + other->label;
    return false;
  }
  store_.SetInt(KeyName(action.control), keycode);
  return true;
}

// There is no reserved list as there is for keys: a button SDL can name is refused only while
// another action has it, as "start" is while pause keeps its default.
bool ControlSettings::BindPad(const ControlAction& action, int padButton, std::string& why) {
  const char* name = SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(padButton));
  if (!name) {
    why = "That button cannot be used";
    return false;
  }
  if (const ControlAction* other = UsedBy(action, name, true)) {
    why = std::string(name) + " is already used by " + other->label;
    return false;
  }
  store_.SetInt(PadName(action.control), padButton);
  return true;
}

// Deletes the entries instead of storing the defaults, so that HasKey is false again and
// ApplyBindings leaves authored buttons untouched.
void ControlSettings::RestoreDefaults() {
  engine::KeyValueStore::Batch batch(store_);
  for (const ControlAction& a : Actions()) {
    if (store_.HasKey(KeyName(a.control))) store_.DeleteKey(KeyName(a.control));
    if (store_.HasKey(PadName(a.control))) store_.DeleteKey(PadName(a.control));
  }
}

ControlSettings::PadSize ControlSettings::padSize() const {
  // Clamped before the cast, because ApplyLayout uses the result as an index into kPadScale: a
  // stored 7 reads as Large, a missing entry as Medium.
  return static_cast<PadSize>(std::clamp(store_.GetInt(kPadSizeKey, 1), 0, 2));
}
void ControlSettings::SetPadSize(PadSize size) { store_.SetInt(kPadSizeKey, static_cast<int>(size)); }

// Clamped on reading as well as on writing, so a stored 0 comes back as 0.1.
float ControlSettings::opacity() const { return std::clamp(store_.GetFloat(kOpacityKey, 1.0f), 0.1f, 1.0f); }
void ControlSettings::SetOpacity(float opacity) { store_.SetFloat(kOpacityKey, std::clamp(opacity, 0.1f, 1.0f)); }

bool ControlSettings::leftHanded() const { return store_.GetInt(kLeftHandedKey, 0) != 0; }
void ControlSettings::SetLeftHanded(bool left) { store_.SetInt(kLeftHandedKey, left ? 1 : 0); }

void ControlSettings::ApplyBindings(engine::GameObject& root, bool all) const {
  std::vector<engine::Button*> buttons;
  root.GetComponentsInChildren(buttons, true);
  for (engine::Button* b : buttons) {
    const ControlAction* action = Find(b->control);
    if (!action) continue;
    // With `all`, an action returned to its defaults has them written back; the HasKey test alone
    // would skip it and leave the former key on the button. Keys and pad buttons are tested
    // separately, so rebinding one leaves the other as authored.
    if (all || store_.HasKey(KeyName(action->control))) b->keys = Keys(*action);
    if (all || store_.HasKey(PadName(action->control))) b->padButtons = PadButtons(*action);
  }
}

bool ControlSettings::PadLayoutButton(const std::string& c) {
  return c == "left" || c == "right" || c == "jump" || c == "attack";
}

// Has to run before ApplyLayout, or the sizes recorded here would already be scaled and would be
// scaled again after a restore.
std::vector<ControlSettings::AuthoredRect> ControlSettings::CaptureLayout(engine::GameObject& pad) {
  std::vector<engine::Button*> buttons;
  pad.GetComponentsInChildren(buttons, true);
  std::vector<AuthoredRect> out;
  for (engine::Button* b : buttons) {
    engine::RectTransform* r = b->GetComponent<engine::RectTransform>();
    if (!r || !PadLayoutButton(b->control)) continue;
    out.push_back({r->handle<engine::RectTransform>(), r->anchorMin(), r->anchorMax(), r->pivot(), r->anchoredPosition(),
                   r->sizeDelta()});
  }
  return out;
}

void ControlSettings::RestoreLayout(const std::vector<AuthoredRect>& authored) {
  for (const AuthoredRect& a : authored) {
    engine::RectTransform* r = a.rect.get();
    // The rectangle may be gone since the capture; its entry is then skipped.
    if (!r) continue;
    r->SetAnchorMin(a.anchorMin);
    r->SetAnchorMax(a.anchorMax);
    r->SetPivot(a.pivot);
    r->SetAnchoredPosition(a.position);
    r->SetSizeDelta(a.size);
  }
}

void ControlSettings::ApplyLayout(engine::GameObject& pad) const {
  std::vector<engine::Button*> buttons;
  pad.GetComponentsInChildren(buttons, true);
  engine::RectTransform *left = nullptr, *right = nullptr;
  const float scale = kPadScale[static_cast<int>(padSize())];
  const bool mirror = leftHanded();
  const float alpha = opacity();
  for (engine::Button* b : buttons) {
    const std::string& c = b->control;
    if (!PadLayoutButton(c)) continue;
    engine::RectTransform* rect = b->GetComponent<engine::RectTransform>();
    if (!rect) continue;
    if (scale != 1.0f) {
      rect->SetSizeDelta(rect->sizeDelta() * scale);
      // The position is scaled with the size, so the gaps keep their proportions: at Large, a
      // width of 160 at x 100 becomes 200 at x 125.
      rect->SetAnchoredPosition(rect->anchoredPosition() * scale);
    }
    if (mirror) Mirror(*rect);
    // Remembered for the swap after the loop, which needs both rectangles already mirrored: left
    // at 100 and right at 300 become -100 and -300, and the swap then gives left -300 and right
    // -100.
    if (c == "left") left = rect;
    if (c == "right") right = rect;
    if (alpha < 1.0f) {
      // Covers the images found below the button, so that an icon fades together with its
      // background.
      std::vector<engine::Image*> images;
      b->gameObject().GetComponentsInChildren(images, true);
      for (engine::Image* image : images) image->SetDrawAlpha(alpha);
    }
  }
  // Mirrored, the move buttons would read right-left: they swap places to keep their order.
  if (mirror && left && right) SwapLayout(*left, *right);
}
