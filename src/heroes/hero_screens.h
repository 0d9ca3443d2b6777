#pragma once
// What the heroes and the roster need of the in-level screens: the touch pad binds the
// current hero's move, jump and attack and the three hero buttons, and locks or unlocks every
// control; the status bar shows the portrait of a hero. The screen classes implement these;
// the heroes find them in the open scenes, hidden screens included.

#include <functional>

#include "core/enum.h"

namespace engine {
class World;
}

class IHeroControlPad {
 public:
  using MoveAction = std::function<void(float)>;
  using PressAction = std::function<void()>;
  virtual ~IHeroControlPad() = default;
  // `_isReset` empties the list before `_action` (which may be empty) is appended.
  virtual void AddEventUIControlRight(MoveAction _action, bool _isReset) = 0;
  virtual void AddEventUIControlLeft(MoveAction _action, bool _isReset) = 0;
  virtual void AddEventUIControlJump(PressAction _action, bool _isReset) = 0;
  virtual void AddEventUIControlAttack(PressAction _action, bool _isReset) = 0;
  virtual void AddEventUIControlHeroRed(PressAction _action, bool _isReset) = 0;
  virtual void AddEventUIControlHeroBlue(PressAction _action, bool _isReset) = 0;
  virtual void AddEventUIControlHeroGreen(PressAction _action, bool _isReset) = 0;
  virtual void AllLockUIControl() = 0;
  virtual void AllUnLockUIControl() = 0;
};

class IHeroPortrait {
 public:
  virtual ~IHeroPortrait() = default;
  virtual void ShowUICharacter(Enum::PlayerStype _stypeHero) = 0;
};

namespace HeroScreens {

// The level's touch pad or status bar; null when the level has none.
IHeroControlPad* ControlPad(const engine::World& world);
IHeroPortrait* Portrait(const engine::World& world);

// The current hero drives the pad: each call replaces what was bound before.
void BindHeroControls(const engine::World& world, IHeroControlPad::MoveAction move, IHeroControlPad::PressAction jump,
                      IHeroControlPad::PressAction attack);
void UnbindHeroControls(const engine::World& world);
void AllLockUIControl(const engine::World& world);
void AllUnLockUIControl(const engine::World& world);

}  // namespace HeroScreens
