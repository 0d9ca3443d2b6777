/*
 * Activates its whole game object for a shout and deactivates it afterwards, handing each trigger
 * contact to the shared helper with zero force.
 */
#include "bosses/boss_ninja_attack_voice.h"

#include "bosses/script_boss_base.h"
#include "platform/core/codec.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider_2d.h"

HT_DEFINE_COMPONENT(BossNinjaAttackVoice)

void BossNinjaAttackVoice::Describe(engine::TypeBuilder<BossNinjaAttackVoice>& t) {
  t.Field("_damage", &BossNinjaAttackVoice::_damage)
      .Method("StartAttack", &BossNinjaAttackVoice::StartAttack)
      .Method("EndAttack", &BossNinjaAttackVoice::EndAttack);
}

// Starts inactive, so nothing is hurt before the first StartAttack. The owner has to make that
// call, since an inactive object gets no updates.
void BossNinjaAttackVoice::Awake() { gameObject().SetActive(false); }

void BossNinjaAttackVoice::StartAttack() { gameObject().SetActive(true); }

void BossNinjaAttackVoice::EndAttack() { gameObject().SetActive(false); }

void BossNinjaAttackVoice::OnTriggerEnter2D(engine::Collider2D& other) {
  BossHitHeroOnContact(&other.gameObject(), gameObject(), Enum::SourceDamage::Enemy, 0, _damage);
}
