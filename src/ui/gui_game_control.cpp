/*
 * Turns touches on the pad's buttons into calls to subscribers. Button entry points set hold flags
 * or fire press lists, and Update turns the flags into a signed, ramping move value. Awake lays
 * the pad out, registers it and empties its lists, so subscribers have to come after it;
 * subscriptions and the lock-all calls then go to the registered pad, even when made on another
 * one. While enabled, the pad also listens for hero life and bullet counts to update its buttons.
 * Fade and player opacity are multiplied into one draw alpha for the pictures gathered in Awake.
 */
#include "ui/gui_game_control.h"

#include <algorithm>

#include "core/game_contain.h"
#include "core/game_manager.h"
#include "heroes/player_manager.h"
#include "platform/core/codec.h"
#include "platform/core/game_object.h"
#include "platform/core/singleton_codec.h"
#include "platform/core/world.h"
#include "platform/input/button.h"
#include "platform/input/input_system.h"
#include "platform/store/store_service.h"
#include "ui/control_settings.h"
#include "platform/ui/image.h"

HT_DEFINE_COMPONENT(GUIGameControl)

engine::Singleton<GUIGameControl, engine::SingletonKind::kLevelFirst> GUIGameControl::instance_;

void GUIGameControl::UIControl::DescribeRecord(engine::RecordBuilder<UIControl>& b) {
  b.Field("key", &UIControl::key).Field("_isLock", &UIControl::_isLock).Field("value", &UIControl::value);
}

// The fade, the opacity, the picture list and the captured layout are not described here, because
// they are run-time state rather than level data.
void GUIGameControl::Describe(engine::TypeBuilder<GUIGameControl>& t) {
  t.Static("Instance", &GUIGameControl::instance_)
      .Field("listUIControl", &GUIGameControl::listUIControl)
      .Field("_objLockHeroRed", &GUIGameControl::_objLockHeroRed)
      .Field("_objLockHeroBlue", &GUIGameControl::_objLockHeroBlue)
      .Field("_objLockHeroGreen", &GUIGameControl::_objLockHeroGreen)
      .Field("_imageHeroRed", &GUIGameControl::_imageHeroRed)
      .Field("_imageHeroBlue", &GUIGameControl::_imageHeroBlue)
      .Field("_imageHeroGreen", &GUIGameControl::_imageHeroGreen)
      .Field("_objAttack", &GUIGameControl::_objAttack)
      .Field("_UIControlRightStay", &GUIGameControl::_UIControlRightStay)
      .Field("_UIControlLeftStay", &GUIGameControl::_UIControlLeftStay)
      .Field("_UIControlJump", &GUIGameControl::_UIControlJump)
      .Field("_UIControlAttack", &GUIGameControl::_UIControlAttack)
      .Field("_UIControlHeroRed", &GUIGameControl::_UIControlHeroRed)
      .Field("_UIControlHeroBlue", &GUIGameControl::_UIControlHeroBlue)
      .Field("_UIControlHeroGreen", &GUIGameControl::_UIControlHeroGreen)
      .Field("_rateEventUIMoveCurrent", &GUIGameControl::_rateEventUIMoveCurrent)
      .Field("_directionMove", &GUIGameControl::_directionMove)
      .Field("_isBTRight", &GUIGameControl::_isBTRight)
      .Field("_isBTLeft", &GUIGameControl::_isBTLeft)
      .Method("EventEnter_BT_Right", &GUIGameControl::EventEnter_BT_Right)
      .Method("EventExit_BT_Right", &GUIGameControl::EventExit_BT_Right)
      .Method("EventEnter_BT_Left", &GUIGameControl::EventEnter_BT_Left)
      .Method("EventExit_BT_Left", &GUIGameControl::EventExit_BT_Left)
      .Method("Event_BT_Jump", &GUIGameControl::Event_BT_Jump)
      .Method("Event_BT_Attack", &GUIGameControl::Event_BT_Attack)
      .Method("Event_BT_HeroRed", &GUIGameControl::Event_BT_HeroRed)
      .Method("Event_BT_HeroBlue", &GUIGameControl::Event_BT_HeroBlue)
      .Method("Event_BT_HeroGreen", &GUIGameControl::Event_BT_HeroGreen)
      .Method("EventLifeHeroRed", &GUIGameControl::EventLifeHeroRed)
      .Method("EventLifeHeroBlue", &GUIGameControl::EventLifeHeroBlue)
      .Method("EventLifeHeroGreen", &GUIGameControl::EventLifeHeroGreen)
      .Method("EffectUIButtonAttack", &GUIGameControl::EffectUIButtonAttack)
      .Method("AllLockUIControl", &GUIGameControl::AllLockUIControl)
      .Method("AllUnLockUIControl", &GUIGameControl::AllUnLockUIControl)
      .Method("LockUIControl", &GUIGameControl::LockUIControl)
      .Method("UnlockUIControl", &GUIGameControl::UnlockUIControl)
      .Method("CheckListUIControl", &GUIGameControl::CheckListUIControl);
}

