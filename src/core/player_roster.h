#pragma once
// What the layers below the heroes need of the level's roster: the level flow resets it and
// moves its revival point, the background follows the hero on screen, bullets and zones
// tell a touchable hero from anything else, and a life pickup revives a lost hero. The
// roster implements IPlayerRoster and installs itself while it is the level's roster; every
// hero component is an IPlayerHero.

#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace engine {
class GameObject;
}

// Mixed into every hero component, so that code below the heroes can recognise one.
class IPlayerHero {
 public:
  virtual ~IPlayerHero() = default;
};

class IPlayerRoster {
 public:
  virtual ~IPlayerRoster() = default;
  virtual void ResetAllHero() = 0;
  virtual void AddEventSelectionHero() = 0;
  virtual void UpdateLocaltionRevival(engine::Vec2 _localtion) = 0;
  virtual engine::Vec2 GetLocalPlayer() const = 0;
  // Gives the first hero without its life (red, blue, green) its life back at full health;
  // false when every hero still has one.
  virtual bool RevivalLifeFirstLostHero() = 0;

  // The current level's roster; empty outside a level. Weak: a removed roster reads as gone.
  static inline engine::Handle<IPlayerRoster> Instance;
};

// A hero that can be touched: a live object on the player layer holding a hero component
// (a shielded hero is on another layer).
bool IsPlayerObject(const engine::GameObject* obj);
