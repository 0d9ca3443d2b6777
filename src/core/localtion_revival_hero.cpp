#include "core/localtion_revival_hero.h"

#include "core/enum.h"
#include "core/game_manager.h"
#include "core/player_roster.h"
#include "platform/core/codec.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider_2d.h"

HT_DEFINE_COMPONENT(LocaltionRevivalHero)

void LocaltionRevivalHero::Describe(engine::TypeBuilder<LocaltionRevivalHero>&) {}

void LocaltionRevivalHero::OnTriggerEnter2D(engine::Collider2D& other) { TouchZone(other.gameObject()); }

void LocaltionRevivalHero::TouchZone(engine::GameObject& other) {
  if (GameManager::gameStatus != Enum::GameStatus::Playing) return;
  // Only a touchable hero takes the point; a shielded one leaves it for a later pass.
  if (!IsPlayerObject(&other)) return;
  if (IPlayerRoster::Instance) IPlayerRoster::Instance->UpdateLocaltionRevival(transform().position());
  gameObject().SetActive(false);
}
