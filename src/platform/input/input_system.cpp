/*
 * Turns SDL events and script actions into queue entries and plays them back in order in
 * BeginFrame, where they reach the pointer router, the focus navigator and the world. Presses and
 * moves carry a PointerId that tells mouse, fingers, keys, pads, sticks and script touches apart,
 * and a release must carry the id of its press. A key or pad press goes through ApplySourceDown,
 * which offers it first to a pending capture, then to focus navigation, then to the buttons that
 * listen to it. Opening controllers and the fullscreen callback do not wait for the queue: they
 * run as the event arrives.
 */
#include "platform/input/input_system.h"

#include <algorithm>
#include <optional>

#include <SDL2/SDL_keyboard.h>
#include <SDL2/SDL_mouse.h>
#include <SDL2/SDL_touch.h>

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/input/button.h"
#include "platform/render/render_system.h"
#include "platform/ui/canvas.h"

namespace engine {

namespace {

constexpr PointerId kMouse{PointerId::Kind::Mouse, 0, 0};

// The object's id serves as the pointer index, so script touches on different buttons are separate
// pointers, and a hold and a later release of one button agree on the id.
PointerId ScriptPointer(const Button& button) {
  return {PointerId::Kind::Script, 0, static_cast<int64_t>(button.gameObject().id())};
}

// The phone's back key acts as Escape.
int CanonicalKey(int keycode) { return keycode == SDLK_AC_BACK ? SDLK_ESCAPE : keycode; }

}  // namespace

InputSystem::InputSystem(World& world) : world_(world), router_(world), focus_(world) { queue_.reserve(64); }

InputSystem::~InputSystem() = default;

void InputSystem::BeginFrame(World&) {
  const bool dropped = router_.DropStale();
  const bool back = router_.Reattach();
  // Nothing queued, dropped or back: nothing changed that a second look would see.
  if (queue_.empty() && !dropped && !back) return;
  // Index loop: a callback may queue more (a script action), which then runs in this frame.
  for (size_t i = 0; i < queue_.size(); ++i) {
    // Copied, not referenced: a callback that queues more may make the vector reallocate while
    // this entry is still in use.
    const Queued q = queue_[i];
    Apply(q);
  }
  queue_.clear();
  // The callbacks just run may have changed which buttons can be held, so the router looks once
  // more.
  router_.DropStale();
}

void InputSystem::Apply(const Queued& q) {
  switch (q.kind) {
    case Queued::Kind::Down:
      TouchSeen();
      router_.Down(q.id, q.point);
      break;
    case Queued::Kind::Move:
      TouchSeen();
      router_.Move(q.id, q.point);
      break;
    case Queued::Kind::Up: router_.Up(q.id, q.point); break;
    case Queued::Kind::SourceDown: ApplySourceDown(q.id); break;
    case Queued::Kind::SourceUp: router_.Release(q.id); break;
    case Queued::Kind::CancelDevice: router_.CancelDevice(q.id.kind, q.id.device); break;
    case Queued::Kind::ButtonDown:
      TouchSeen();  // a script touch is a touch
      // The button may have gone between queueing and now; its handle then gives null and the
      // press is dropped.
      if (Button* b = q.button.get()) router_.DownOn(q.id, *b);
      break;
    case Queued::Kind::Focus:
      // Keys and fingers down when focus goes never see their up: let go of them now.
      if (!q.flag) router_.CancelAll();
      // Sent after the held pointers are let go, so components learn of the lost focus with
      // nothing still pressed.
      world_.SendApplicationFocus(q.flag);
      break;
    case Queued::Kind::Quit: world_.Quit(); break;
  }
}

// Called for presses and moves but not for releases, so lifting a finger or mouse button does not
// hide a ring that a key brought up meanwhile.
void InputSystem::TouchSeen() {
  focus_.SetRingWanted(false);
  keysInUse_ = false;
}

// The code is captured by value, so the returned test does not depend on the id living on. The
// device plays no part: a pad button matches whichever controller sent it.
std::function<bool(const Button&)> InputSystem::ListensTo(PointerId id) const {
  const int code = static_cast<int>(id.index);
  if (id.kind == PointerId::Kind::Key) return [code](const Button& b) { return b.ListensToKey(code); };
  return [code](const Button& b) { return b.ListensToPadButton(code); };
}

bool InputSystem::AnyListens(PointerId id) const {
  const auto listens = ListensTo(id);
  bool any = false;
  world_.ForEachObject([&](GameObject& o) {
    const Button* b = o.GetComponent<Button>();
    if (!any && b && b->receivesInput() && listens(*b)) any = true;
  });
  return any;
}

// A second call replaces a capture still pending, without calling the earlier one's cancelled.
void InputSystem::CaptureNext(std::function<void(const Captured&)> take, std::function<void()> cancelled) {
  capture_ = std::move(take);
  captureCancelled_ = std::move(cancelled);
}

// Drops the capture silently; cancelled is called only when Escape ends it in ApplySourceDown.
void InputSystem::CancelCapture() {
  capture_ = {};
  captureCancelled_ = {};
}

void InputSystem::ApplySourceDown(PointerId id) {
  const bool key = id.kind == PointerId::Kind::Key;
  const int code = static_cast<int>(id.index);
  // A key that is already down cannot be captured; it has to be released and pressed again.
  if (capture_ && !router_.IsDown(id)) {
    auto take = std::move(capture_);
    auto cancelled = std::move(captureCancelled_);
    // Emptied before either callback runs, so the callback sees capturing() as false and may start
    // another capture that nothing here wipes. The explicit clearing matters because a moved-from
    // std::function is left in an unspecified state.
    CancelCapture();
    // Held as a pointer on nothing, so its release presses nothing either.
    router_.SourceDown(id, [](const Button&) { return false; });
    if (key && code == SDLK_ESCAPE) {
      if (cancelled) cancelled();
    } else {
      take(Captured{!key, code});
    }
    // A captured press ends here, leaving keysInUse_ and the ring as they were.
    return;
  }
  if (router_.IsDown(id)) return;  // held already: a repeat never presses or moves again
  keysInUse_ = true;
  // Read before Refresh can pick a new focus. If the old focus had gone stale the ring counts as
  // not shown, so an arrow only reveals the new focus and does not step past it.
  const bool ringWasShown = focus_.ringShown();
  std::optional<FocusDirection> direction;
  if (key) {
    if (code == SDLK_UP) direction = FocusDirection::Up;
    else if (code == SDLK_DOWN) direction = FocusDirection::Down;
    else if (code == SDLK_LEFT) direction = FocusDirection::Left;
    else if (code == SDLK_RIGHT) direction = FocusDirection::Right;
  } else {
    if (code == SDL_CONTROLLER_BUTTON_DPAD_UP) direction = FocusDirection::Up;
    else if (code == SDL_CONTROLLER_BUTTON_DPAD_DOWN) direction = FocusDirection::Down;
    else if (code == SDL_CONTROLLER_BUTTON_DPAD_LEFT) direction = FocusDirection::Left;
    else if (code == SDL_CONTROLLER_BUTTON_DPAD_RIGHT) direction = FocusDirection::Right;
  }
  // Return and the pad's A press the focus wherever nothing else listens to them; Space, the
  // jump key too, only once the ring is up.
  const bool confirm = key ? code == SDLK_RETURN || code == SDLK_KP_ENTER : code == SDL_CONTROLLER_BUTTON_A;
  const bool space = key && code == SDLK_SPACE;
  const bool back = !key && code == SDL_CONTROLLER_BUTTON_B;
  // Refresh comes last in the test, so other keys never cost a walk over the world. When it
  // returns false, as while a button uses the arrows itself, the press falls through to the
  // buttons that listen to it.
  if ((direction || confirm || space || back) && focus_.Refresh()) {
    if (direction) {
      // The first arrow after a touch only brings the ring back where the focus is.
      if (ringWasShown) focus_.Move(*direction);
      focus_.SetRingWanted(true);
      // Held on no button, so that IsDown turns away repeats: one press gives one step.
      router_.SourceDown(id, [](const Button&) { return false; });
      return;
    }
    // With the ring hidden and a button listening to Return, Return skips this branch and reaches
    // that button through ListensTo below. With the ring up, the focused button wins over such a
    // listener.
    if ((confirm && (ringWasShown || !AnyListens(id))) || (space && ringWasShown)) {
      focus_.SetRingWanted(true);
      // Not null here, since Refresh has just returned true and nothing has changed the focus
      // since.
      const Button* target = focus_.focused();
      router_.SourceDown(id, [target](const Button& b) { return &b == target; });
      return;
    }
    if (back && !AnyListens(id)) {
      // No Escape key is made up: the press keeps the pad button's own id, so letting go of B
      // releases it.
      router_.SourceDown(id, [](const Button& b) { return b.ListensToKey(SDLK_ESCAPE); });
      return;
    }
  }
  router_.SourceDown(id, ListensTo(id));
}

// ---- windowed ---------------------------------------------------------------------------

void InputSystem::HandleSdlEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION: HandleMouse(event); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: HandleFinger(event); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: HandleKey(event.key); break;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: HandleController(event); break;
    case SDL_CONTROLLERAXISMOTION: HandleStick(event.caxis); break;
    case SDL_WINDOWEVENT: HandleWindow(event.window); break;
    case SDL_QUIT:
    // Queued like the rest, so input that came before the quit is still applied first.
    case SDL_APP_TERMINATING: queue_.push_back({Queued::Kind::Quit, {}, {}, {}}); break;
    default: break;
  }
}