GUIGameControl* GUIGameControl::Instance() { return instance_.live(); }

// With no live registered pad the call falls back to this one, so its own lists and locks are
// used. Subscriptions made that way are lost if this pad registers later, since Awake clears the
// lists.
GUIGameControl& GUIGameControl::Registered() {
  GUIGameControl* pad = Instance();
  return pad ? *pad : *this;
}

void GUIGameControl::Awake() {
  // Every pad shows as the player set it, registered or not.
  std::vector<engine::Image*> images;
  gameObject().GetComponentsInChildren(images, true);
  // Cleared first so that a repeated run does not list a picture twice.
  _fadeImages.clear();
  for (engine::Image* image : images) _fadeImages.push_back(image->handle<engine::Image>());
  // Has to follow the gathering above, because it also sets the alpha on those pictures.
  ApplyPlayerLayout();
  // A pad that does not get the place stops here: it has its layout, but its lists are not cleared
  // and its lock marks are not pushed to the buttons.
  if (!instance_.Register(*this)) return;
  for (engine::Event<float>* list : {&_UIControlRightStay, &_UIControlLeftStay}) list->Clear();
  for (engine::Event<>* list : {&_UIControlJump, &_UIControlAttack, &_UIControlHeroRed, &_UIControlHeroBlue,
                                &_UIControlHeroGreen}) {
    list->Clear();
  }
  // The buttons start as the level data marks them.
  for (const UIControl& control : listUIControl) ApplyLock(control);
}

void GUIGameControl::ApplyPlayerLayout() {
  // Captured once, before any player setting has touched the pad. A later capture would take the
  // adjusted layout for the authored one.
  if (_authoredLayout.empty()) _authoredLayout = ControlSettings::CaptureLayout(gameObject());
  // Going back to the authored layout first means that each call starts from the same base, so
  // repeated changes of the settings do not build on each other.
  ControlSettings::RestoreLayout(_authoredLayout);
  const ControlSettings settings(engine::StoreOf(world()));
  settings.ApplyLayout(gameObject());
  _opacity = settings.opacity();
  // The player's opacity and the current fade multiply: opacity 0.5 at fade 0.4 draws at 0.2.
  // Changing the settings in the middle of a fade therefore does not make the pad jump back to
  // full.
  for (const auto& h : _fadeImages) {
    if (engine::Image* image = h.get()) image->SetDrawAlpha(_opacity * _fade);
  }
}

void GUIGameControl::StepFade() {
  const engine::InputSystem* input = world().GetSystem<engine::InputSystem>();
  // Without an input system the pad counts as touch driven and stays visible.
  const float target = input && input->keysInUse() ? 0.0f : 1.0f;
  if (_fade == target) return;
  // Unscaled time keeps the fade moving when game time is slowed or stopped. A frame of 0.02 s
  // gives a step of 0.05, so a full fade takes about 20 such frames.
  const float step = world().time().unscaledDeltaTime / kFadeSeconds;
  // The min and max stop the fade exactly on its target, which the equality test above needs in
  // order to end the work.
  _fade = target > _fade ? std::min(target, _fade + step) : std::max(target, _fade - step);
  for (const auto& h : _fadeImages) {
    if (engine::Image* image = h.get()) image->SetDrawAlpha(_opacity * _fade);
  }
}

void GUIGameControl::OnDestroy() {
  instance_.Release(*this);
}

// The callbacks capture this pad, and passing the pad as owner is what lets OnDisable take them
// off again. If the roster or the wallet is not there yet, its part is skipped and is not tried
// again until the next enable.
void GUIGameControl::OnEnable() {
  if (PlayerManager* roster = PlayerManager::Instance) {
    roster->AddEventLife(Enum::PlayerStype::Red, *this, [this](bool life) { EventLifeHeroRed(life); });
    roster->AddEventLife(Enum::PlayerStype::Blue, *this, [this](bool life) { EventLifeHeroBlue(life); });
    roster->AddEventLife(Enum::PlayerStype::Green, *this, [this](bool life) { EventLifeHeroGreen(life); });
  }
  if (GameContain* wallet = GameContain::Instance) {
    wallet->AddEventBullet(*this, [this](int32_t bullet) { EffectUIButtonAttack(bullet); });
  }
}

void GUIGameControl::OnDisable() {
  if (PlayerManager* roster = PlayerManager::Instance) {
    roster->RemoveEventLife(Enum::PlayerStype::Red, *this);
    roster->RemoveEventLife(Enum::PlayerStype::Blue, *this);
    roster->RemoveEventLife(Enum::PlayerStype::Green, *this);
  }
  if (GameContain* wallet = GameContain::Instance) wallet->RemoveEventBullet(*this);
}

