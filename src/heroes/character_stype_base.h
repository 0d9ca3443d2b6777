#pragma once
// The hero as the rest of the game sees it, whatever its colour: hit points with their
// listeners, damage, and the operations the roster, traps, the shop and the power-ups call.

#include "core/enum.h"
#include "core/game_interfaces.h"
#include "core/player_roster.h"
#include "heroes/data_hp_hero.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/math.h"

class CharacterStypeBase : public engine::Component, public ITakeDamage, public IPlayerHero {
  HT_COMPONENT(CharacterStypeBase, engine::Component)

 public:
  virtual void Appear() = 0;
  virtual void Disappear() = 0;
  virtual engine::Vec2 GetLocalCharacter() const = 0;
  virtual void SetLocalCharacter(engine::Vec2 _local, bool _isResetPhysical) = 0;
  virtual void SetStatusCharacter(Enum::PlayerStatus _status) = 0;
  virtual void SetVelocity(engine::Vec2 _velocity, bool _reset);
  virtual void HeroReset();
  void TakeDamage(Enum::SourceDamage _sourceDamage, engine::GameObject* _obj, engine::Vec2 _velocity, float _damage,
                  bool _isTimer) override;
  virtual DataHpHero GetDataHp() const;
  virtual void ChangeHp(float _hpChange);
  virtual void RevivalLifeHero();
  virtual void StartEffectiveItemsEnergy() {}
  virtual void StayEffectiveItemsEnergy() {}
  virtual void EndEffectiveItemsEnergy() {}
  virtual void StartEffectiveItemsPower() {}
  virtual void StayEffectiveItemsPower() {}
  virtual void EndEffectiveItemsPower() {}
  virtual void StartEffectiveItemsShield() {}
  virtual void StayEffectiveItemsShield() {}
  virtual void EndEffectiveItemsShield() {}

  // Steps 2 to 5 of ChangeHp, in any game status: the shop heals while the game is paused.
  void ChangeHpInAnyStatus(float _hpChange);

  engine::Event<float, float>& eventHpHero() { return _eventHpHero; }
  float hp() const { return _hp; }
  float hpCurrent() const { return _hpCurrent; }
  void SetHp(float hp) { _hp = hp; }

 protected:
  virtual void HeroDie() {}
  void UpdateActionHpHero();
  // The first activation of the hero in a level fills its hit points.
  void FillHpAtCreation() { _hpCurrent = _hp; }

  float _hp = 100;
  float _hpCurrent = 0;
  engine::Event<float, float> _eventHpHero{engine::EventSource::Code};
};
