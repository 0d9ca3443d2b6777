/*
 * Moves a platform along its ObjectMovePath while _isMove is set and shifts its riders by the same
 * displacement. Collision callbacks keep the rider list up to date even while the platform stands
 * still, so whatever already rests on it is carried from the first moving step.
 */
#include "level/platform_move.h"

#include "core/game_playing.h"
#include "level/object_move_path.h"
#include "platform/core/codec.h"
#include "platform/core/transform.h"
#include "platform/physics/collision_2d.h"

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
  // A path already set is kept; the component on the same object is only the fallback.
  if (!_pathMove) {
    if (auto* path = GetComponent<ObjectMovePath>()) _pathMove = path->handle<ObjectMovePath>();
  }
  _listObjCollision.reserve(PlatformRiders::kReserve);
}

void PlatformMove::Start() {
  // ResetObject returns to this position, so it has to be taken before the path first moves the
  // platform.
  _localEntry = transform().position();
  _isMove = false;
}

void PlatformMove::FixedUpdate() {
  if (!IsGamePlaying() || !_isMove) return;
  ObjectMovePath* path = _pathMove.get();
  if (!path) return;
  // Must be read before Movement, because the riders' shift is the difference: from x 4 to x 4.1
  // moves each rider by 0.1.
  const engine::Vec2 before = transform().position();
  path->Movement();
  PlatformRiders::Carry(_listObjCollision, transform().position() - before);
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
