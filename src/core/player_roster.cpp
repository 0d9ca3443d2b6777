/*
 * Checks for null and removal first, then the layer, and looks up the component last.
 */
#include "core/player_roster.h"

#include "core/layer_manager.h"
#include "platform/core/game_object.h"

bool IsPlayerObject(const engine::GameObject* obj) {
  return obj && !obj->destroyed() && obj->layer() == LayerManager::layerPlayer &&
         obj->GetComponent<IPlayerHero>() != nullptr;
}
