/*
 * Moves power-up state between heroes through ICarriedPowerUp, using each kind's number as its
 * index into _records. TakeFrom has to run on the leaving hero before GiveTo runs on the arriving
 * one; the free functions keep no records and act on a hero directly.
 */
#include "heroes/carried_power_ups.h"

#include <vector>

#include "items/hero_effect_items_flash.h"
#include "platform/core/game_object.h"

namespace {

// Returns the first component of that kind, so a second one of the same kind is not reached;
// nullptr when there is none.
ICarriedPowerUp* FindKind(const engine::GameObject& hero, ICarriedPowerUp::Kind kind) {
  std::vector<ICarriedPowerUp*> found;
  hero.GetComponents(found);
  for (ICarriedPowerUp* p : found) {
    if (p->CarriedKind() == kind) return p;
  }
  return nullptr;
}

}  // namespace

void CarriedPowerUps::TakeFrom(const engine::GameObject& hero) {
  for (int i = 0; i < ICarriedPowerUp::kKindCount; ++i) {
    if (ICarriedPowerUp* p = FindKind(hero, static_cast<ICarriedPowerUp::Kind>(i))) {
      // Read before the reset, which would otherwise clear what is to be carried.
      _records[static_cast<size_t>(i)] = p->GetCarriedData();
      p->ResetCarried();
    }
  }
}

void CarriedPowerUps::GiveTo(const engine::GameObject& hero) {
  for (int i = 0; i < ICarriedPowerUp::kKindCount; ++i) {
    if (ICarriedPowerUp* p = FindKind(hero, static_cast<ICarriedPowerUp::Kind>(i))) {
      p->SetCarriedData(_records[static_cast<size_t>(i)]);
      _records[static_cast<size_t>(i)].reset();
    }
  }
}

void ResetPowerUps(const engine::GameObject& hero) {
  std::vector<ICarriedPowerUp*> found;
  hero.GetComponents(found);
  for (ICarriedPowerUp* p : found) p->ResetCarried();
}

void StopHeroEffectDisplays(const engine::GameObject& hero) {
  std::vector<IHeroEffectDisplay*> found;
  // The search starts at the children, so a display on the hero object itself is not stopped here.
  for (const auto& child : hero.children()) child->GetComponentsInChildren(found, true);
  for (IHeroEffectDisplay* d : found) d->StopEffect();
}

void ShowHeroLifeFlash(const engine::GameObject& hero) {
  if (HeroEffectItemsLife* flash = hero.GetComponentInChildren<HeroEffectItemsLife>(true)) flash->StartEffect();
}
