#pragma once
// The touch pad: right and left buttons that are held, jump, attack and the three hero
// buttons. Touches become callback lists that the current hero and the roster subscribe to;
// the pad shows the heroes' state on its buttons (a dead hero's button is locked, the attack
// button goes away when no bullets are left).
//
// A held direction ramps from 0 to 1 in half a second and is sent every frame of play; the
// hold that began first owns the direction until it is released. Controls marked locked (while
// heroes switch) ignore presses where a touch reaches the button; the move buttons keep
// tracking the finger.

#include <vector>

#include "core/enum.h"
#include "heroes/hero_screens.h"
#include "core/level_screens.h"
#include "platform/core/event.h"
#include "platform/core/handle.h"
#include "platform/core/singleton.h"
#include "ui/control_settings.h"
#include "ui/gui_game_level_base.h"

namespace engine {
class GameObject;
class Image;
template <class T>
class RecordBuilder;
}  // namespace engine

class GUIGameControl final : public GUIGameLevelBase, public IHeroControlPad, public IHeroButtons {
  HT_COMPONENT(GUIGameControl, GUIGameLevelBase)

 public:
  enum class DirectionMove : int32_t { Null = 0, Right = 1, Left = 2 };

  // One control of the pad with its lock mark.
  struct UIControl {
    Enum::UIControl key = Enum::UIControl::Right;
    bool _isLock = true;
    engine::Handle<engine::GameObject> value;

    UIControl() = default;
    UIControl(Enum::UIControl _key, engine::Handle<engine::GameObject> _value, bool _isLockValue)
        : key(_key), _isLock(_isLockValue), value(std::move(_value)) {}
    static void DescribeRecord(engine::RecordBuilder<UIControl>& b);
  };

  // How fast a held direction ramps up, per second.
  static constexpr float kRateMovePerSecond = 2.0f;

  // The registered pad; null when none is live.
  static GUIGameControl* Instance();

  Enum::GUI stypeGUI() const override { return Enum::GUI::Control; }
  void ShowGUI() override;

  // Subscriptions; they act on the registered pad.
  void AddEventUIControlRight(MoveAction _action, bool _isReset) override;
  void AddEventUIControlLeft(MoveAction _action, bool _isReset) override;
  void AddEventUIControlJump(PressAction _action, bool _isReset) override;
  void AddEventUIControlAttack(PressAction _action, bool _isReset) override;
  void AddEventUIControlHeroRed(PressAction _action, bool _isReset) override;
  void AddEventUIControlHeroBlue(PressAction _action, bool _isReset) override;
  void AddEventUIControlHeroGreen(PressAction _action, bool _isReset) override;

  // Touch entry points, bound to the buttons in the level data.
  void EventEnter_BT_Right() { _isBTRight = true; }
  void EventExit_BT_Right() { _isBTRight = false; }
  void EventEnter_BT_Left() { _isBTLeft = true; }
  void EventExit_BT_Left() { _isBTLeft = false; }
  void Event_BT_Jump();
  void Event_BT_Attack();
  void Event_BT_HeroRed() override;
  void Event_BT_HeroBlue() override;
  void Event_BT_HeroGreen() override;

  // Listeners of the roster and the wallet.
  void EventLifeHeroRed(bool _isLife);
  void EventLifeHeroBlue(bool _isLife);
  void EventLifeHeroGreen(bool _isLife);
  void EffectUIButtonAttack(int _bullet);

  // The control registry.
  void AllLockUIControl() override;
  void AllUnLockUIControl() override;
  void LockUIControl(Enum::UIControl key);
  void UnlockUIControl(Enum::UIControl key);
  bool ContainKey(Enum::UIControl _key) const;
  void CheckListUIControl();

  const std::vector<UIControl>& controls() const { return listUIControl; }
  float rateEventUIMoveCurrent() const { return _rateEventUIMoveCurrent; }
  DirectionMove directionMove() const { return _directionMove; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

  // How much of the pad shows: 1, or less while keys or a gamepad drive the hero.
  float fade() const { return _fade; }
  // The player's size, sides and opacity, over the level data's layout: at creation, and
  // again when the settings change during the level.
  void ApplyPlayerLayout();
  static constexpr float kFadeSeconds = 0.4f;

 private:
  // The pad fades out while keys or a gamepad drive and comes back at the first touch.
  void StepFade();
  // The pad the subscriptions and locks act on: the registered one, else this one.
  GUIGameControl& Registered();
  // Whether a finger (or key) is on the pad's button of `key`.
  bool ButtonHeld(Enum::UIControl key) const;
  void RestartRamp();
  // One move button's frame: a hold takes the free direction, ramps and is sent with `sign`.
  void StepHold(bool held, DirectionMove mine, float sign, const engine::Event<float>& list, float dt);
  // Fires a press list from a copy: a listener may resubscribe the list it is called from.
  static void FirePress(const engine::Event<>& list);
  void ShowLife(engine::GameObject* lock, engine::Image* image, bool isLife);
  // Locks or unlocks every entry with `key` (all entries when `all`), and its button.
  void SetLock(bool all, Enum::UIControl key, bool lock);
  static void ApplyLock(const UIControl& control);

  // The first live pad keeps its place; a later one stays unregistered.
  static engine::Singleton<GUIGameControl, engine::SingletonKind::kLevelFirst> instance_;

  std::vector<UIControl> listUIControl;
  engine::Handle<engine::GameObject> _objLockHeroRed;
  engine::Handle<engine::GameObject> _objLockHeroBlue;
  engine::Handle<engine::GameObject> _objLockHeroGreen;
  engine::Handle<engine::Image> _imageHeroRed;
  engine::Handle<engine::Image> _imageHeroBlue;
  engine::Handle<engine::Image> _imageHeroGreen;
  engine::Handle<engine::GameObject> _objAttack;
  engine::Event<float> _UIControlRightStay{engine::EventSource::Code};
  engine::Event<float> _UIControlLeftStay{engine::EventSource::Code};
  engine::Event<> _UIControlJump{engine::EventSource::Code};
  engine::Event<> _UIControlAttack{engine::EventSource::Code};
  engine::Event<> _UIControlHeroRed{engine::EventSource::Code};
  engine::Event<> _UIControlHeroBlue{engine::EventSource::Code};
  engine::Event<> _UIControlHeroGreen{engine::EventSource::Code};
  float _rateEventUIMoveCurrent = 0;
  DirectionMove _directionMove = DirectionMove::Null;
  bool _isBTRight = false;
  bool _isBTLeft = false;
  // Run-time only (not level data): the fade and the pictures it acts on.
  float _fade = 1;
  float _opacity = 1;
  std::vector<engine::Handle<engine::Image>> _fadeImages;
  std::vector<ControlSettings::AuthoredRect> _authoredLayout;
};

HT_ENUM_NAMES(GUIGameControl::DirectionMove, {"Null", 0}, {"Right", 1}, {"Left", 2})
