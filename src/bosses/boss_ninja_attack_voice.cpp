#include "bosses/boss_ninja_attack_voice.h"

#include "core/game_interfaces.h"
#include "heroes/player_manager.h"
#include "platform/core/codec.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider_2d.h"

HT_DEFINE_COMPONENT(BossNinjaAttackVoice)

void BossNinjaAttackVoice::Describe(engine::TypeBuilder<BossNinjaAttackVoice>& t) {
  t.Field("_damage", &BossNinjaAttackVoice::_damage)
      .Method("StartAttack", &BossNinjaAttackVoice::StartAttack)
      .Method("EndAttack", &BossNinjaAttackVoice::EndAttack);
}

void BossNinjaAttackVoice::Awake() { gameObject().SetActive(false); }

void BossNinjaAttackVoice::StartAttack() { gameObject().SetActive(true); }

void BossNinjaAttackVoice::EndAttack() { gameObject().SetActive(false); }

void BossNinjaAttackVoice::OnTriggerEnter2D(engine::Collider2D& other) {
  engine::GameObject* hero = &other.gameObject();
  if (!PlayerManager::CheckObjectPlayer(hero)) return;
  if (ITakeDamage* target = hero->GetComponent<ITakeDamage>()) {
    target->TakeDamage(Enum::SourceDamage::Enemy, &gameObject(), engine::Vec2{0, 0}, _damage, false);
  }
}
