/*
 * Keeps and moves the rider list of a platform. The list belongs to the caller and holds handles,
 * so a rider that no longer exists reads as null and is skipped by Carry until Leave erases it.
 */
#include "level/platform_riders.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/physics/collision_2d.h"

namespace PlatformRiders {

bool FromAbove(const engine::Collision2D& _collision, const engine::Transform& _platform) {
  // The count is tested first because contact 0 exists only when there is at least one.
  return _collision.contactCount > 0 && _collision.GetContact(0).point.y > _platform.position().y;
}

void Board(List& _list, engine::GameObject& _obj) {
  // One entry per object: a duplicate would make Carry move that rider twice in a step.
  for (const auto& h : _list) {
    if (h.get() == &_obj) return;
  }
  _list.push_back(_obj.handle());
}

void Leave(List& _list, const engine::GameObject& _obj) {
  // Gone riders leave with it.
  std::erase_if(_list, [&_obj](const engine::Handle<engine::GameObject>& h) {
    const engine::GameObject* o = h.get();
    return !o || o == &_obj;
  });
}

void Carry(const List& _list, engine::Vec2 _movement) {
  if (_movement.x == 0 && _movement.y == 0) return;
  for (const auto& h : _list) {
    if (engine::GameObject* o = h.get()) o->transform().Translate(_movement, true);
  }
}

}  // namespace PlatformRiders
