#pragma once
// Power-ups as the roster and the heroes see them, owned here so that the power-up components
// (items/) can implement them below the heroes. A power-up component on a hero whose running
// state moves with the player to the next hero implements ICarriedPowerUp; a power-up display
// among a hero's children implements IHeroEffectDisplay, which the hero stops when it is reset.

#include <any>

class ICarriedPowerUp {
 public:
  // The kinds a roster carries, in the order it hands them on.
  enum class Kind { PlussHp = 0, Energy = 1, Magnet = 2, Shield = 3, Power = 4 };
  static constexpr int kKindCount = 5;

  virtual ~ICarriedPowerUp() = default;
  virtual Kind CarriedKind() const = 0;
  // A copy of the component's `data` record, independent of the component: resetting the
  // component afterwards leaves the copy as it was.
  virtual std::any GetCarriedData() const = 0;
  // Resumes from a record made by GetCarriedData; an empty value means a new empty record.
  virtual void SetCarriedData(const std::any& data) = 0;
  // Stops what runs once its state has been read, so a hero switched back in never resumes a
  // stale clock.
  virtual void ResetCarried() = 0;
};

class IHeroEffectDisplay {
 public:
  virtual ~IHeroEffectDisplay() = default;
  // Deactivates the display.
  virtual void StopEffect() = 0;
};
