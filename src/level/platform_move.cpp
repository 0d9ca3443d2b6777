#include "level/platform_move.h"

#include "core/game_playing.h"
#include "core/layer_manager.h"
#include "heroes/character_hero_red.h"
#include "heroes/player_manager.h"
#include "level/object_move_path.h"
#include "platform/core/codec.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/physics/capsule_collider_2d.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/collision_2d.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/rigidbody_2d.h"

HT_DEFINE_COMPONENT(PlatformMove)

void PlatformMove::Describe(engine::TypeBuilder<PlatformMove>& t) {
  t.Field("_localEntry", &PlatformMove::_localEntry)
      .Field("_isMove", &PlatformMove::_isMove)
      .Field("_pathMove", &PlatformMove::_pathMove)
      .Field("_listObjCollision", &PlatformMove::_listObjCollision)
      .Method("ActiObject", &PlatformMove::ActiObject)
      .Method("StopMove", &PlatformMove::StopMove)
      .Method("ResetObject", &PlatformMove::ResetObject);
}

void PlatformMove::Awake() {
  if (!_pathMove) {
    if (auto* path = GetComponent<ObjectMovePath>()) _pathMove = path->handle<ObjectMovePath>();
  }
  _listObjCollision.reserve(PlatformRiders::kReserve);
}

void PlatformMove::Start() {
  _localEntry = transform().position();
  _isMove = false;
}

void PlatformMove::FixedUpdate() {
  if (!IsGamePlaying() || !_isMove) return;
  ObjectMovePath* path = _pathMove.get();
  if (!path) return;
  engine::GameObject* hovering = HoverRider();
  const engine::Vec2 before = transform().position();
  path->Movement();
  const engine::Vec2 movement = transform().position() - before;
  PlatformRiders::Carry(_listObjCollision, movement);
  if (hovering && (movement.x != 0 || movement.y != 0)) hovering->transform().Translate(movement, true);
}

engine::GameObject* PlatformMove::HoverRider() const {
  PlayerManager* roster = PlayerManager::Instance;
  engine::GameObject* hero = roster ? roster->GetHeroCurrent() : nullptr;
  if (!hero || !hero->activeInHierarchy()) return nullptr;
  const auto* red = hero->GetComponent<CharacterHeroRed>();
  const auto* capsule = hero->GetComponent<engine::CapsuleCollider2D>();
  const auto* body = hero->GetComponent<engine::Rigidbody2D>();
  const engine::PhysicsSystem* physics = world().GetSystem<engine::PhysicsSystem>();
  if (!red || !capsule || !body || !physics) return nullptr;
  for (const auto& h : _listObjCollision) {
    if (h.get() == hero) return nullptr;
  }
  // The same ray as the hover's own: down from the bottom of the capsule, as far as it holds.
  const engine::Vec2 origin = body->position() + capsule->offset() + engine::Vec2{0, -0.5f * capsule->size().y};
  const engine::LayerMask ground{static_cast<uint32_t>(LayerManager::layerMaskGround)};
  const engine::RaycastHit2D hit = physics->Raycast(origin, {0, -1}, red->limitAction().x, ground);
  return hit && &hit.collider->gameObject() == &gameObject() ? hero : nullptr;
}

void PlatformMove::OnCollisionEnter2D(const engine::Collision2D& collision) {
  if (collision.gameObject && PlatformRiders::FromAbove(collision, transform())) {
    PlatformRiders::Board(_listObjCollision, *collision.gameObject);
  }
}

void PlatformMove::OnCollisionExit2D(const engine::Collision2D& collision) {
  if (collision.gameObject) PlatformRiders::Leave(_listObjCollision, *collision.gameObject);
}

void PlatformMove::ResetObject() {
  transform().SetPosition3({_localEntry.x, _localEntry.y, 0});
  _isMove = false;
}
