#pragma once
// What a moving platform carries: the objects resting on top of it, boarded when a contact
// begins above the platform's position and left when it ends, moved by the platform's own
// displacement of each step.

#include <vector>

#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace engine {
class GameObject;
class Transform;
struct Collision2D;
}  // namespace engine

namespace PlatformRiders {

using List = std::vector<engine::Handle<engine::GameObject>>;

// Room for the riders a platform takes at once, made when it is created.
inline constexpr size_t kReserve = 8;

// A contact whose first point lies strictly higher than the platform's position.
bool FromAbove(const engine::Collision2D& _collision, const engine::Transform& _platform);
void Board(List& _list, engine::GameObject& _obj);
void Leave(List& _list, const engine::GameObject& _obj);
// Each rider moves by `_movement` along its own axes.
void Carry(const List& _list, engine::Vec2 _movement);

}  // namespace PlatformRiders
