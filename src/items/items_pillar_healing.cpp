/*
 * Heals listed heroes a little on each physics step of play. The trigger callbacks add and remove
 * entries, and FixedUpdate heals the active ones and drops the others. The _isEffect flag follows
 * the list, on at entry and off when the last entry goes, and lets an idle pillar return early.
 */
#include "items/items_pillar_healing.h"

#include <algorithm>
#include <cstddef>

#include "core/game_playing.h"
#include "items/effective_items_pluss_hp.h"
#include "platform/core/codec.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider_2d.h"

HT_DEFINE_COMPONENT(ItemsPillarHealing)

void ItemsPillarHealing::Describe(engine::TypeBuilder<ItemsPillarHealing>& t) {
  t.Field("_healingPerSecond", &ItemsPillarHealing::_healingPerSecond);
  t.Field("_listObjEffective", &ItemsPillarHealing::_listObjEffective);
  t.Field("_isEffect", &ItemsPillarHealing::_isEffect);
}

void ItemsPillarHealing::Start() {
  _listObjEffective.clear();
  _listObjEffective.reserve(kReservedEntries);
}

void ItemsPillarHealing::OnTriggerEnter2D(engine::Collider2D& other) {
  auto* hp = other.gameObject().GetComponent<EffectiveItemsPlussHp>();
  if (!hp) return;
  _listObjEffective.push_back(hp->handle<EffectiveItemsPlussHp>());
  // Entry is accepted outside play too, so a hero already standing here is healed once play runs.
  _isEffect = true;
}

void ItemsPillarHealing::OnTriggerExit2D(engine::Collider2D& other) {
  auto* hp = other.gameObject().GetComponent<EffectiveItemsPlussHp>();
  if (!hp) return;
  auto found = std::find_if(_listObjEffective.begin(), _listObjEffective.end(),
                            [hp](const engine::Handle<EffectiveItemsPlussHp>& h) { return h.get() == hp; });
  // One entry goes per exit: a hero with two colliders inside stays listed until the second has
  // left. The search may find nothing, because FixedUpdate can have dropped the entry earlier.
  if (found != _listObjEffective.end()) _listObjEffective.erase(found);
  if (_listObjEffective.empty()) _isEffect = false;
}

void ItemsPillarHealing::FixedUpdate() {
  if (!IsGamePlaying() || !_isEffect) return;
  size_t i = 0;
  while (i < _listObjEffective.size()) {
    EffectiveItemsPlussHp* hp = _listObjEffective[i].get();
    if (hp && hp->gameObject().activeInHierarchy()) {
      // At 3 per second, each step gives 3 / 60 = 0.05.
      hp->ItemsPlussHp(_healingPerSecond / 60.0f, 0);
      ++i;
      continue;
    }
    // A hero switched out or dead leaves the list; the next entry moves into this index.
    _listObjEffective.erase(_listObjEffective.begin() + static_cast<std::ptrdiff_t>(i));
    if (_listObjEffective.empty()) {
      _isEffect = false;
      return;
    }
  }
}