// A finger that stayed on a move button while the pad was hidden still holds it; one lifted
// meanwhile left no exit behind (a hidden button hears none), so the buttons say which.
void GUIGameControl::ShowGUI() {
  GUIGameLevelBase::ShowGUI();
  _isBTRight = ButtonHeld(Enum::UIControl::Right);
  _isBTLeft = ButtonHeld(Enum::UIControl::Left);
  // A hold carried over from before the pad was hidden starts again from zero instead of resuming
  // at its old strength.
  RestartRamp();
}

// Entries that share a key are tried in turn until one is held. An entry whose object is gone, or
// that has no Button, counts as not held.
bool GUIGameControl::ButtonHeld(Enum::UIControl key) const {
  for (const UIControl& control : listUIControl) {
    if (control.key != key) continue;
    engine::GameObject* object = control.value.get();
    engine::Button* button = object ? object->GetComponent<engine::Button>() : nullptr;
    if (button && button->isHeld()) return true;
  }
  return false;
}

// Leaves the hold flags alone, so a finger still down claims the direction again on the next frame
// of play.
void GUIGameControl::RestartRamp() {
  _rateEventUIMoveCurrent = 0;
  _directionMove = DirectionMove::Null;
}

void GUIGameControl::Update() {
  // Runs before the status check, so the pad also fades outside play.
  StepFade();
  // Outside play nothing is sent, but a finger kept on a move button (through a death, a
  // pause, a hero switch) moves the hero that plays on, from a fresh ramp.
  if (GameManager::gameStatus != Enum::GameStatus::Playing) {
    RestartRamp();
    return;
  }
  const float dt = world().time().deltaTime;
  // Right is stepped first, so it wins when both holds begin in the same frame. The order also
  // shapes a handover: if right is released while left is held, left takes over in the same frame;
  // the other way round, right takes over one frame later.
  StepHold(_isBTRight, DirectionMove::Right, 1.0f, _UIControlRightStay, dt);
  StepHold(_isBTLeft, DirectionMove::Left, -1.0f, _UIControlLeftStay, dt);
}

void GUIGameControl::StepHold(bool held, DirectionMove mine, float sign, const engine::Event<float>& list,
                              float dt) {
  if (!held) {
    // Only the owner frees the direction. Letting go of the button that was waiting leaves the
    // other hold and its ramp untouched.
    if (_directionMove == mine) _directionMove = DirectionMove::Null;
    return;
  }
  // The other direction's hold began first and still owns the move.
  if (_directionMove != mine && _directionMove != DirectionMove::Null) return;
  // A new owner starts from zero, so a change of direction does not inherit the speed of the
  // previous one.
  if (_directionMove == DirectionMove::Null) {
    _rateEventUIMoveCurrent = 0;
    _directionMove = mine;
  }
  // The ramp advances before the value is sent. At 0.02 s a frame the first value is 0.04, and the
  // cap of 1 is reached after about 25 frames.
  _rateEventUIMoveCurrent = std::min(_rateEventUIMoveCurrent + kRateMovePerSecond * dt, 1.0f);
  // The sign tells the directions apart: the same 0.04 goes out as 0.04 for right and as -0.04 for
  // left.
  list.Invoke(sign * _rateEventUIMoveCurrent);
}

namespace {

// With `reset` the new action replaces all earlier ones, and clearing has to come first or it
// would drop the new action too. An empty action with `reset` just empties the list; without it,
// nothing changes.
template <class... A>
void Subscribe(engine::Event<A...>& list, std::function<void(A...)> action, bool reset) {
  if (reset) list.Clear();
  if (action) list.Add(std::move(action));
}

}  // namespace

// The action gets a value from 0 to 1 on each frame that the right hold owns the direction.
void GUIGameControl::AddEventUIControlRight(MoveAction _action, bool _isReset) {
  Subscribe(Registered()._UIControlRightStay, std::move(_action), _isReset);
}

// The action gets a value from 0 down to -1, already signed, so it needs no negation by the
// subscriber.
void GUIGameControl::AddEventUIControlLeft(MoveAction _action, bool _isReset) {
  Subscribe(Registered()._UIControlLeftStay, std::move(_action), _isReset);
}

void GUIGameControl::AddEventUIControlJump(PressAction _action, bool _isReset) {
  Subscribe(Registered()._UIControlJump, std::move(_action), _isReset);
}

void GUIGameControl::AddEventUIControlAttack(PressAction _action, bool _isReset) {
  Subscribe(Registered()._UIControlAttack, std::move(_action), _isReset);
}

