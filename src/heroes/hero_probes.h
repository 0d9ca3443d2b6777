#pragma once
// The collision probes as the heroes ask them: ground below, a wall ahead, the slope angle
// under the feet, and the objects ahead or below that a hero pushes or stomps.

#include <vector>

#include "platform/core/handle.h"

namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine
class CharacterCollision;

namespace HeroProbes {

using Found = std::vector<engine::Handle<engine::Collider2D>>;

engine::Handle<CharacterCollision> Find(engine::GameObject& hero);
bool Grounded(CharacterCollision* probes);
bool WallAhead(CharacterCollision* probes, bool _isRight, bool _isMathAngleForward);
// Slope angle of the ground under the bottom edge within `_distanceRay`; 0 when none.
float AngleBelow(CharacterCollision* probes, float _distanceRay, bool _isMoveRight);
// Non-trigger colliders below that carry IForceVertical; null when there are none.
const Found* StompTargets(CharacterCollision* probes);
// Non-trigger colliders ahead that carry IMovementHorizontal or IForceHorizontal.
const Found* PushTargets(CharacterCollision* probes, bool _isRight);

}  // namespace HeroProbes
