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
  if (!TakerOf<EffectiveItemsPlussHp>(other)) return;
  if (GameContain::Instance) GameContain::Instance->PlussGold(_goldPluss);
  Collected(_eventCollision);
}

void ItemsBullet::OnTriggerEnter2D(engine::Collider2D& other) {
  EffectiveItemsBullet* taker = TakerOf<EffectiveItemsBullet>(other);
  if (!taker) return;
  taker->ItemsBullet(_bulletPluss);
  Collected(_eventCollision);
}

void ItemsHp::OnTriggerEnter2D(engine::Collider2D& other) {
  EffectiveItemsPlussHp* taker = TakerOf<EffectiveItemsPlussHp>(other);
  if (!taker) return;
  taker->ItemsPlussHp(static_cast<float>(hpPluss), 0);
  Collected(_eventCollision);
}

void ItemsEnergy::OnTriggerEnter2D(engine::Collider2D& other) {
  EffectiveItemsEnergy* taker = TakerOf<EffectiveItemsEnergy>(other);
  if (!taker) return;
  taker->ItemsEnergy(_timeEffect);
  Collected(_eventCollision);
}

void ItemsMagnet::OnTriggerEnter2D(engine::Collider2D& other) {
  EffectiveItemsMagnet* taker = TakerOf<EffectiveItemsMagnet>(other);
  if (!taker) return;
  taker->ItemsMagnet(_timeEffect);
  Collected(_eventCollision);
}

void ItemsShield::OnTriggerEnter2D(engine::Collider2D& other) {
  EffectiveItemsShield* taker = TakerOf<EffectiveItemsShield>(other);
  if (!taker) return;
  taker->ItemsShield(_timeEffect);
  Collected(_eventCollision);
}

void ItemsPower::OnTriggerEnter2D(engine::Collider2D& other) {
  EffectiveItemsPower* taker = TakerOf<EffectiveItemsPower>(other);
  if (!taker) return;
  taker->ItemsPower(_timeEffect);
  Collected(_eventCollision);
}

void ItemsLife::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!TakerOf<EffectiveItemsPlussHp>(other)) return;
  IPlayerRoster* roster = IPlayerRoster::Instance.get();
  if (!roster || !roster->RevivalLifeFirstLostHero()) return;
  Collected(_eventCollision);
}
