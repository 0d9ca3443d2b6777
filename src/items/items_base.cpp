/*
 * Takes a pickup through its cycle: Start records the placed position, Collected hides the object,
 * and ResetObject shows it and moves it back. The object's active state is the only record of
 * having been taken, so showing it makes it collectable again.
 */
#include "items/items_base.h"

#include "core/game_playing.h"
#include "platform/core/codec.h"

HT_DEFINE_ABSTRACT_COMPONENT(ItemsBase)

void ItemsBase::Describe(engine::TypeBuilder<ItemsBase>& t) {
  t.Field("_localEntry", &ItemsBase::_localEntry);
  t.Method("ResetObject", &ItemsBase::ResetObject);
  t.Method("ShowObject", &ItemsBase::ShowObject);
  t.Method("HideObject", &ItemsBase::HideObject);
}

void ItemsBase::Start() { _localEntry = transform().position(); }

void ItemsBase::ResetObject() {
  ShowObject();
  transform().SetPosition3({_localEntry.x, _localEntry.y, 0});
}

void ItemsBase::ShowObject() { gameObject().SetActive(true); }

void ItemsBase::HideObject() { gameObject().SetActive(false); }

void ItemsBase::OnTriggerEnter2D(engine::Collider2D&) {}

void ItemsBase::Collected(const engine::Event<>& _eventCollision) {
  // Hidden before the event fires, so its listeners already find the pickup inactive and
  // CanBeTaken refuses another taker.
  HideObject();
  _eventCollision.Invoke();
}

bool ItemsBase::CanBeTaken() const {
  // A second hero touching in the same step finds the pickup already hidden.
  return IsGamePlaying() && gameObject().activeInHierarchy();
}
