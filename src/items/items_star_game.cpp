/*
 * Lets a star be taken once during play by an object on one of the two player layers, then fires
 * its event and reports to the level manager if there is one.
 */
#include "items/items_star_game.h"

#include "core/game_level_manager.h"
#include "core/game_playing.h"
#include "core/layer_manager.h"
#include "platform/core/codec.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider_2d.h"

HT_DEFINE_COMPONENT(ItemsStarGame)

void ItemsStarGame::Describe(engine::TypeBuilder<ItemsStarGame>& t) {
  t.Field("_eventCollision", &ItemsStarGame::_eventCollision);
  t.Field("_collider", &ItemsStarGame::_collider);
}

void ItemsStarGame::Awake() {
  if (auto* collider = GetComponent<engine::Collider2D>()) _collider = collider->handle<engine::Collider2D>();
}

void ItemsStarGame::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!IsGamePlaying() || !gameObject().activeInHierarchy()) return;
  const int layer = other.gameObject().layer();
  if (layer != LayerManager::layerPlayer && layer != LayerManager::layerIgnorePlayer) return;
  // Deactivated before the event and the count, so a second hero touching in the same step fails
  // the active check above and the star counts once.
  gameObject().SetActive(false);
  _eventCollision.Invoke();
  if (GameLevelManager::Instance) GameLevelManager::Instance->UpdateStarGame();
}
