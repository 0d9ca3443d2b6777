#pragma once
// The settings screen, over the menu or the pause dialog: a key and a pad button for each
// in-level action (pressing a cap waits for the new one; Escape cancels), the touch pad's
// size, opacity and sides, and the defaults. Everything is written to the store at once.
// Closing it in a level puts the rebound keys and the pad's new layout on the level at once.

#include <string>

#include "platform/core/component.h"
#include "platform/core/object_template.h"
#include "services/button_block.h"

namespace engine {
class Text;
class Image;
}  // namespace engine
struct ControlAction;

class SettingsPanel final : public engine::Component {
  HT_COMPONENT(SettingsPanel, engine::Component)

 public:
  void RebindKey(std::string control);
  void RebindPad(std::string control);
  void CyclePadSize();
  void CycleOpacity();
  void ToggleLeftHanded();
  void RestoreDefaults();
  void Close();

  const std::string& message() const { return _message; }
  // "" when not waiting; else the control whose key ("key") or pad button ("pad") it waits for.
  const std::string& waitingFor() const { return _waiting; }

  void Start() override;
  // Modal while open: the buttons beneath take nothing.
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Rebind(const std::string& control, bool pad);
  void Refresh();
  void Say(std::string message);
  engine::Text* TextAt(const std::string& path);
  void SetCap(const std::string& control, bool pad, const std::string& caption, bool waiting);

  std::string _message;
  std::string _waiting;
  bool _waitingPad = false;
  ButtonBlock _block;
};

// The gear button that opens the settings screen over its own canvas.
class SettingsOpener final : public engine::Component {
  HT_COMPONENT(SettingsOpener, engine::Component)

 public:
  static constexpr const char* kButtonTemplate = "prefabs/settings_button.json";
  void Open();

 private:
  engine::ObjectTemplate _prefabSettings;
};
