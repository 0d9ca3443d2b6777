/*
 * Keeps a list of heroes in the trigger and damages each listed entry on every physics step of
 * play. The enter and exit callbacks add and remove entries, while `_isEffect` tells whether the
 * list has any, letting FixedUpdate leave early.
 */
#include "level/trap_fire.h"

#include <algorithm>

#include "core/game_interfaces.h"
#include "core/game_playing.h"
#include "heroes/player_manager.h"
#include "platform/core/codec.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider_2d.h"

HT_DEFINE_COMPONENT(TrapFire)

void TrapFire::Describe(engine::TypeBuilder<TrapFire>& t) {
  t.Field("_damagePerSecond", &TrapFire::_damagePerSecond);
  t.Field("_listObjDamage", &TrapFire::_listObjDamage);
  t.Field("_isEffect", &TrapFire::_isEffect);
}

void TrapFire::Awake() { _listObjDamage.reserve(kListReserve); }

void TrapFire::OnTriggerEnter2D(engine::Collider2D& other) {
  engine::GameObject& obj = other.gameObject();
  if (!PlayerManager::CheckObjectPlayer(&obj)) return;
  // Every contact is listed, even a second one of the same hero: each burns.
  _listObjDamage.push_back(obj.handle());
  _isEffect = true;
}

void TrapFire::OnTriggerExit2D(engine::Collider2D& other) {
  auto it = std::find(_listObjDamage.begin(), _listObjDamage.end(), &other.gameObject());
  if (it == _listObjDamage.end()) return;
  // Removes one entry only, so a hero listed for two contacts burns on at the single rate until
  // the second exit.
  _listObjDamage.erase(it);
  if (_listObjDamage.empty()) _isEffect = false;
}

void TrapFire::FixedUpdate() {
  if (!IsGamePlaying() || !_isEffect) return;
  // A setting of 30 gives 0.5 per step for each entry.
  const float damage = _damagePerSecond / kStepsPerSecond;
  size_t i = 0;
  // The walk uses an index because erasing from a vector invalidates iterators from that point on.
  while (i < _listObjDamage.size()) {
    engine::GameObject* obj = _listObjDamage[i].get();
    if (obj && obj->activeInHierarchy()) {
      if (ITakeDamage* victim = obj->GetComponent<ITakeDamage>()) {
        victim->TakeDamage(Enum::SourceDamage::Trap, &gameObject(), engine::Vec2{0, 0}, damage, true);
      }
      ++i;
      continue;
    }
    // Gone or switched out: dropped unhurt, and the walk goes on at the same place.
    _listObjDamage.erase(_listObjDamage.begin() + static_cast<std::ptrdiff_t>(i));
    if (_listObjDamage.empty()) {
      _isEffect = false;
      break;
    }
  }
}
