/*
 * Answers the heroes' questions about ground, walls, slopes and nearby objects by forwarding them
 * to the hero's collision component. A missing component counts as nothing found, so callers need
 * no null check of their own.
 */
#include "heroes/hero_probes.h"

#include "core/game_interfaces.h"
#include "heroes/character_collision.h"
#include "platform/core/game_object.h"

namespace HeroProbes {

engine::Handle<CharacterCollision> Find(engine::GameObject& hero) {
  CharacterCollision* c = hero.GetComponent<CharacterCollision>();
  return c ? c->handle<CharacterCollision>() : engine::Handle<CharacterCollision>();
}

bool Grounded(CharacterCollision* probes) { return probes && probes->CheckGroundedVertical(false); }

bool WallAhead(CharacterCollision* probes, bool _isRight, bool _isMathAngleForward) {
  return probes && probes->CheckGroundedHorizontal(_isRight, _isMathAngleForward);
}

float AngleBelow(CharacterCollision* probes, float _distanceRay, bool _isMoveRight) {
  return probes ? probes->MathAngleGroundBelow(_distanceRay, _isMoveRight) : 0.0f;
}

// The result points into the component's own list, the same one PushTargets returns, so use it
// before asking again and don't keep it beyond the component's life.
const Found* StompTargets(CharacterCollision* probes) {
  if (!probes || !probes->CheckDirectionBelow<IForceVertical>(false)) return nullptr;
  return &probes->listColliderCollision;
}

// Either interface is enough for a collider to count as a target.
const Found* PushTargets(CharacterCollision* probes, bool _isRight) {
  if (!probes || !probes->CheckDirectionForward<IMovementHorizontal, IForceHorizontal>(_isRight, false)) {
    return nullptr;
  }
  return &probes->listColliderCollision;
}

}  // namespace HeroProbes
