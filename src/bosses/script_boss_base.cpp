/*
 * Supplies the behaviour that bosses and minions share as free functions, with the caller owning
 * all state and passing it in by reference or pointer. A boss goes through BossHide, BossAppear,
 * BossStartFight and BossDie in that order, while the aiming, sight, tracking and movement helpers
 * serve its steps in between. Sprites, animators, bodies and bars are optional: a null one skips
 * just its own part.
 */
#include "bosses/script_boss_base.h"

#include <algorithm>
#include <cmath>

#include "bosses/gui_map_boss.h"
#include "core/game_contain.h"
#include "core/game_interfaces.h"
#include "core/game_level_manager.h"
#include "core/layer_manager.h"
#include "core/math_game.h"
#include "heroes/player_manager.h"
#include "platform/anim/animator.h"
#include "platform/core/codec.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/sprite_renderer.h"

HT_DEFINE_COMPONENT(ScriptBossBase)

void ScriptBossBase::Describe(engine::TypeBuilder<ScriptBossBase>&) {}

bool BossHitHeroOnContact(engine::GameObject* other, engine::GameObject& attacker, Enum::SourceDamage source,
                          float force, float damage) {
  // Checked before the component lookup, so something else that can take damage is not hit here.
  if (!PlayerManager::CheckObjectPlayer(other)) return false;
  ITakeDamage* hero = other->GetComponent<ITakeDamage>();
  if (!hero) return false;
  const engine::Vec2 away = other->transform().position() - attacker.transform().position();
  hero->TakeDamage(source, &attacker, away.Normalized() * force, damage, false);
  return true;
}

// Facing right the angle is brought to between -180 and 180 and clamped around 0; facing left it
// stays between 0 and 360 and is clamped around 180. With a cone of 30, a target at 350 degrees
// becomes -10 when facing right, and one at 100 becomes 150 when facing left.
float BossAimAngle(engine::Vec2 from, engine::Vec2 to, bool isRight, float cone) {
  const engine::Vec2 d = to - from;
  float a = std::atan2(d.y, d.x) * engine::kRadToDeg;
  if (a < 0) a += 360;
  // Adding 360 to a tiny negative angle can round to exactly 360, which becomes 0 here.
  if (a >= 360) a -= 360;
  if (isRight) {
    if (a > 180) a -= 360;
    return std::clamp(a, -cone, cone);
  }
  return std::clamp(a, 180 - cone, 180 + cone);
}

bool BossIsFacingRight(const engine::SpriteRenderer* sprite) { return !sprite || !sprite->flipX(); }

void BossChangeDirection(engine::SpriteRenderer* sprite, bool isRight) {
  if (sprite) sprite->SetFlipX(!isRight);
}

void BossApplyMovement(engine::Transform& transform, engine::Vec2& next, engine::SpriteRenderer* sprite) {
  transform.SetPosition(transform.position() + next);
  if (next.x > 0) {
    BossChangeDirection(sprite, true);
  } else if (next.x < 0) {
    BossChangeDirection(sprite, false);
  }
  // Cleared so that the caller can gather the next step from zero and this one is not applied
  // twice.
  next = {0, 0};
}

void BossTrackTarget(bool seenNow, bool& isTarget, float& lostCurrent, float lostLimit, float step) {
  if (seenNow) {
    isTarget = true;
    lostCurrent = 0;
    return;
  }
  if (!isTarget) return;
  lostCurrent += step;
  // The limit itself still counts as tracked: with a limit of 2 and steps of 0.5 the fourth unseen
  // step keeps the target and the fifth drops it. The clock goes back to 0 at the next sighting.
  if (lostCurrent > lostLimit) isTarget = false;
}

engine::Vec2 BossHeroPosition() {
  const PlayerManager* roster = PlayerManager::Instance;
  return roster ? roster->GetLocalPlayer() : engine::Vec2{};
}

float BossViewDirection(const engine::SpriteRenderer* sprite, float direction) {
  return BossIsFacingRight(sprite) ? direction : direction + 180;
}

bool BossSeesHero(engine::Vec2 from, const engine::SpriteRenderer* sprite, float distance, float direction,
                  float fov) {
  return MathGame::ScanObject(from, BossHeroPosition(), distance, BossViewDirection(sprite, direction), fov);
}

void BossPlaceHitBox(engine::Transform& box, engine::Vec2 localEntry, bool isRight) {
  // Only x is mirrored: an entry of (2, 1) becomes (-2, 1) on the left.
  box.SetLocalPosition(isRight ? localEntry : engine::Vec2{-localEntry.x, localEntry.y});
  box.SetLocalScale(isRight ? engine::Vec2{1, 1} : engine::Vec2{-1, 1});
}

void BossSetBool(engine::Animator* animator, const char* name, bool value) {
  if (animator) animator->SetBool(name, value);
}

void BossSetFloat(engine::Animator* animator, const char* name, float value) {
  if (animator) animator->SetFloat(name, value);
}

void BossHide(GUIMapBoss* gui, engine::GameObject& self) {
  if (gui) gui->HideGUI();
  self.SetActive(false);
}

void BossAppear(engine::GameObject& self, GUIMapBoss* gui, float hp, engine::Rigidbody2D* body,
                engine::Animator* animator) {
  self.SetActive(true);
  if (gui) gui->ShowGUIHealth(hp, hp);
  if (body) body->SetBodyType(engine::RigidbodyType2D::Kinematic);
  BossSetBool(animator, "isAppear", true);
}

void BossStartFight(GUIMapBoss* gui, engine::Rigidbody2D* body) {
  if (body) body->SetBodyType(engine::RigidbodyType2D::Dynamic);
  if (gui) gui->ShowGUI();
  // PlayingMapBoss sets the status to Playing and brings back the play screens.
  if (GameLevelManager* level = GameLevelManager::Instance) level->PlayingMapBoss();
}

void BossDie(const engine::Event<>& eventDie, GUIMapBoss* gui, int32_t goldReward, engine::GameObject& self,
             engine::Rigidbody2D* body, engine::Animator* animator) {
  eventDie.Invoke();
  // Must come before the gold: PlussGold saves the wallet by itself only once the status is
  // GameFinish, so a reward paid earlier would miss that save.
  if (GameLevelManager* level = GameLevelManager::Instance) level->GameFinish();
  if (gui) gui->HideGUI();
  if (GameContain* wallet = GameContain::Instance) wallet->PlussGold(goldReward);
  self.SetLayer(LayerManager::layerIgnoreEnemy);
  if (body) body->SetBodyType(engine::RigidbodyType2D::Dynamic);
  if (auto* first = self.GetComponent<engine::Collider2D>()) first->SetIsTrigger(false);
  BossSetBool(animator, "isDie", true);
}

void BossMinionStomped(ITakeDamage& minion, engine::GameObject& self, engine::GameObject* hero, float force,
                       float forceDamage) {
  if (!PlayerManager::CheckObjectPlayer(hero)) return;
  minion.TakeDamage(Enum::SourceDamage::Trap, nullptr, engine::Vec2{0, 0}, forceDamage, false);
  // Zero damage leaves only the push, through the same path as a harmful contact.
  BossHitHeroOnContact(hero, self, Enum::SourceDamage::Enemy, force, 0);
}
