/*
 * Moves a box sideways by the amount its pusher hands it. MovementForward drops the vertical part,
 * passes the push to movable neighbours ahead, then tests for a wall and moves by what is left.
 * Each neighbouring BoxMovePush does the same in turn, so the far end of a row moves first. Start
 * records the position that ResetObject restores.
 */
#include "level/box_move_push.h"

#include "heroes/character_collision.h"
#include "platform/core/codec.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"

HT_DEFINE_COMPONENT(BoxMovePush)

void BoxMovePush::Describe(engine::TypeBuilder<BoxMovePush>& t) {
  t.Field("_characterCollision", &BoxMovePush::_characterCollision)
      .Field("_nextMovemet", &BoxMovePush::_nextMovemet)
      .Field("_localEntry", &BoxMovePush::_localEntry)
      .Method("ResetObject", &BoxMovePush::ResetObject);
}

void BoxMovePush::Awake() {
  // A handle set in level data wins; the object's own component is just the fallback.
  if (!_characterCollision) {
    if (auto* c = GetComponent<CharacterCollision>()) _characterCollision = c->handle<CharacterCollision>();
  }
}

void BoxMovePush::Start() { _localEntry = transform().position(); }

void BoxMovePush::MovementForward(engine::GameObject*, engine::Vec2 _movement) {
  // A push of {0.2, 0.5} becomes {0.2, 0}, and neighbours receive that same value.
  _nextMovemet = {_movement.x, 0};
  if (_movement.x != 0) {
    const bool right = _movement.x > 0;
    // Without probes the box still moves, but it neither pushes neighbours nor stops at walls.
    if (CharacterCollision* probes = _characterCollision.get()) {
      // The boxes in front move first, so a row moves as one and stops at the wall ahead of it.
      if (probes->CheckDirectionForward<IMovementHorizontal>(right, false)) {
        for (const engine::Handle<engine::Collider2D>& h : probes->listColliderCollision) {
          engine::Collider2D* c = h.get();
          if (!c) continue;
          if (auto* next = c->gameObject().GetComponent<IMovementHorizontal>()) {
            next->MovementForward(&gameObject(), _nextMovemet);
          }
        }
      }
      // Tested after the boxes ahead have moved, so the result reflects their new places.
      if (probes->CheckGroundedHorizontal(right)) _nextMovemet.x = 0;
    }
  }
  transform().Translate(_nextMovemet, true);
}

void BoxMovePush::ResetObject() {
  gameObject().SetActive(true);
  transform().SetPosition3({_localEntry.x, _localEntry.y, 0});
  // Clears the body's speed, so a box reset in mid-fall does not carry its fall into the new
  // start.
  if (auto* rb = GetComponent<engine::Rigidbody2D>()) rb->SetVelocity({0, 0});
}
