/*
 * Pulls listed pickups towards this object's position, frame by frame. The trigger callbacks keep
 * the list, StartEffect and StopEffect pass the collider to the base's area helpers, and Update
 * moves what is listed. Entries are handles, so each is tested for null before it is moved.
 */
#include "items/hero_effect_items_magnet.h"

#include "core/game_playing.h"
#include "items/items_base.h"
#include "platform/core/codec.h"
#include "platform/core/world.h"
#include "platform/physics/circle_collider_2d.h"

HT_DEFINE_COMPONENT(HeroEffectItemsMagnet)

namespace {

bool IsPickup(const engine::GameObject& obj) { return obj.GetComponent<ItemsBase>() != nullptr; }

}  // namespace

void HeroEffectItemsMagnet::Describe(engine::TypeBuilder<HeroEffectItemsMagnet>& t) {
  t.Field("_speedMove", &HeroEffectItemsMagnet::_speedMove);
  t.Field("boxcollider", &HeroEffectItemsMagnet::boxcollider);
  t.Field("_listItemsEffect", &HeroEffectItemsMagnet::_listItemsEffect);
}

void HeroEffectItemsMagnet::Awake() { _listItemsEffect.reserve(kReserveItems); }

void HeroEffectItemsMagnet::StartEffect() { StartArea(boxcollider.get(), _listItemsEffect); }

void HeroEffectItemsMagnet::StopEffect() { StopArea(boxcollider.get()); }

void HeroEffectItemsMagnet::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!IsGamePlaying() || !IsPickup(other.gameObject())) return;
  _listItemsEffect.push_back(other.gameObject().handle());
}

void HeroEffectItemsMagnet::OnTriggerExit2D(engine::Collider2D& other) {
  // Play is not checked here, unlike on entry, so a pickup that leaves while play is halted still
  // comes off the list.
  if (!IsPickup(other.gameObject())) return;
  RemoveOne(_listItemsEffect, other.gameObject());
}

void HeroEffectItemsMagnet::Update() {
  if (!IsGamePlaying()) return;
  const engine::Vec2 to = transform().position();
  // Scaling by the frame time keeps the pull independent of the frame rate: at speed 1, a 0.02 s
  // frame gives a step of 0.02 units.
  const float step = _speedMove * world().time().deltaTime;
  for (const engine::Handle<engine::GameObject>& h : _listItemsEffect) {
    engine::GameObject* item = h.get();
    if (!item) continue;
    engine::Transform& t = item->transform();
    const engine::Vec2 next = engine::Vec2::MoveTowards(t.position(), to, step);
    t.SetPosition3({next.x, next.y, 0});
  }
}
