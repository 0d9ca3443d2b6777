#include "bosses/script_boss_base.h"

#include <algorithm>
#include <cmath>

#include "core/game_interfaces.h"
#include "heroes/player_manager.h"
#include "platform/core/codec.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/sprite_renderer.h"

HT_DEFINE_COMPONENT(ScriptBossBase)

void ScriptBossBase::Describe(engine::TypeBuilder<ScriptBossBase>&) {}

bool BossHitHeroOnContact(engine::GameObject* other, engine::GameObject& attacker, Enum::SourceDamage source,
                          float force, float damage) {
  if (!PlayerManager::CheckObjectPlayer(other)) return false;
  ITakeDamage* hero = other->GetComponent<ITakeDamage>();
  if (!hero) return false;
  const engine::Vec2 away = other->transform().position() - attacker.transform().position();
  hero->TakeDamage(source, &attacker, away.Normalized() * force, damage, false);
  return true;
}

float BossAimAngle(engine::Vec2 from, engine::Vec2 to, bool isRight, float cone) {
  const engine::Vec2 d = to - from;
  float a = std::atan2(d.y, d.x) * engine::kRadToDeg;
  if (a < 0) a += 360;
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
  if (lostCurrent > lostLimit) isTarget = false;
}
