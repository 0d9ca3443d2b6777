#pragma once
// What the level's trigger zones accept as the hero passing.

#include "core/enum.h"
#include "core/game_manager.h"
#include "core/layer_manager.h"
#include "platform/core/game_object.h"

namespace HeroZone {

// During play, an object on "Player" or "Ignore Player": the hero, touchable or not.
inline bool AcceptsHero(const engine::GameObject& other) {
  if (GameManager::gameStatus != Enum::GameStatus::Playing) return false;
  const int layer = other.layer();
  return layer == LayerManager::layerPlayer || layer == LayerManager::layerIgnorePlayer;
}

}  // namespace HeroZone
