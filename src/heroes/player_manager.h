#pragma once
// The level's roster of the three heroes: which one is on screen, switching them on the hero
// buttons (carrying running power-ups across), one life per hero, deaths (the next hero comes
// in at the revival point after 1 s, or the game is over), the camera's start, and the answers
// enemies, traps, pickups and screens need about the player.

#include <functional>

#include "core/enum.h"
#include "core/player_roster.h"
#include "heroes/carried_power_ups.h"
#include "heroes/data_hp_hero.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/singleton.h"

namespace engine {
class BoxCollider2D;
}
class CharacterStypeBase;

class PlayerManager final : public engine::Component, public IPlayerRoster {
  HT_COMPONENT(PlayerManager, engine::Component)

 public:
  using DataHpHero = ::DataHpHero;
  using LifeAction = std::function<void(bool)>;
  using HpAction = std::function<void(float, float)>;

  static constexpr float kTimeWaitRevival = 1.0f;

  // The current level's roster; null outside a level.
  static engine::LevelSingleton<PlayerManager> Instance;

  void ResetAllHero() override;
  void AddEventSelectionHero() override;
  void ChangeStypePlayer(Enum::PlayerStype _stypeHero);
  void NextChangeStypeHero();
  void HeroDie(Enum::PlayerStype _hero);
  void RevivalLifeHero(Enum::PlayerStype _hero);
  bool RevivalLifeFirstLostHero() override;
  bool CheckLifeHero(Enum::PlayerStype _hero) const;
  void AddEventLife(Enum::PlayerStype _hero, const engine::Component& owner, LifeAction _action);
  void RemoveEventLife(Enum::PlayerStype _hero, const engine::Component& owner);
  DataHpHero GetDataHpHero(Enum::PlayerStype _stypeHero) const;
  void PlussHpHero(Enum::PlayerStype _stypeHero, float _hpPluss);
  void AddEventHpHero(const engine::Component& owner, HpAction _action);
  void RemoveEventHpHero(const engine::Component& owner);
  void ResetActionHero(Enum::PlayerStype _hero);
  void UpdateLocaltionRevival(engine::Vec2 _localtion) override;
  static bool CheckObjectPlayer(const engine::GameObject* obj);
  static Enum::PlayerStype StypeHero(const engine::GameObject* obj);
  static Enum::PlayerStype StypeHeroCurrent();
  engine::GameObject* GetHeroCurrent() const;
  engine::Vec2 GetLocalPlayer() const override;
  void PlussBullet(int _bullet);
  static bool CheckHeroEnergy() { return true; }
  void SetLocalPlayer(engine::Vec2 _local, bool _isResetPhysical);
  void SetLocalPlayer(engine::Vec2 _local, engine::Vec2 _velocityAdd, bool _isResetPhysical);

  // The hp listeners of the hero on screen; each hero chains into it while on screen.
  engine::Event<float, float>& eventHpHero() { return _eventHpHero; }
  Enum::PlayerStype stypeHeroCurrent() const { return _stypeHeroCurrent; }
  Enum::PlayerStype stypeHeroNext() const { return _stypeHeroNext; }
  engine::Vec2 localtionRevival() const { return _localtionRevival; }
  engine::Vec2 localtionChangeHero() const { return _localtionChangeHero; }
  CharacterStypeBase* Hero(Enum::PlayerStype _hero) const;
  // Level data sets these; tests and tools may set them by code.
  void SetHeroes(CharacterStypeBase* red, CharacterStypeBase* blue, CharacterStypeBase* green);
  void SetPointStart(engine::GameObject* point);
  void SetColliderLimitCamera(engine::BoxCollider2D* box);
  void SetRangeTargetCamera(engine::Vec2 range) { _rangeTargetCamera = range; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void SetCameraViewPlayer(engine::Vec2 _localAppear);
  engine::Coroutine WaitTimeResult(float _time, std::function<void()> _action);
  void HeroRevival();
  void SelectionHeroRed();
  void SelectionHeroBlue();
  void SelectionHeroGreen();
  // Activates the hero's object (it enters the level) and fires its designer event.
  void SelectionHero(Enum::PlayerStype _hero);
  void GetDataEffect(const engine::GameObject& obj);
  void SetDataEffect(const engine::GameObject& obj);
  bool CheckLifehero(Enum::PlayerStype _hero) const { return CheckLifeHero(_hero); }
  bool* LifeFlag(Enum::PlayerStype _hero);
  engine::Event<bool>* LifeList(Enum::PlayerStype _hero);
  Enum::PlayerStype ChooseRevivalHero(int draw) const;

  engine::Handle<engine::GameObject> _tfPointStart;
  engine::Handle<CharacterStypeBase> _objHeroRed;
  engine::Handle<CharacterStypeBase> _objHeroBlue;
  engine::Handle<CharacterStypeBase> _objHeroGreen;
  engine::Event<> _eventHeroRed;
  engine::Event<> _eventHeroBlue;
  engine::Event<> _eventHeroGreen;
  engine::Handle<engine::BoxCollider2D> _colliderLimitCamera;
  engine::Vec2 _rangeTargetCamera{2, 1.5f};
  bool _lifeHeroRed = false;
  bool _lifeHeroBlue = false;
  bool _lifeHeroGreen = false;
  engine::Event<bool> _eventLifeHeroRed{engine::EventSource::Code};
  engine::Event<bool> _eventLifeHeroBlue{engine::EventSource::Code};
  engine::Event<bool> _eventLifeHeroGreen{engine::EventSource::Code};
  engine::Event<float, float> _eventHpHero{engine::EventSource::Code};
  Enum::PlayerStype _stypeHeroCurrent = Enum::PlayerStype::Null;
  Enum::PlayerStype _stypeHeroNext = Enum::PlayerStype::Null;
  engine::Vec2 _localtionRevival{};
  engine::Vec2 _localtionChangeHero{};
  CarriedPowerUps _carriedPowerUps;
};
