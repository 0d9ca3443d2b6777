/*
 * Builds a small world with an input system and one canvas, and turns points on that canvas into
 * the SDL events a real device would send. Buttons added here call back into a Recorder on their
 * own object, which appends to the scene's shared log. Tests send events, run a frame to have them
 * applied, then read the log or the held buttons. Reading the log also empties it, so each read
 * covers only what came after the last.
 */
#include "ui_fixture.h"

#include "platform/core/codec.h"
#include "platform/core/log.h"

namespace engine::test {

HT_DEFINE_COMPONENT(Recorder)

void Recorder::Describe(TypeBuilder<Recorder>& t) {
  // These strings must match the method names that AddButton puts into its event calls, since the
  // calls are bound by name.
  t.Method("Enter", &Recorder::Enter).Method("Exit", &Recorder::Exit).Method("Click", &Recorder::Click);
}

UiScene::UiScene() : world(Project(), Assets(HEROTRIO_TEST_DATA)) {
  // Silences the log for the life of the scene; the destructor turns it on again.
  Log::SetStderr(false);
  world.CreateScene("Test");
  input = world.AddSystem(std::make_unique<InputSystem>(world));
  canvas = &AddCanvas("Canvas", 0);
}

UiScene::~UiScene() { Log::SetStderr(true); }

GameObject& UiScene::AddCanvas(const std::string& name, int sortingOrder) {
  GameObject& o = world.CreateObject(name);
  o.AddComponent<Canvas>()->SetSortingOrder(sortingOrder);
  auto* rect = o.AddComponent<RectTransform>();
  // Anchors at opposite corners with no extra size stretch the rectangle over its whole parent
  // area.
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetSizeDelta({0, 0});
  return o;
}

void UiScene::PlaceRect(GameObject& o, Rect r) {
  auto* rect = o.AddComponent<RectTransform>();
  // With anchors and pivot all at the bottom-left, the anchored position is the rectangle's own
  // lower-left corner. {150, 0, 100, 100} thus covers x 150 to 250 and y 0 to 100.
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({0, 0});
  rect->SetPivot({0, 0});
  rect->SetAnchoredPosition({r.x, r.y});
  rect->SetSizeDelta({r.w, r.h});
}

Button& UiScene::AddButton(const std::string& name, Rect r, GameObject* parent, bool withImage) {
  GameObject& o = world.CreateObject(name, parent ? parent : canvas);
  PlaceRect(o, r);
  if (withImage) o.AddComponent<Image>();
  o.AddComponent<Recorder>()->log = &log;
  Button& b = *o.AddComponent<Button>();
  b.control = name;
  // Binds the three events as level data would, by target handle and method name, so the tests go
  // through the same kind of call.
  for (auto [event, method] : {std::pair{&b.onPointerEnter, "Enter"}, {&b.onPointerExit, "Exit"}, {&b.onClick, "Click"}}) {
    EventCall call;
    call.target = o.handle();
    call.method = method;
    event->calls().push_back(call);
  }
  buttons_.push_back(&b);
  return b;
}

GameObject& UiScene::AddPanel(const std::string& name, Rect r, GameObject* parent) {
  GameObject& o = world.CreateObject(name, parent ? parent : canvas);
  PlaceRect(o, r);
  o.AddComponent<Image>();
  return o;
}

Button& UiScene::button(const std::string& name) {
  for (Button* b : buttons_) {
    if (b->gameObject().name() == name) return *b;
  }
  // Throws rather than returning null, so a mistyped name fails the test at once.
  throw std::runtime_error("no button " + name);
}

std::string UiScene::TakeLog() {
  std::string s;
  for (const std::string& e : log) s += (s.empty() ? "" : " ") + e;
  log.clear();
  return s;
}

std::string UiScene::Held() const {
  std::string s;
  for (const Button* b : buttons_) {
    if (b->isHeld()) s += (s.empty() ? "" : " ") + b->gameObject().name();
  }
  return s;
}

void UiScene::Finger(Uint32 type, SDL_FingerID finger, Vec2 p, SDL_TouchID device) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = device;
  e.tfinger.fingerId = finger;
  e.tfinger.x = p.x / 1280.0f;
  // SDL gives touches as fractions of the window with y running down. Canvas point (50, 50)
  // becomes about (0.039, 0.931).
  e.tfinger.y = 1.0f - p.y / 720.0f;
  input->HandleSdlEvent(e);
}

void UiScene::Mouse(Uint32 type, Vec2 p, Uint32 which) {
  SDL_Event e{};
  e.type = type;
  const int x = static_cast<int>(p.x);
  // Mouse events are in whole pixels, also from the top: canvas y 50 becomes 670.
  const int y = static_cast<int>(720.0f - p.y);
  // Motion and button events use different members of the SDL_Event union, so the fields must be
  // set in the one that fits the type.
  if (type == SDL_MOUSEMOTION) {
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
  }
  input->HandleSdlEvent(e);
}

void UiScene::Key(Uint32 type, SDL_Keycode key, Uint16 mod, Uint8 repeat) {
  SDL_Event e{};
  e.type = type;
  e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.key.repeat = repeat;
  e.key.keysym.sym = key;
  e.key.keysym.mod = mod;
  input->HandleSdlEvent(e);
}

void UiScene::Pad(Uint32 type, SDL_JoystickID which, SDL_GameControllerButton b) {
  SDL_Event e{};
  e.type = type;
  e.cbutton.which = which;
  e.cbutton.button = static_cast<Uint8>(b);
  input->HandleSdlEvent(e);
}

}  // namespace engine::test
