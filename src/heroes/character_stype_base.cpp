/*
 * Keeps a hero's hit points and passes their changes to listeners. Damage arrives as a positive
 * amount, becomes a negative change, and ends in one shared step that clamps the value, reports
 * death and notifies. That step can also be called directly, without the check that the game is
 * being played.
 */
#include "heroes/character_stype_base.h"

#include "core/game_playing.h"
#include "platform/core/codec.h"

HT_DEFINE_ABSTRACT_COMPONENT(CharacterStypeBase)

void CharacterStypeBase::Describe(engine::TypeBuilder<CharacterStypeBase>& t) {
  t.Field("_hp", &CharacterStypeBase::_hp);
  t.Field("_hpCurrent", &CharacterStypeBase::_hpCurrent);
  t.Field("_eventHpHero", &CharacterStypeBase::_eventHpHero);
  t.Method("HeroReset", &CharacterStypeBase::HeroReset);
  t.Method("ChangeHp", &CharacterStypeBase::ChangeHp);
  t.Method("RevivalLifeHero", &CharacterStypeBase::RevivalLifeHero);
  t.Method("StartEffectiveItemsEnergy", &CharacterStypeBase::StartEffectiveItemsEnergy);
  t.Method("StayEffectiveItemsEnergy", &CharacterStypeBase::StayEffectiveItemsEnergy);
  t.Method("EndEffectiveItemsEnergy", &CharacterStypeBase::EndEffectiveItemsEnergy);
  t.Method("StartEffectiveItemsPower", &CharacterStypeBase::StartEffectiveItemsPower);
  t.Method("StayEffectiveItemsPower", &CharacterStypeBase::StayEffectiveItemsPower);
  t.Method("EndEffectiveItemsPower", &CharacterStypeBase::EndEffectiveItemsPower);
  t.Method("StartEffectiveItemsShield", &CharacterStypeBase::StartEffectiveItemsShield);
  t.Method("StayEffectiveItemsShield", &CharacterStypeBase::StayEffectiveItemsShield);
  t.Method("EndEffectiveItemsShield", &CharacterStypeBase::EndEffectiveItemsShield);
}

void CharacterStypeBase::SetVelocity(engine::Vec2, bool) {}

void CharacterStypeBase::HeroReset() {}

void CharacterStypeBase::TakeDamage(Enum::SourceDamage, engine::GameObject*, engine::Vec2, float _damage, bool) {
  if (IsGamePlaying()) ChangeHp(-_damage);
}

DataHpHero CharacterStypeBase::GetDataHp() const { return DataHpHero(_hpCurrent, _hp); }

// The guard sits here rather than in the shared step, so healing that must work outside play can
// go straight to ChangeHpInAnyStatus.
void CharacterStypeBase::ChangeHp(float _hpChange) {
  if (!IsGamePlaying()) return;
  ChangeHpInAnyStatus(_hpChange);
}

// Keeps the result between 0 and `_hp`. With a maximum of 100, 30 - 50 gives -20, stored as 0, and
// 80 + 40 gives 120, stored as 100. HeroDie runs before the listeners hear the new value.
void CharacterStypeBase::ChangeHpInAnyStatus(float _hpChange) {
  _hpCurrent += _hpChange;
  if (_hpCurrent <= 0) {
    _hpCurrent = 0;
    HeroDie();
  } else if (_hpCurrent > _hp) {
    _hpCurrent = _hp;
  }
  UpdateActionHpHero();
}

// Refills without a status check, because the roster calls it for a hero whose life was lost.
void CharacterStypeBase::RevivalLifeHero() {
  _hpCurrent = _hp;
  UpdateActionHpHero();
}

void CharacterStypeBase::UpdateActionHpHero() {
  if (!_eventHpHero.empty()) _eventHpHero.Invoke(_hpCurrent, _hp);
}