void GUIGameControl::AddEventUIControlHeroRed(PressAction _action, bool _isReset) {
  Subscribe(Registered()._UIControlHeroRed, std::move(_action), _isReset);
}

void GUIGameControl::AddEventUIControlHeroBlue(PressAction _action, bool _isReset) {
  Subscribe(Registered()._UIControlHeroBlue, std::move(_action), _isReset);
}

void GUIGameControl::AddEventUIControlHeroGreen(PressAction _action, bool _isReset) {
  Subscribe(Registered()._UIControlHeroGreen, std::move(_action), _isReset);
}

void GUIGameControl::FirePress(const engine::Event<>& list) {
  if (list.empty()) return;
  list.Invoke();
}

// The press methods do not look at the lock marks. A lock acts on the Button itself, so a direct
// call fires even while the control is locked.
void GUIGameControl::Event_BT_Jump() { FirePress(_UIControlJump); }

// With no live wallet the press is dropped, as it is when the wallet reports no bullet.
void GUIGameControl::Event_BT_Attack() {
  // Only a held bullet makes a shot; the hero takes it when it fires.
  if (GameContain::Instance && GameContain::Instance->CheckNummberBullet(1)) FirePress(_UIControlAttack);
}

void GUIGameControl::Event_BT_HeroRed() { FirePress(_UIControlHeroRed); }

void GUIGameControl::Event_BT_HeroBlue() { FirePress(_UIControlHeroBlue); }

void GUIGameControl::Event_BT_HeroGreen() { FirePress(_UIControlHeroGreen); }

// The lock picture shows the opposite of `isLife`. The two parts are checked separately, so a
// missing one does not keep the other from updating.
void GUIGameControl::ShowLife(engine::GameObject* lock, engine::Image* image, bool isLife) {
  if (lock) lock->SetActive(!isLife);
  // A dead hero's button takes no touches, so it cannot be chosen.
  if (image) image->SetRaycastTarget(isLife);
}

void GUIGameControl::EventLifeHeroRed(bool _isLife) { ShowLife(_objLockHeroRed.get(), _imageHeroRed.get(), _isLife); }

void GUIGameControl::EventLifeHeroBlue(bool _isLife) {
  ShowLife(_objLockHeroBlue.get(), _imageHeroBlue.get(), _isLife);
}

void GUIGameControl::EventLifeHeroGreen(bool _isLife) {
  ShowLife(_objLockHeroGreen.get(), _imageHeroGreen.get(), _isLife);
}

// The button shows from 1 bullet up and is hidden at 0 or below.
void GUIGameControl::EffectUIButtonAttack(int _bullet) {
  if (engine::GameObject* attack = _objAttack.get()) attack->SetActive(_bullet > 0);
}

// Copies the entry's mark to its button. When the object is gone or has no Button, the mark stays
// in the list without effect on screen.
void GUIGameControl::ApplyLock(const UIControl& control) {
  engine::GameObject* object = control.value.get();
  if (!object) return;
  if (engine::Button* button = object->GetComponent<engine::Button>()) button->SetLocked(control._isLock);
}

void GUIGameControl::SetLock(bool all, Enum::UIControl key, bool lock) {
  for (UIControl& control : listUIControl) {
    if (!all && control.key != key) continue;
    // The mark is stored as well as pushed to the button, so the list and the button agree.
    control._isLock = lock;
    ApplyLock(control);
  }
}

// The key passed here is only a filler: with `all` set, SetLock does not compare it.
void GUIGameControl::AllLockUIControl() { Registered().SetLock(true, Enum::UIControl::Right, true); }

void GUIGameControl::AllUnLockUIControl() { Registered().SetLock(true, Enum::UIControl::Right, false); }

// Works on this pad's own list, unlike the lock-all calls, which go through Registered.
void GUIGameControl::LockUIControl(Enum::UIControl key) { SetLock(false, key, true); }

void GUIGameControl::UnlockUIControl(Enum::UIControl key) { SetLock(false, key, false); }

// Looks at the key alone, so an entry whose object is gone still counts.
bool GUIGameControl::ContainKey(Enum::UIControl _key) const {
  return std::any_of(listUIControl.begin(), listUIControl.end(),
                     [_key](const UIControl& c) { return c.key == _key; });
}

// Keeps the first entry of each key and the order of the list: Right, Left, Right becomes Right,
// Left. The button of a dropped entry keeps its last lock state, since SetLock no longer reaches
// it.
void GUIGameControl::CheckListUIControl() {
  std::vector<UIControl> kept;
  for (UIControl& control : listUIControl) {
    const bool seen = std::any_of(kept.begin(), kept.end(), [&](const UIControl& k) { return k.key == control.key; });
    if (!seen) kept.push_back(std::move(control));
  }
  listUIControl = std::move(kept);
}
