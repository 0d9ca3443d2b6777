/*
 * Shifts a layer in proportion to the hero's offset from the layer's start point, during
 * storyline, play and result only. Each step is computed from _localEntry, so shifts do not add
 * up.
 */
#include "services/back_ground_effect.h"

#include <cmath>

#include "core/game_manager.h"
#include "core/player_roster.h"
#include "platform/core/codec.h"

HT_DEFINE_COMPONENT(BackGroundEffect)

void BackGroundEffect::Describe(engine::TypeBuilder<BackGroundEffect>& t) {
  t.Field("_rangeView", &BackGroundEffect::_rangeView);
  t.Field("_movementEffectX", &BackGroundEffect::_movementEffectX);
  t.Field("_movementEffectY", &BackGroundEffect::_movementEffectY);
  t.Field("distanceX", &BackGroundEffect::distanceX);
  t.Field("distanceY", &BackGroundEffect::distanceY);
  t.Field("_localEntry", &BackGroundEffect::_localEntry);
}

void BackGroundEffect::Start() { _localEntry = transform().position(); }

void BackGroundEffect::FixedUpdate() {
  Enum::GameStatus s = GameManager::gameStatus;
  if (s != Enum::GameStatus::Storyline && s != Enum::GameStatus::Playing && s != Enum::GameStatus::Result) return;
  IPlayerRoster* roster = IPlayerRoster::Instance.get();
  // A zero range would divide by zero below.
  if (!roster || _rangeView == 0) return;
  engine::Vec2 hero = roster->GetLocalPlayer();
  distanceX = hero.x - _localEntry.x;
  // Out of range, the layer keeps its last shift. The negated test also stops a NaN distance.
  if (!(std::fabs(distanceX) < _rangeView)) return;
  distanceY = hero.y - _localEntry.y;
  // With the defaults, a hero 2 right and 4 up shifts the layer by 0.5 * 2 / 5 = 0.2 and 0.25 * 4
  // / 5 = 0.2.
  transform().SetPosition3({_localEntry.x + _movementEffectX * distanceX / _rangeView,
                            _localEntry.y + _movementEffectY * distanceY / _rangeView, 0});
}
