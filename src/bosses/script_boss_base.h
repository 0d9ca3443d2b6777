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

#include <cstdint>

#include "core/enum.h"
#include "core/game_interfaces.h"
#include "platform/core/event.h"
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
// The current hero's position (the origin without a roster).
engine::Vec2 BossHeroPosition();
// The hero within `distance` of `from` inside the cone of `fov` degrees around `direction`,
// the direction turned round while the sprite is flipped.
float BossViewDirection(const engine::SpriteRenderer* sprite, float direction);
bool BossSeesHero(engine::Vec2 from, const engine::SpriteRenderer* sprite, float distance, float direction, float fov);
// A melee hit box put on the side its owner faces, mirrored on the left.
void BossPlaceHitBox(engine::Transform& box, engine::Vec2 localEntry, bool isRight);

namespace engine {
class Animator;
class Rigidbody2D;
}  // namespace engine
class GUIMapBoss;

// Runs the one of three steps that belongs to `status`; `moving` is the boss's walk or flight.
template <class Idle, class Move, class Attack>
void BossOnStatus(Enum::EnemyStatus status, Enum::EnemyStatus moving, Idle&& idle, Move&& move, Attack&& attack) {
  if (status == Enum::EnemyStatus::Idle) {
    idle();
  } else if (status == moving) {
    move();
  } else if (status == Enum::EnemyStatus::Attack) {
    attack();
  }
}

void BossSetBool(engine::Animator* animator, const char* name, bool value);
void BossSetFloat(engine::Animator* animator, const char* name, float value);

// The life cycle every boss shares: hidden until the arena brings it on, the appear clip, the
// fight, the death that pays and finishes the level.
void BossHide(GUIMapBoss* gui, engine::GameObject& self);
// Active at full health (the bar full but not shown), kinematic while the appear clip plays.
void BossAppear(engine::GameObject& self, GUIMapBoss* gui, float hp, engine::Rigidbody2D* body,
                engine::Animator* animator);
// The bar shown and play back; `body` (a walker's) turns dynamic, a flyer passes none.
void BossStartFight(GUIMapBoss* gui, engine::Rigidbody2D* body);
// Death: the event, the level finished, the bar hidden, the gold paid, the boss out of the
// enemies' way and falling with a solid first collider, the die clip.
void BossDie(const engine::Event<>& eventDie, GUIMapBoss* gui, int32_t goldReward, engine::GameObject& self,
             engine::Rigidbody2D* body, engine::Animator* animator);

// A hit on a boss: ignored for no damage, outside play, and while it has no health left (dead,
// or not yet on), so a dead boss never dies twice. `die` runs on the killing hit; any other
// hit but damage over time raises `eventTakeDamage`; the bar follows.
template <class Die>
void BossTakeDamage(float& hpCurrent, float hp, float damage, bool isTimer, const engine::Event<>& eventTakeDamage,
                    GUIMapBoss* gui, Die&& die);

// A hero stomping a minion that takes stomps: the minion takes the stomp's damage as a trap's,
// the hero is pushed away unhurt.
void BossMinionStomped(ITakeDamage& minion, engine::GameObject& self, engine::GameObject* hero, float force,
                       float forceDamage);

#include "bosses/gui_map_boss.h"
#include "core/game_playing.h"

template <class Die>
void BossTakeDamage(float& hpCurrent, float hp, float damage, bool isTimer, const engine::Event<>& eventTakeDamage,
                    GUIMapBoss* gui, Die&& die) {
  if (damage == 0 || !IsGamePlaying() || hpCurrent <= 0) return;
  hpCurrent -= damage;
  if (hpCurrent <= 0) {
    hpCurrent = 0;
    die();
  } else if (!isTimer) {
    eventTakeDamage.Invoke();
  }
  if (gui) gui->ShowGUIHealth(hpCurrent, hp);
}
