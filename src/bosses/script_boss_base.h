#pragma once
// What the arena knows of its boss: where it stands and how to bring it on. Every boss derives
// from it and calls each of these first in its own override.

#include "platform/core/component.h"

class ScriptBossBase : public engine::Component {
  HT_COMPONENT(ScriptBossBase, engine::Component)

 public:
  void Awake() override {}
  void Start() override {}
  virtual void Appear() {}
};

#include "core/enum.h"
#include "platform/core/math.h"

namespace engine {
class GameObject;
}

// A boss, a minion or one of their attacks touching `other`: a hero takes the damage and is
// thrown back along the line from the attacker at `force` units per second (0: not at all).
// False when `other` is not a touchable hero.
bool BossHitHeroOnContact(engine::GameObject* other, engine::GameObject& attacker, Enum::SourceDamage source,
                          float force, float damage);

// The direction, in degrees, of an aimed boss shot from `from` towards `to`, kept within
// `cone` degrees either side of the shooter's facing.
float BossAimAngle(engine::Vec2 from, engine::Vec2 to, bool isRight, float cone);

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

// Facing, walking and sight shared by the bosses and their minions. A sprite that is not
// flipped faces right.
bool BossIsFacingRight(const engine::SpriteRenderer* sprite);
void BossChangeDirection(engine::SpriteRenderer* sprite, bool isRight);
// Moves by `next`, turns to the side it moved to (not on a zero step) and clears it.
void BossApplyMovement(engine::Transform& transform, engine::Vec2& next, engine::SpriteRenderer* sprite);
// Keeps the hero targeted while it is seen and for `lostLimit` seconds after.
void BossTrackTarget(bool seenNow, bool& isTarget, float& lostCurrent, float lostLimit, float step);
