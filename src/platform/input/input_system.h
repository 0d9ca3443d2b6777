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
//
// Where no button on screen uses the arrows (every screen but play), the arrow keys, the
// d-pad and the left stick move a focus between the buttons (FocusNavigator); Return and the
// pad's A press the focused button when the ring shows or no button listens to them, Space
// when the ring shows, and the pad's B acts as Escape where no button listens to it.

#include <SDL2/SDL_events.h>
#include <SDL2/SDL_gamecontroller.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/system.h"
#include "platform/input/focus_navigator.h"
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

  FocusNavigator& focus() { return focus_; }
  const FocusNavigator& focus() const { return focus_; }
  // The last input was a key or a pad button rather than a touch or the mouse.
  bool keysInUse() const { return keysInUse_; }
  // The next key or pad button pressed goes to `take` instead of the buttons (rebinding).
  // Escape cancels: `take` hears nothing and `cancelled` is called.
  struct Captured {
    bool pad = false;
    int code = 0;  // SDL keycode or game-controller button
  };
  void CaptureNext(std::function<void(const Captured&)> take, std::function<void()> cancelled = {});
  void CancelCapture();
  bool capturing() const { return static_cast<bool>(capture_); }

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
  void ApplySourceDown(PointerId id);
  void TouchSeen();
  bool AnyListens(PointerId id) const;
  std::function<bool(const Button&)> ListensTo(PointerId id) const;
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
  FocusNavigator focus_;
  std::function<void(const Captured&)> capture_;
  std::function<void()> captureCancelled_;
  bool keysInUse_ = false;
  std::vector<Queued> queue_;
  std::vector<std::pair<SDL_JoystickID, ControllerPtr>> controllers_;
  struct Stick {
    SDL_JoystickID id;
    int x = 0, y = 0;  // -1 left / up, 0 rest, 1 right / down
  };
  std::vector<Stick> sticks_;
};

}  // namespace engine
