/*
 * Wakes the listed objects when a hero enters the zone. Awake keeps a handle to the zone's own
 * collider, and TouchZone disables that collider before it activates the list, so further contacts
 * do not repeat the activation.
 */
#include "core/check_point_activited.h"

#include "core/game_interfaces.h"
#include "core/hero_zone.h"
#include "platform/core/codec.h"
#include "platform/physics/collider_2d.h"

HT_DEFINE_COMPONENT(CheckPointActivited)

void CheckPointActivited::Describe(engine::TypeBuilder<CheckPointActivited>& t) {
  t.Field("_listObjectActivited", &CheckPointActivited::_listObjectActivited)
      .Field("_collider", &CheckPointActivited::_collider);
}

void CheckPointActivited::Awake() {
  if (auto* c = GetComponent<engine::Collider2D>()) _collider = c->handle<engine::Collider2D>();
}

void CheckPointActivited::OnTriggerEnter2D(engine::Collider2D& other) { TouchZone(other.gameObject()); }

void CheckPointActivited::TouchZone(engine::GameObject& other) {
  if (!HeroZone::AcceptsHero(other)) return;
  // Off for the rest of this level run.
  if (engine::Collider2D* c = _collider.get()) c->SetEnabled(false);
  ActivateObjects();
}

void CheckPointActivited::ActivateObjects() {
  // Empty entries are skipped, and each object gets one call, on the first IOnActivateObject found
  // in it or its children.
  for (const auto& entry : _listObjectActivited) {
    engine::GameObject* obj = entry.get();
    if (!obj) continue;
    // Dormant objects may still be inactive: look at those too.
    if (auto* target = obj->GetComponentInChildren<IOnActivateObject>(true)) target->ActiObject();
  }
}
