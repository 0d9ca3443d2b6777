#pragma once
// Power-ups as the roster and the heroes see them. A power-up component on a hero whose
// running state moves with the player to the next hero implements ICarriedPowerUp; a
// power-up display among a hero's children implements IHeroEffectDisplay, which the hero
// stops when it is reset.

#include <any>
#include <array>

namespace engine {
class GameObject;
}

class ICarriedPowerUp {
 public:
  // The kinds a roster carries, in the order it hands them on.
  enum class Kind { PlussHp = 0, Energy = 1, Magnet = 2, Shield = 3, Power = 4 };
  static constexpr int kKindCount = 5;

  virtual ~ICarriedPowerUp() = default;
  virtual Kind CarriedKind() const = 0;
  // A copy of the component's `data` record.
  virtual std::any GetCarriedData() const = 0;
  // Resumes from a record made by GetCarriedData; an empty value means a new empty record.
  virtual void SetCarriedData(const std::any& data) = 0;
};

class IHeroEffectDisplay {
 public:
  virtual ~IHeroEffectDisplay() = default;
  // Deactivates the display.
  virtual void StopEffect() = 0;
};

// The five records a roster keeps while one hero leaves and the next arrives.
class CarriedPowerUps final {
 public:
  // Copies the records of the power-up components on the leaving hero.
  void TakeFrom(const engine::GameObject& hero);
  // Hands every record to the arriving hero's matching component, then forgets it, so a
  // power-up is never applied twice.
  void GiveTo(const engine::GameObject& hero);

 private:
  std::array<std::any, ICarriedPowerUp::kKindCount> _records;
};

// Stops every power-up display among the hero's children, inactive ones included.
void StopHeroEffectDisplays(const engine::GameObject& hero);