void InputSystem::HandleMouse(const SDL_Event& event) {
  if (event.type == SDL_MOUSEMOTION) {
    // Touches also arrive as fingers; their mouse copies would count twice.
    if (event.motion.which == SDL_TOUCH_MOUSEID) return;
    QueueMove(kMouse, WindowToCanvas(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
    return;
  }
  if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
  const Vec2 p = WindowToCanvas(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
  // Only the left button gets this far, so the single mouse id never stands for two buttons at
  // once.
  const auto kind = event.type == SDL_MOUSEBUTTONDOWN ? Queued::Kind::Down : Queued::Kind::Up;
  queue_.push_back({kind, kMouse, p, {}});
}

void InputSystem::HandleFinger(const SDL_Event& event) {
  const SDL_TouchFingerEvent& f = event.tfinger;
  if (f.touchId == SDL_MOUSE_TOUCHID) return;  // the mouse's own touch copies
  const PointerId id{PointerId::Kind::Finger, static_cast<int64_t>(f.touchId), static_cast<int64_t>(f.fingerId)};
  const Vec2 p = NormalizedToCanvas(f.x, f.y);
  if (event.type == SDL_FINGERMOTION) {
    QueueMove(id, p);
    return;
  }
  queue_.push_back({event.type == SDL_FINGERDOWN ? Queued::Kind::Down : Queued::Kind::Up, id, p, {}});
}

// A frame sees where a finger went, not every step on the way: consecutive moves of one
// pointer fold into the last (fast slides may skip a button they crossed between frames).
void InputSystem::QueueMove(PointerId id, Vec2 canvasPoint) {
  // Looks back for this pointer's latest entry and folds into it only if it is a move. After Down
  // A, Move A, Move B, a new move of A rewrites the second entry; after Up A it is appended, so a
  // move never jumps ahead of a press or release.
  for (size_t i = queue_.size(); i-- > 0;) {
    if (!(queue_[i].id == id)) continue;
    if (queue_[i].kind == Queued::Kind::Move) {
      queue_[i].point = canvasPoint;
      return;
    }
    break;
  }
  queue_.push_back({Queued::Kind::Move, id, canvasPoint, {}});
}

void InputSystem::HandleKey(const SDL_KeyboardEvent& key) {
  if (key.repeat) return;
  const SDL_Keycode sym = key.keysym.sym;
  const bool enter = sym == SDLK_RETURN || sym == SDLK_KP_ENTER;
  if (sym == SDLK_F11 || (enter && (key.keysym.mod & KMOD_ALT))) {
    // The callback runs at once, on the press alone, and may be unset. The shortcut itself is
    // never queued.
    if (key.state == SDL_PRESSED && onToggleFullscreen) onToggleFullscreen();
    return;
  }
  QueueKey(CanonicalKey(sym), key.state == SDL_PRESSED);
}

void InputSystem::QueueKey(int keycode, bool down) {
  // All keys use device 0, so a real key and a script key with the same code are one pointer, and
  // either can release what the other pressed.
  const PointerId id{PointerId::Kind::Key, 0, keycode};
  queue_.push_back({down ? Queued::Kind::SourceDown : Queued::Kind::SourceUp, id, {}, {}});
}

void InputSystem::HandleController(const SDL_Event& event) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED: {
      // For an added device, which is a device index; for a removed one it is the instance id. The
      // list is keyed by instance id, so that is looked up from the opened controller.
      SDL_GameController* c = SDL_GameControllerOpen(event.cdevice.which);
      if (!c) {
        Log::Warning(std::string("cannot open game controller: ") + SDL_GetError());
        return;
      }
      const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
      for (const auto& [open, ptr] : controllers_) {
        if (open == id) {
          SDL_GameControllerClose(c);  // opened twice: drop the extra reference
          return;
        }
      }
      controllers_.emplace_back(id, ControllerPtr(c));
      return;
    }
    case SDL_CONTROLLERDEVICEREMOVED: {
      const SDL_JoystickID id = event.cdevice.which;
      // The pad and its stick are separate devices to the router, so both need a cancel. The index
      // 0 is only a filler, as Apply passes on just the kind and the device.
      queue_.push_back({Queued::Kind::CancelDevice, {PointerId::Kind::PadButton, id, 0}, {}, {}});
      queue_.push_back({Queued::Kind::CancelDevice, {PointerId::Kind::PadButton, StickDevice(id), 0}, {}, {}});
      std::erase_if(controllers_, [id](const auto& entry) { return entry.first == id; });
      // Forgets the last direction too, so an entry made later for this id starts at rest.
      std::erase_if(sticks_, [id](const Stick& s) { return s.id == id; });
      return;
    }
    default: {
      const SDL_ControllerButtonEvent& b = event.cbutton;
      const PointerId id{PointerId::Kind::PadButton, b.which, b.button};
      const bool down = event.type == SDL_CONTROLLERBUTTONDOWN;
      queue_.push_back({down ? Queued::Kind::SourceDown : Queued::Kind::SourceUp, id, {}, {}});
    }
  }
}

// The left stick holds the d-pad's directions, as a second source beside the d-pad itself;
// the gap between pressing and letting go keeps a resting stick from chattering.
void InputSystem::HandleStick(const SDL_ControllerAxisEvent& axis) {
  if (axis.axis != SDL_CONTROLLER_AXIS_LEFTX && axis.axis != SDL_CONTROLLER_AXIS_LEFTY) return;
  constexpr int kPress = 16000, kRelease = 8000;
  auto it = std::find_if(sticks_.begin(), sticks_.end(), [&](const Stick& s) { return s.id == axis.which; });
  // Done before current is bound below, since the insert may move the elements and leave an
  // earlier reference dangling.
  if (it == sticks_.end()) it = sticks_.insert(sticks_.end(), Stick{axis.which});
  const bool horizontal = axis.axis == SDL_CONTROLLER_AXIS_LEFTX;
  int& current = horizontal ? it->x : it->y;
  int next = current;
  // From rest, 17000 presses right, 12000 keeps it held and 7000 lets go. A jump from 17000 to
  // -17000 goes straight from 1 to -1. Each axis keeps its own state, so a diagonal can hold two
  // directions.
  if (axis.value < -kPress) next = -1;
  else if (axis.value > kPress) next = 1;
  else if (axis.value > -kRelease && axis.value < kRelease) next = 0;
  if (next == current) return;
  const int64_t device = StickDevice(axis.which);
  auto button = [horizontal](int dir) {
    if (horizontal) return dir < 0 ? SDL_CONTROLLER_BUTTON_DPAD_LEFT : SDL_CONTROLLER_BUTTON_DPAD_RIGHT;
    return dir < 0 ? SDL_CONTROLLER_BUTTON_DPAD_UP : SDL_CONTROLLER_BUTTON_DPAD_DOWN;
  };
  // The old direction is released before the opposite one is pressed, so the two are never down
  // together on one axis.
  if (current != 0) {
    queue_.push_back({Queued::Kind::SourceUp, {PointerId::Kind::PadButton, device, button(current)}, {}, {}});
  }
  if (next != 0) {
    queue_.push_back({Queued::Kind::SourceDown, {PointerId::Kind::PadButton, device, button(next)}, {}, {}});
  }
  // Stored last, because the release above needs the old direction to name its button.
  current = next;
}

// Bit 32 marks a stick and the low 32 bits hold the joystick id: id 3 gives 4294967299, which no
// pad's own non-negative 32-bit id can equal. The unsigned cast keeps a negative id from spreading
// its sign over the upper bits.
int64_t InputSystem::StickDevice(SDL_JoystickID id) { return (int64_t{1} << 32) | static_cast<uint32_t>(id); }

void InputSystem::HandleWindow(const SDL_WindowEvent& window) {
  if (window.event == SDL_WINDOWEVENT_FOCUS_GAINED || window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
    Queued q{Queued::Kind::Focus, {}, {}, {}};
    q.flag = window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
    queue_.push_back(q);
  } else if (window.event == SDL_WINDOWEVENT_HIDDEN || window.event == SDL_WINDOWEVENT_MINIMIZED) {
    // A page switched away from (a phone's other app, another tab) may be hidden without
    // losing focus first: it pauses and saves as a window losing focus does.
    Queued q{Queued::Kind::Focus, {}, {}, {}};
    // A window that loses focus and is then minimized queues this twice. Only a focus gained event
    // sends true again.
    q.flag = false;
    queue_.push_back(q);
  }
}

// Without a render system (tests) window pixels are canvas pixels, y pointing down.
Vec2 InputSystem::WindowToCanvas(float x, float y) const {
  if (RenderSystem* render = world_.GetSystem<RenderSystem>()) return render->WindowToCanvas({x, y});
  const Vec2 size = Canvas::CanvasSize(world_);
  // On a canvas 720 high, a window y of 100 becomes 620.
  return {x, size.y - y};
}

Vec2 InputSystem::NormalizedToCanvas(float x, float y) const {
  if (RenderSystem* render = world_.GetSystem<RenderSystem>()) return render->NormalizedToCanvas({x, y});
  const Vec2 size = Canvas::CanvasSize(world_);
  // Touch positions run from 0 to 1 with y pointing down: (0.25, 0.25) on a 1280 by 720 canvas
  // becomes (320, 540).
  return {x * size.x, (1 - y) * size.y};
}

// ---- headless ---------------------------------------------------------------------------

Button* InputSystem::FindControl(const std::string& target) const {
  if (!target.empty() && target[0] == '/') {
    GameObject* o = world_.FindObject(target);
    if (!o || !o->activeInHierarchy()) return nullptr;
    Button* b = o->GetComponent<Button>();
    // Being active and enabled is enough, so a button that currently takes no input is still
    // found.
    return b && b->enabled() ? b : nullptr;
  }
  Button* found = nullptr;
  world_.ForEachObject([&](GameObject& o) {
    if (found || !o.activeInHierarchy()) return;
    Button* b = o.GetComponent<Button>();
    if (b && b->enabled() && b->control == target) found = b;
  });
  return found;
}

// Adds the warning for script actions; FindControl itself stays silent, so it can be used merely
// to ask.
Button* InputSystem::ScriptTarget(const std::string& target) const {
  Button* b = FindControl(target);
  // The line is only built when someone reads it.
  if (!b && Log::MinLevel() <= LogLevel::Warning) Log::Warning("no active control \"" + target + "\"");
  return b;
}

// True means that the target was found and the press queued, not that the button accepted it.
bool InputSystem::ScriptHold(const std::string& target) {
  Button* b = ScriptTarget(target);
  if (!b) return false;
  queue_.push_back({Queued::Kind::ButtonDown, ScriptPointer(*b), {}, b->handle<Button>()});
  return true;
}

bool InputSystem::ScriptRelease(const std::string& target) {
  // A script finger still lets go of a button hidden meanwhile (a dialog over the touch pad).
  PointerId held;
  // Sees only presses already applied. In a tap the hold is still waiting in the queue, so unless
  // the button was held before, the release takes the path below, where ScriptPointer rebuilds the
  // id that the hold used.
  const bool holding = router_.FindHolding(PointerId::Kind::Script, [&](const Button& b) {
    return target.empty() || target[0] != '/' ? b.control == target : b.gameObject().path() == target;
  }, held);
  if (holding) {
    queue_.push_back({Queued::Kind::SourceUp, held, {}, {}});
    return true;
  }
  Button* b = ScriptTarget(target);
  if (!b) return false;
  queue_.push_back({Queued::Kind::SourceUp, ScriptPointer(*b), {}, {}});
  return true;
}

// Both entries land in the queue in order, so one BeginFrame applies the press and then the
// release.
bool InputSystem::ScriptTap(const std::string& target) {
  if (!ScriptHold(target)) return false;
  return ScriptRelease(target);
}

// The name is one that SDL knows, such as Return or Space. The key goes straight to the queue,
// past the shortcut check in HandleKey, so F11 here is an ordinary key and does not toggle
// fullscreen.
void InputSystem::ScriptKeyDown(const std::string& keyName) {
  const SDL_Keycode key = SDL_GetKeyFromName(keyName.c_str());
  if (key == SDLK_UNKNOWN) {
    Log::Warning("unknown key \"" + keyName + "\"");
    return;
  }
  QueueKey(CanonicalKey(key), true);
}

void InputSystem::ScriptKeyUp(const std::string& keyName) {
  const SDL_Keycode key = SDL_GetKeyFromName(keyName.c_str());
  if (key == SDLK_UNKNOWN) {
    Log::Warning("unknown key \"" + keyName + "\"");
    return;
  }
  // Mapped as in ScriptKeyDown; otherwise the release would carry another id and leave the key
  // held.
  QueueKey(CanonicalKey(key), false);
}

}  // namespace engine
