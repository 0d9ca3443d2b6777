#pragma once
// The power-up displays among a hero's children: each shows by activating its own scene
// object and hides by deactivating it. The energy and shield visuals do nothing more.

#include <vector>

#include "core/carried_power_up.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine

class HeroEffectItemsBase : public engine::Component, public IHeroEffectDisplay {
  HT_COMPONENT(HeroEffectItemsBase, engine::Component)

 public:
  virtual void StartEffect();
  void StopEffect() override;

 protected:
  using ObjectList = std::vector<engine::Handle<engine::GameObject>>;
  // The areas (magnet, power): shown with their trigger on and an empty list of what is inside.
  void StartArea(engine::Collider2D* area, ObjectList& inside);
  void StopArea(engine::Collider2D* area);
  // Takes one occurrence of `obj` off the list.
  static void RemoveOne(ObjectList& list, const engine::GameObject& obj);
};

class HeroEffectItemsEnergy final : public HeroEffectItemsBase {
  HT_COMPONENT(HeroEffectItemsEnergy, HeroEffectItemsBase)
};

class HeroEffectItemsShield final : public HeroEffectItemsBase {
  HT_COMPONENT(HeroEffectItemsShield, HeroEffectItemsBase)
};
