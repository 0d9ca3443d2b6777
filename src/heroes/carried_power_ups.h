#pragma once
// The roster's side of carrying power-ups across a hero switch. The interfaces the power-up
// components and displays implement live in core/ (core/carried_power_up.h).

#include <array>

#include "core/carried_power_up.h"

namespace engine {
class GameObject;
}

// The five records a roster keeps while one hero leaves and the next arrives.
class CarriedPowerUps final {
 public:
  // Copies the records of the power-up components on the leaving hero, then resets those
  // components there: their end events reach only the leaving hero's own hooks and displays,
  // and a hero switched back in starts from nothing.
  void TakeFrom(const engine::GameObject& hero);
  // Hands every record to the arriving hero's matching component, then forgets it, so a
  // power-up is never applied twice.
  void GiveTo(const engine::GameObject& hero);

 private:
  std::array<std::any, ICarriedPowerUp::kKindCount> _records;
};

// Resets every carried kind of power-up on the hero (announcing the ends there).
void ResetPowerUps(const engine::GameObject& hero);

// Stops every power-up display among the hero's children, inactive ones included.
void StopHeroEffectDisplays(const engine::GameObject& hero);

// Shows the life flash among the hero's children, if it has one.
void ShowHeroLifeFlash(const engine::GameObject& hero);
