/*
 * Connects the current hero to the touch pad. The screens are looked up in the world on each call
 * and no pointer is kept, so a level without a pad makes these calls do nothing.
 */
#include "heroes/hero_screens.h"

#include "platform/core/world.h"

namespace HeroScreens {

IHeroControlPad* ControlPad(const engine::World& world) { return world.FindObjectOfType<IHeroControlPad>(true); }

IHeroPortrait* Portrait(const engine::World& world) { return world.FindObjectOfType<IHeroPortrait>(true); }

void BindHeroControls(const engine::World& world, IHeroControlPad::MoveAction move, IHeroControlPad::PressAction jump,
                      IHeroControlPad::PressAction attack) {
  IHeroControlPad* pad = ControlPad(world);
  if (!pad) return;
  // Right gets a copy of `move` and left takes the original. The order matters: moving it first
  // would leave the other button an unspecified callback.
  pad->AddEventUIControlRight(move, true);
  pad->AddEventUIControlLeft(std::move(move), true);
  pad->AddEventUIControlJump(std::move(jump), true);
  pad->AddEventUIControlAttack(std::move(attack), true);
}

void UnbindHeroControls(const engine::World& world) {
  IHeroControlPad* pad = ControlPad(world);
  if (!pad) return;
  // An empty action together with the reset flag drops the earlier callback, so the pad no longer
  // calls the hero that was bound.
  pad->AddEventUIControlRight(nullptr, true);
  pad->AddEventUIControlLeft(nullptr, true);
  pad->AddEventUIControlJump(nullptr, true);
  pad->AddEventUIControlAttack(nullptr, true);
}

void AllLockUIControl(const engine::World& world) {
  if (IHeroControlPad* pad = ControlPad(world)) pad->AllLockUIControl();
}

void AllUnLockUIControl(const engine::World& world) {
  if (IHeroControlPad* pad = ControlPad(world)) pad->AllUnLockUIControl();
}

}  // namespace HeroScreens
