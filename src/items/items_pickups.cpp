/*
 * Turns a touch on a pickup into its reward. Most kinds pass GiveTo a component type and a small
 * lambda: the base checks that the pickup can be taken, looks for that component on the touching
 * object, runs the lambda, then hides the pickup and fires the event. A touch by an object without
 * the component changes nothing. The life pickup runs these steps itself, because its reward can
 * be refused after a valid touch.
 */
#include "items/items_pickups.h"

#include "core/game_contain.h"
#include "core/player_roster.h"
#include "items/effective_items_bullet.h"
#include "items/effective_items_energy.h"
#include "items/effective_items_magnet.h"
#include "items/effective_items_pluss_hp.h"
#include "items/effective_items_power.h"
#include "items/effective_items_shield.h"
#include "platform/core/codec.h"

HT_DEFINE_COMPONENT(ItemsGold)
HT_DEFINE_COMPONENT(ItemsBullet)
HT_DEFINE_COMPONENT(ItemsHp)
HT_DEFINE_COMPONENT(ItemsEnergy)
HT_DEFINE_COMPONENT(ItemsMagnet)
HT_DEFINE_COMPONENT(ItemsShield)
HT_DEFINE_COMPONENT(ItemsPower)
HT_DEFINE_COMPONENT(ItemsLife)

void ItemsGold::Describe(engine::TypeBuilder<ItemsGold>& t) {
  t.Field("_goldPluss", &ItemsGold::_goldPluss);
  t.Field("_eventCollision", &ItemsGold::_eventCollision);
}

void ItemsBullet::Describe(engine::TypeBuilder<ItemsBullet>& t) {
  t.Field("_bulletPluss", &ItemsBullet::_bulletPluss);
  t.Field("_eventCollision", &ItemsBullet::_eventCollision);
}

void ItemsHp::Describe(engine::TypeBuilder<ItemsHp>& t) {
  t.Field("hpPluss", &ItemsHp::hpPluss);
  t.Field("_eventCollision", &ItemsHp::_eventCollision);
}

void ItemsEnergy::Describe(engine::TypeBuilder<ItemsEnergy>& t) {
  t.Field("_timeEffect", &ItemsEnergy::_timeEffect);
  t.Field("_eventCollision", &ItemsEnergy::_eventCollision);
}

void ItemsMagnet::Describe(engine::TypeBuilder<ItemsMagnet>& t) {
  t.Field("_timeEffect", &ItemsMagnet::_timeEffect);
  t.Field("_eventCollision", &ItemsMagnet::_eventCollision);
}

void ItemsShield::Describe(engine::TypeBuilder<ItemsShield>& t) {
  t.Field("_timeEffect", &ItemsShield::_timeEffect);
  t.Field("_eventCollision", &ItemsShield::_eventCollision);
}

void ItemsPower::Describe(engine::TypeBuilder<ItemsPower>& t) {
  t.Field("_timeEffect", &ItemsPower::_timeEffect);
  t.Field("_eventCollision", &ItemsPower::_eventCollision);
}

void ItemsLife::Describe(engine::TypeBuilder<ItemsLife>& t) {
  t.Field("_life", &ItemsLife::_life);
  t.Field("_eventCollision", &ItemsLife::_eventCollision);
}

void ItemsGold::OnTriggerEnter2D(engine::Collider2D& other) {
  // The component only marks the toucher as a hero here, so the lambda leaves its parameter
  // unnamed; the gold goes to GameContain.
  GiveTo<EffectiveItemsPlussHp>(other, _eventCollision, [this](EffectiveItemsPlussHp&) {
    if (GameContain::Instance) GameContain::Instance->PlussGold(_goldPluss);
  });
}

void ItemsBullet::OnTriggerEnter2D(engine::Collider2D& other) {
  // The lambda captures only this and runs inside the GiveTo call, so it does not outlive the
  // pickup's callback.
  GiveTo<EffectiveItemsBullet>(other, _eventCollision,
                               [this](EffectiveItemsBullet& e) { e.ItemsBullet(_bulletPluss); });
}

void ItemsHp::OnTriggerEnter2D(engine::Collider2D& other) {
  // The amount is stored as a whole number and converted here, since the same call also takes
  // fractions, as when the healing pillar gives 0.05 a step.
  GiveTo<EffectiveItemsPlussHp>(other, _eventCollision,
                                [this](EffectiveItemsPlussHp& e) { e.ItemsPlussHp(static_cast<float>(hpPluss), 0); });
}

void ItemsEnergy::OnTriggerEnter2D(engine::Collider2D& other) {
  // The pickup only hands over the duration. It is hidden straight afterwards, so the countdown
  // cannot be kept here.
  GiveTo<EffectiveItemsEnergy>(other, _eventCollision, [this](EffectiveItemsEnergy& e) { e.ItemsEnergy(_timeEffect); });
}

void ItemsMagnet::OnTriggerEnter2D(engine::Collider2D& other) {
  GiveTo<EffectiveItemsMagnet>(other, _eventCollision, [this](EffectiveItemsMagnet& e) { e.ItemsMagnet(_timeEffect); });
}

void ItemsShield::OnTriggerEnter2D(engine::Collider2D& other) {
  GiveTo<EffectiveItemsShield>(other, _eventCollision, [this](EffectiveItemsShield& e) { e.ItemsShield(_timeEffect); });
}

void ItemsPower::OnTriggerEnter2D(engine::Collider2D& other) {
  GiveTo<EffectiveItemsPower>(other, _eventCollision, [this](EffectiveItemsPower& e) { e.ItemsPower(_timeEffect); });
}

void ItemsLife::OnTriggerEnter2D(engine::Collider2D& other) {
  // Only the presence of the component matters; the hero that touches is not necessarily the one
  // brought back.
  if (!TakerOf<EffectiveItemsPlussHp>(other)) return;
  IPlayerRoster* roster = IPlayerRoster::Instance.get();
  // The revival is tried before anything is hidden. If it reports false, the pickup stays active,
  // its event does not fire, and a later touch can try again.
  if (!roster || !roster->RevivalLifeFirstLostHero()) return;
  Collected(_eventCollision);
}
