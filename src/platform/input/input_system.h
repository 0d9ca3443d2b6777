#pragma once
// Gathers input and routes it to on-screen buttons. Windowed runs hand it every SDL event
// (HandleSdlEvent); headless runs drive it with script actions. Either way the input is only
// queued when it comes and is applied at the start of the next frame (step 1 of the frame),
// so that a run is the same frame by frame whatever the timing of the events.
//
// Fingers of every touch device, the mouse, keys and game-controller buttons are pointers of
// their own (see PointerRouter); several buttons can be held at once. F11 and Alt+Enter ask
// for fullscreen, window focus reaches the components, the window's close asks the world to
// quit. Keys repeated by the system never press again.

#include <SDL2/SDL_events.h>
#include <SDL2/SDL_gamecontroller.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/system.h"
#include "platform/input/pointer_router.h"

namespace engine {

class Button;
class World;

class InputSystem final : public System {
 public:
  explicit InputSystem(World& world);
  ~InputSystem() override;
  InputSystem(const InputSystem&) = delete;
  InputSystem& operator=(const InputSystem&) = delete;

  void BeginFrame(World& world) override;

  // Windowed runs: every event of the app's event pump.
  void HandleSdlEvent(const SDL_Event& event);
  std::function<void()> onToggleFullscreen;

  // Headless runs. A target is a control name (the first active button, in hierarchy order,
  // whose `control` has that name) or an object path starting with '/'. An absent or
  // inactive target: false and a warning. A script touch lands on the button itself, as a
  // finger on its art would; a button that takes no input (not interactable, or its Image not
  // a raycast target) ignores it.
  bool ScriptHold(const std::string& target);
  bool ScriptRelease(const std::string& target);
  // Hold and release in the same frame.
  bool ScriptTap(const std::string& target);
  void ScriptKeyDown(const std::string& keyName);
  void ScriptKeyUp(const std::string& keyName);

  // The button a script target names, or null when absent or inactive.
  Button* FindControl(const std::string& target) const;
  const PointerRouter& router() const { return router_; }

 private:
  struct Queued {
    enum class Kind : uint8_t { Down, Move, Up, SourceDown, SourceUp, CancelDevice, ButtonDown, Focus, Quit };
    Kind kind;
    PointerId id;
    Vec2 point;
    Handle<Button> button;
    bool flag = false;
  };
  struct ControllerCloser {
    void operator()(SDL_GameController* c) const { SDL_GameControllerClose(c); }
  };
  using ControllerPtr = std::unique_ptr<SDL_GameController, ControllerCloser>;

  void Apply(const Queued& q);
  void QueueKey(int keycode, bool down);
  void QueueMove(PointerId id, Vec2 canvasPoint);
  void HandleMouse(const SDL_Event& event);
  void HandleFinger(const SDL_Event& event);
  void HandleKey(const SDL_KeyboardEvent& key);
  void HandleController(const SDL_Event& event);
  void HandleStick(const SDL_ControllerAxisEvent& axis);
  static int64_t StickDevice(SDL_JoystickID id);
  void HandleWindow(const SDL_WindowEvent& window);
  Vec2 WindowToCanvas(float x, float y) const;
  Vec2 NormalizedToCanvas(float x, float y) const;
  Button* ScriptTarget(const std::string& target) const;

  World& world_;
  PointerRouter router_;
  std::vector<Queued> queue_;
  std::vector<std::pair<SDL_JoystickID, ControllerPtr>> controllers_;
  std::vector<std::pair<SDL_JoystickID, int>> stickDirections_;  // -1 left, 0 rest, 1 right
};

}  // namespace engine
