/*
 * Ends the level through GameLevelManager when HeroZone accepts the object that touched it, then
 * switches itself off.
 */
#include "core/check_point_finish_game.h"

#include "core/game_level_manager.h"
#include "core/hero_zone.h"
#include "platform/core/codec.h"
#include "platform/physics/collider_2d.h"

HT_DEFINE_COMPONENT(CheckPointFinishGame)

void CheckPointFinishGame::Describe(engine::TypeBuilder<CheckPointFinishGame>&) {}

void CheckPointFinishGame::OnTriggerEnter2D(engine::Collider2D& other) { TouchZone(other.gameObject()); }

void CheckPointFinishGame::TouchZone(engine::GameObject& other) {
  if (!HeroZone::AcceptsHero(other)) return;
  if (GameLevelManager::Instance) GameLevelManager::Instance->GameFinish();
  // Runs even without a level manager, so one accepted crossing uses up the zone.
  gameObject().SetActive(false);
}
