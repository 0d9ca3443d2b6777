#pragma once
// The base of the collectable pickups (gold, bullets, health, life and the four power-ups):
// remembers where it was placed so level events can put it back, and hides once collected.
// The hero's magnet pulls anything that carries this component.

#include "core/game_interfaces.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/physics/collider_2d.h"

class ItemsBase : public engine::Component, public IResetObject {
  HT_COMPONENT(ItemsBase, engine::Component)

 public:
  void Start() override;
  void ResetObject() override;
  virtual void ShowObject();
  virtual void HideObject();
  // Each kind collects itself here; the base takes nothing.
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  engine::Vec2 localEntry() const { return _localEntry; }

 protected:
  // The component of type T on the touching collider's object when this pickup may be taken
  // now: during play, still shown, touched by a hero's power-up carrier. Null otherwise.
  template <class T>
  T* TakerOf(engine::Collider2D& other) const;
  // Hides the pickup, then tells the level (sound, sparkle).
  void Collected(const engine::Event<>& _eventCollision);
  // When a T may take the pickup now, hands it over with `give(T&)` and collects it.
  template <class T, class Give>
  void GiveTo(engine::Collider2D& other, const engine::Event<>& _eventCollision, Give give);

  engine::Vec2 _localEntry{};

 private:
  bool CanBeTaken() const;
};

template <class T>
T* ItemsBase::TakerOf(engine::Collider2D& other) const {
  if (!CanBeTaken()) return nullptr;
  return other.gameObject().GetComponent<T>();
}

template <class T, class Give>
void ItemsBase::GiveTo(engine::Collider2D& other, const engine::Event<>& _eventCollision, Give give) {
  T* taker = TakerOf<T>(other);
  if (!taker) return;
  give(*taker);
  Collected(_eventCollision);
}
