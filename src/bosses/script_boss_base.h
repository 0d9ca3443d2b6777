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

// What every boss and minion does when a hero runs into it: hurt it and throw it back along
// the line from the attacker, `force` units per second. False when `other` is not a hero.
bool BossHitHeroOnContact(engine::GameObject* other, engine::GameObject& attacker, Enum::SourceDamage source,
                          float force, float damage);

// The direction, in degrees, of an aimed boss shot from `from` towards `to`, kept within
// `cone` degrees either side of the shooter's facing.
float BossAimAngle(engine::Vec2 from, engine::Vec2 to, bool isRight, float cone);
