/*
 * Runs a path mover only between a hero's landing and a hero's contact ending. Entering contacts
 * from above add riders, and a hero among them also sets _isMove; ending contacts undo both. While
 * the flag is set and the game is playing, FixedUpdate moves the platform and passes its
 * displacement to PlatformRiders::Carry.
 */
#include "level/platform_move_collision.h"

#include "core/game_playing.h"
#include "heroes/player_manager.h"
#include "level/object_move_path.h"
#include "platform/core/codec.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/collision_2d.h"

HT_DEFINE_COMPONENT(PlatformMoveCollision)

void PlatformMoveCollision::Describe(engine::TypeBuilder<PlatformMoveCollision>& t) {
  t.Field("_localEntry", &PlatformMoveCollision::_localEntry)
      .Field("_isMove", &PlatformMoveCollision::_isMove)
      .Field("_pathMove", &PlatformMoveCollision::_pathMove)
      .Field("_localMovementLast", &PlatformMoveCollision::_localMovementLast)
      .Field("_localMovement", &PlatformMoveCollision::_localMovement)
      .Field("_listObjCollision", &PlatformMoveCollision::_listObjCollision)
      .Field("_collider2D", &PlatformMoveCollision::_collider2D)
      .Method("ResetObject", &PlatformMoveCollision::ResetObject);
}

void PlatformMoveCollision::Awake() {
  if (!_pathMove) {
    if (auto* path = GetComponent<ObjectMovePath>()) _pathMove = path->handle<ObjectMovePath>();
  }
  // The reserve below only saves early reallocations; the list still grows if more than eight
  // riders board.
  if (auto* c = GetComponent<engine::Collider2D>()) _collider2D = c->handle<engine::Collider2D>();
  _listObjCollision.reserve(PlatformRiders::kReserve);
}

void PlatformMoveCollision::Start() {
  _localEntry = transform().position();
  _isMove = false;
}

// The diagnostics go out at debug level: a line every step would fill the trace.
void PlatformMoveCollision::OnCollisionEnter2D(const engine::Collision2D& collision) {
  engine::GameObject* other = collision.gameObject;
  // Contacts that are not from above are dropped before the hero check, so a hero touching from
  // below neither starts the platform nor becomes a rider.
  if (!other || !PlatformRiders::FromAbove(collision, transform())) return;
  if (PlayerManager::StypeHero(other) != Enum::PlayerStype::Null) {
    _isMove = true;
    engine::Log::Debug("move");
  }
  // Runs for heroes and other objects alike; only the flag above depends on being a hero.
  PlatformRiders::Board(_listObjCollision, *other);
  engine::Log::Debug("Dadsa");
}

void PlatformMoveCollision::OnCollisionExit2D(const engine::Collision2D& collision) {
  engine::GameObject* other = collision.gameObject;
  if (!other) return;
  if (PlayerManager::StypeHero(other) != Enum::PlayerStype::Null) {
    _isMove = false;
    engine::Log::Debug("het");
  }
  // Leave is called for objects that never boarded too, such as one that touched from below; it
  // then finds no match to remove.
  PlatformRiders::Leave(_listObjCollision, *other);
}

void PlatformMoveCollision::FixedUpdate() {
  if (!IsGamePlaying() || !_isMove) return;
  engine::Log::Debug("dsad");
  // The positions before and after Movement have to bracket it. Without a path both are equal, the
  // difference is zero and Carry returns at once.
  _localMovementLast = transform().position();
  if (ObjectMovePath* path = _pathMove.get()) path->Movement();
  _localMovement = transform().position();
  PlatformRiders::Carry(_listObjCollision, _localMovement - _localMovementLast);
}

void PlatformMoveCollision::ResetObject() {
  transform().SetPosition3({_localEntry.x, _localEntry.y, 0});
  _isMove = false;
  // Emptied so that objects which rode before the reset are not moved along with the platform
  // afterwards; they board again with a new contact from above.
  _listObjCollision.clear();
}
