#pragma once
// A tiny UI scene for the input tests: one canvas of 1280x720 with buttons placed by their
// canvas rectangles, and a recorder that logs what each button hears ("Jump+" enter,
// "Jump-" exit, "Jump!" press).

#include <SDL2/SDL_events.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/world.h"
#include "platform/input/button.h"
#include "platform/input/input_system.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace engine::test {

class Recorder final : public Component {
  HT_COMPONENT(Recorder, Component)

 public:
  std::vector<std::string>* log = nullptr;
  void Enter() { Add("+"); }
  void Exit() { Add("-"); }
  void Click() { Add("!"); }
  void OnApplicationFocus(bool focus) override { Add(focus ? " focus" : " blur"); }

 private:
  void Add(const char* what) {
    if (log) log->push_back(gameObject().name() + what);
  }
};

class UiScene {
 public:
  UiScene();
  ~UiScene();

  GameObject& AddCanvas(const std::string& name, int sortingOrder);
  // A button whose art covers `rect` (canvas pixels, origin bottom-left).
  Button& AddButton(const std::string& name, Rect rect, GameObject* parent = nullptr, bool withImage = true);
  // A plain image (a panel) covering `rect`.
  GameObject& AddPanel(const std::string& name, Rect rect, GameObject* parent = nullptr);
  Button& button(const std::string& name);

  void Frame() { world.Tick(1.0f / 60.0f); }
  std::string TakeLog();
  // Names of the held buttons, in creation order, space separated.
  std::string Held() const;

  // SDL events at canvas points.
  void Finger(Uint32 type, SDL_FingerID finger, Vec2 canvasPoint, SDL_TouchID device = 1);
  void Mouse(Uint32 type, Vec2 canvasPoint, Uint32 which = 0);
  void Key(Uint32 type, SDL_Keycode key, Uint16 mod = 0, Uint8 repeat = 0);
  void Pad(Uint32 type, SDL_JoystickID which, SDL_GameControllerButton b);

  World world;
  InputSystem* input = nullptr;
  GameObject* canvas = nullptr;
  std::vector<std::string> log;

 private:
  static void PlaceRect(GameObject& o, Rect rect);
  std::vector<Button*> buttons_;
};

}  // namespace engine::test
