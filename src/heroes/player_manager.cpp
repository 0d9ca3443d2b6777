/*
 * Runs the three-hero roster: it decides who is on screen, tracks one life flag per hero and moves
 * the game on after a death. A switch made on the buttons has two halves: ChangeStypePlayer sends
 * the old hero off and saves its power-ups and position, then NextChangeStypeHero brings in the
 * new one. A death takes another path, through a timed wait to HeroRevival. ResetAllHero must run
 * before a hero can be picked, since the life flags start out false.
 */
#include "heroes/player_manager.h"

#include <cmath>

#include "core/game_contain.h"
#include "core/game_level_manager.h"
#include "core/game_manager.h"
#include "core/layer_manager.h"
#include "heroes/character_stype_base.h"
#include "heroes/hero_screens.h"
#include "platform/core/codec.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider_2d.h"
#include "services/camera_game_level.h"

HT_DEFINE_COMPONENT(PlayerManager)

engine::LevelSingleton<PlayerManager> PlayerManager::Instance;

void PlayerManager::Describe(engine::TypeBuilder<PlayerManager>& t) {
  t.Field("_tfPointStart", &PlayerManager::_tfPointStart);
  t.Field("_objHeroRed", &PlayerManager::_objHeroRed);
  t.Field("_objHeroBlue", &PlayerManager::_objHeroBlue);
  t.Field("_objHeroGreen", &PlayerManager::_objHeroGreen);
  t.Field("_eventHeroRed", &PlayerManager::_eventHeroRed);
  t.Field("_eventHeroBlue", &PlayerManager::_eventHeroBlue);
  t.Field("_eventHeroGreen", &PlayerManager::_eventHeroGreen);
  t.Field("_colliderLimitCamera", &PlayerManager::_colliderLimitCamera);
  t.Field("_rangeTargetCamera", &PlayerManager::_rangeTargetCamera);
  t.Field("_lifeHeroRed", &PlayerManager::_lifeHeroRed);
  t.Field("_lifeHeroBlue", &PlayerManager::_lifeHeroBlue);
  t.Field("_lifeHeroGreen", &PlayerManager::_lifeHeroGreen);
  t.Field("_eventLifeHeroRed", &PlayerManager::_eventLifeHeroRed);
  t.Field("_eventLifeHeroBlue", &PlayerManager::_eventLifeHeroBlue);
  t.Field("_eventLifeHeroGreen", &PlayerManager::_eventLifeHeroGreen);
  t.Field("_eventHpHero", &PlayerManager::_eventHpHero);
  t.Field("_stypeHeroCurrent", &PlayerManager::_stypeHeroCurrent);
  t.Field("_stypeHeroNext", &PlayerManager::_stypeHeroNext);
  t.Field("_localtionRevival", &PlayerManager::_localtionRevival);
  t.Field("_localtionChangeHero", &PlayerManager::_localtionChangeHero);
  t.Method("ResetAllHero", &PlayerManager::ResetAllHero);
  t.Method("AddEventSelectionHero", &PlayerManager::AddEventSelectionHero);
  t.Method("ChangeStypePlayer", &PlayerManager::ChangeStypePlayer);
  t.Method("NextChangeStypeHero", &PlayerManager::NextChangeStypeHero);
  t.Method("RevivalLifeHero", &PlayerManager::RevivalLifeHero);
  t.Method("ResetActionHero", &PlayerManager::ResetActionHero);
  t.Method("PlussBullet", &PlayerManager::PlussBullet);
}

void PlayerManager::Awake() {
  Instance.Register(*this);
  IPlayerRoster::Instance = handle<IPlayerRoster>();
  // With no current hero, the first ChangeStypePlayer has nobody to send off and brings its hero
  // in at once.
  _stypeHeroCurrent = Enum::PlayerStype::Null;
  _stypeHeroNext = Enum::PlayerStype::Null;
}

void PlayerManager::OnDestroy() {
  Instance.Release(*this);
  // Clears the shared pointer only if it still refers to this roster, so one that has registered
  // since stays in place.
  if (IPlayerRoster::Instance == this) IPlayerRoster::Instance.reset();
}

void PlayerManager::Start() {
  // Without a start point the roster's own position serves, here and in ResetAllHero.
  engine::GameObject* start = _tfPointStart.get();
  SetCameraViewPlayer(start ? start->transform().position() : transform().position());
}

void PlayerManager::SetCameraViewPlayer(engine::Vec2 _localAppear) {
  CameraGameLevel* camera = CameraGameLevel::Instance;
  if (!camera) return;
  camera->SetLocaltionCamera(_localAppear);
  // The view limit is set only when the level supplies a box; otherwise the camera's limit is left
  // as it was.
  if (engine::BoxCollider2D* box = _colliderLimitCamera.get()) camera->SetLimitView(box->area());
  camera->SetRangeTarget(_rangeTargetCamera);
}

// Gives null for Null as well as for a hero whose handle is empty, so callers test the result
// before using it.
CharacterStypeBase* PlayerManager::Hero(Enum::PlayerStype _hero) const {
  switch (_hero) {
    case Enum::PlayerStype::Red:
      return _objHeroRed.get();
    case Enum::PlayerStype::Blue:
      return _objHeroBlue.get();
    case Enum::PlayerStype::Green:
      return _objHeroGreen.get();
    case Enum::PlayerStype::Null:
      break;
  }
  return nullptr;
}

void PlayerManager::SetHeroes(CharacterStypeBase* red, CharacterStypeBase* blue, CharacterStypeBase* green) {
  _objHeroRed = red ? red->handle<CharacterStypeBase>() : engine::Handle<CharacterStypeBase>();
  _objHeroBlue = blue ? blue->handle<CharacterStypeBase>() : engine::Handle<CharacterStypeBase>();
  _objHeroGreen = green ? green->handle<CharacterStypeBase>() : engine::Handle<CharacterStypeBase>();
}

void PlayerManager::SetPointStart(engine::GameObject* point) {
  _tfPointStart = point ? point->handle() : engine::Handle<engine::GameObject>();
}

void PlayerManager::SetColliderLimitCamera(engine::BoxCollider2D* box) {
  _colliderLimitCamera = box ? box->handle<engine::BoxCollider2D>() : engine::Handle<engine::BoxCollider2D>();
}

// Null has no flag. HeroDie and RevivalLifeHero rely on the null result to skip the life change
// for it.
bool* PlayerManager::LifeFlag(Enum::PlayerStype _hero) {
  switch (_hero) {
    case Enum::PlayerStype::Red:
      return &_lifeHeroRed;
    case Enum::PlayerStype::Blue:
      return &_lifeHeroBlue;
    case Enum::PlayerStype::Green:
      return &_lifeHeroGreen;
    case Enum::PlayerStype::Null:
      break;
  }
  return nullptr;
}

engine::Event<bool>* PlayerManager::LifeList(Enum::PlayerStype _hero) {
  switch (_hero) {
    case Enum::PlayerStype::Red:
      return &_eventLifeHeroRed;
    case Enum::PlayerStype::Blue:
      return &_eventLifeHeroBlue;
    case Enum::PlayerStype::Green:
      return &_eventLifeHeroGreen;
    case Enum::PlayerStype::Null:
      break;
  }
  return nullptr;
}

void PlayerManager::ResetAllHero() {
  _lifeHeroRed = _lifeHeroBlue = _lifeHeroGreen = true;
  engine::GameObject* start = _tfPointStart.get();
  // Both positions begin at the start point, so the first hero picked appears there and an early
  // death returns there too.
  _localtionRevival = start ? start->transform().position() : transform().position();
  _localtionChangeHero = _localtionRevival;
  for (Enum::PlayerStype h : {Enum::PlayerStype::Red, Enum::PlayerStype::Blue, Enum::PlayerStype::Green}) {
    engine::Event<bool>* list = LifeList(h);
    if (!list->empty()) list->Invoke(true);
  }
}

void PlayerManager::AddEventSelectionHero() {
  IHeroControlPad* pad = HeroScreens::ControlPad(world());
  if (!pad) return;
  // The callbacks hold a handle instead of `this`, so a button pressed after the roster is gone
  // does nothing.
  engine::Handle<PlayerManager> self = handle<PlayerManager>();
  auto select = [self](Enum::PlayerStype h) {
    return [self, h] {
      if (PlayerManager* roster = self.get()) roster->ChangeStypePlayer(h);
    };
  };
  pad->AddEventUIControlHeroRed(select(Enum::PlayerStype::Red), true);
  pad->AddEventUIControlHeroBlue(select(Enum::PlayerStype::Blue), true);
  pad->AddEventUIControlHeroGreen(select(Enum::PlayerStype::Green), true);
}

// First half of a switch. The portrait is updated before the checks, so HeroRevival can call this
// for the hero already current just to refresh it. A hero without a life, or the one already on
// screen, goes no further.
void PlayerManager::ChangeStypePlayer(Enum::PlayerStype _stypeHero) {
  if (IHeroPortrait* portrait = HeroScreens::Portrait(world())) portrait->ShowUICharacter(_stypeHero);
  if (!CheckLifehero(_stypeHero)) return;
  if (_stypeHero == _stypeHeroCurrent) return;
  if (CharacterStypeBase* leaving = Hero(_stypeHeroCurrent)) {
    leaving->Disappear();
    // Power-ups and position are saved now because the arriving hero receives them only in
    // NextChangeStypeHero.
    GetDataEffect(leaving->gameObject());
    _localtionChangeHero = leaving->GetLocalCharacter();
  }
  _stypeHeroNext = _stypeHero;
  // If a hero is leaving, `_stypeHeroCurrent` still names it here and the second half waits for a
  // separate call to NextChangeStypeHero. With red leaving for blue, current stays Red and next is
  // Blue until that call.
  if (_stypeHeroCurrent == Enum::PlayerStype::Null) NextChangeStypeHero();
}

// Second half of a switch. The new hero's object is activated first, then gets the saved power-ups
// and the place where the old hero left. `_stypeHeroCurrent` changes last, so during these steps
// it still names the old hero.
void PlayerManager::NextChangeStypeHero() {
  if (_stypeHeroNext != Enum::PlayerStype::Null) {
    switch (_stypeHeroNext) {
      case Enum::PlayerStype::Red:
        SelectionHeroRed();
        break;
      case Enum::PlayerStype::Blue:
        SelectionHeroBlue();
        break;
      default:
        SelectionHeroGreen();
        break;
    }
    if (CharacterStypeBase* arriving = Hero(_stypeHeroNext)) {
      SetDataEffect(arriving->gameObject());
      arriving->SetLocalCharacter(_localtionChangeHero, true);
    }
  }
  _stypeHeroCurrent = _stypeHeroNext;
}

void PlayerManager::SelectionHeroRed() { SelectionHero(Enum::PlayerStype::Red); }
void PlayerManager::SelectionHeroBlue() { SelectionHero(Enum::PlayerStype::Blue); }
void PlayerManager::SelectionHeroGreen() { SelectionHero(Enum::PlayerStype::Green); }

void PlayerManager::SelectionHero(Enum::PlayerStype _hero) {
  // The designer event below fires even when no hero object is set for this colour.
  if (CharacterStypeBase* hero = Hero(_hero)) hero->gameObject().SetActive(true);
  switch (_hero) {
    case Enum::PlayerStype::Red:
      _eventHeroRed.Invoke();
      break;
    case Enum::PlayerStype::Blue:
      _eventHeroBlue.Invoke();
      break;
    case Enum::PlayerStype::Green:
      _eventHeroGreen.Invoke();
      break;
    case Enum::PlayerStype::Null:
      break;
  }
}

void PlayerManager::GetDataEffect(const engine::GameObject& obj) { _carriedPowerUps.TakeFrom(obj); }

void PlayerManager::SetDataEffect(const engine::GameObject& obj) { _carriedPowerUps.GiveTo(obj); }

// Takes the hero's life, then either schedules the next hero or ends the game. The flag is cleared
// before the test of the remaining lives, so the hero that just died doesn't count: with only red
// left, red's death goes to GameOver.
void PlayerManager::HeroDie(Enum::PlayerStype _hero) {
  GameManager::ChangeStatusGame(Enum::GameStatus::Result);
  if (bool* life = LifeFlag(_hero)) {
    *life = false;
    engine::Event<bool>* list = LifeList(_hero);
    if (!list->empty()) list->Invoke(false);
    // StypeHero accepts this layer too, so the dead hero is still recognised by its tag.
    if (CharacterStypeBase* hero = Hero(_hero)) hero->gameObject().SetLayer(LayerManager::layerIgnorePlayer);
  }
  if (_lifeHeroRed || _lifeHeroBlue || _lifeHeroGreen) {
    engine::Handle<PlayerManager> self = handle<PlayerManager>();
    // The wait can outlast the roster, so the callback goes through a handle and does nothing once
    // the roster is gone.
    StartCoroutine(WaitTimeResult(kTimeWaitRevival, [self] {
      if (PlayerManager* roster = self.get()) roster->HeroRevival();
    }));
  } else if (GameLevelManager::Instance) {
    GameLevelManager::Instance->GameOver();
  }
}

// Adds each frame's time before yielding, so the frame it starts in counts. At 0.25 s a frame, a 1
// s wait yields four times. `_action` is taken by value because it has to survive those pauses.
engine::Coroutine PlayerManager::WaitTimeResult(float _time, std::function<void()> _action) {
  float elapsed = 0;
  while (elapsed < _time) {
    elapsed += world().time().deltaTime;
    co_await engine::NextFrame();
  }
  // Play resumes before the action, so HeroRevival brings the next hero into a game that is
  // already running.
  GameManager::ChangeStatusGame(Enum::GameStatus::Playing);
  if (_action) _action();
}

// A draw of 1 tries green, blue, red; any other draw tries red, blue, green. With red dead, 1
// gives green and 0 gives blue. Blue is therefore picked only when the first choice is dead. The
// last return is unchecked, so at least one hero must have a life.
Enum::PlayerStype PlayerManager::ChooseRevivalHero(int draw) const {
  if (draw == 1) {
    if (_lifeHeroGreen) return Enum::PlayerStype::Green;
    if (_lifeHeroBlue) return Enum::PlayerStype::Blue;
    return Enum::PlayerStype::Red;
  }
  if (_lifeHeroRed) return Enum::PlayerStype::Red;
  if (_lifeHeroBlue) return Enum::PlayerStype::Blue;
  return Enum::PlayerStype::Green;
}

// Replaces the dead hero in one go, without the two halves of a normal switch. The newcomer gets
// no carried power-ups and stands at the revival point, not where the other hero died.
void PlayerManager::HeroRevival() {
  if (CharacterStypeBase* dead = Hero(_stypeHeroCurrent)) {
    // What ran on the dead hero dies with it, so a life bought back later starts clean.
    ResetPowerUps(dead->gameObject());
    dead->gameObject().SetActive(false);
  }
  _stypeHeroNext = ChooseRevivalHero(world().random().Range(0, 2));
  SelectionHero(_stypeHeroNext);
  if (CharacterStypeBase* arriving = Hero(_stypeHeroNext)) arriving->SetLocalCharacter(_localtionRevival, true);
  _stypeHeroCurrent = _stypeHeroNext;
  // The hero is already current, so this call only updates the portrait and returns.
  ChangeStypePlayer(_stypeHeroCurrent);
}

// Gives a life back and refills the hit points. The flag is set first because HeroRevival, further
// down, chooses among heroes whose flags are set. If all three were lost, that leaves only this
// hero, whatever the draw.
void PlayerManager::RevivalLifeHero(Enum::PlayerStype _hero) {
  if (bool* life = LifeFlag(_hero)) {
    *life = true;
    if (CharacterStypeBase* hero = Hero(_hero)) hero->RevivalLifeHero();
    engine::Event<bool>* list = LifeList(_hero);
    if (!list->empty()) list->Invoke(true);
  }
  if (GameManager::gameStatusOld == Enum::GameStatus::GameOver) {
    // Moves the remembered status off GameOver, so giving back a second life doesn't bring in a
    // hero again.
    GameManager::ChangeStatusGameOld(Enum::GameStatus::Result);
    HeroRevival();
  }
  // The hero on screen flashes, so a life given back is seen whoever receives it.
  if (LifeFlag(_hero)) {
    // Looked up after HeroRevival, so after a game over the flash lands on the hero that has just
    // come in.
    if (engine::GameObject* current = GetHeroCurrent()) ShowHeroLifeFlash(*current);
  }
}

// Gives back at most one life per call, trying red, then blue, then green. With blue and green
// lost, blue returns and green stays lost. False means no life was missing, so nothing changed.
bool PlayerManager::RevivalLifeFirstLostHero() {
  for (Enum::PlayerStype hero : {Enum::PlayerStype::Red, Enum::PlayerStype::Blue, Enum::PlayerStype::Green}) {
    if (CheckLifeHero(hero)) continue;
    RevivalLifeHero(hero);
    return true;
  }
  return false;
}

bool PlayerManager::CheckLifeHero(Enum::PlayerStype _hero) const {
  switch (_hero) {
    case Enum::PlayerStype::Red:
      return _lifeHeroRed;
    case Enum::PlayerStype::Blue:
      return _lifeHeroBlue;
    case Enum::PlayerStype::Green:
      return _lifeHeroGreen;
    case Enum::PlayerStype::Null:
      break;
  }
  return false;
}

void PlayerManager::AddEventLife(Enum::PlayerStype _hero, const engine::Component& owner, LifeAction _action) {
  engine::Event<bool>* list = LifeList(_hero);
  if (!list || !_action) return;
  // A new listener hears the current state at once instead of waiting for the next change. This
  // call must come before the move below, which empties `_action`.
  _action(CheckLifeHero(_hero));
  list->Add(owner, std::move(_action));
}

void PlayerManager::RemoveEventLife(Enum::PlayerStype _hero, const engine::Component& owner) {
  if (engine::Event<bool>* list = LifeList(_hero)) list->Remove(owner, CheckLifeHero(_hero));
}

// A missing hero, Null included, reports 0 of 0 hit points.
PlayerManager::DataHpHero PlayerManager::GetDataHpHero(Enum::PlayerStype _stypeHero) const {
  CharacterStypeBase* hero = Hero(_stypeHero);
  return hero ? hero->GetDataHp() : DataHpHero();
}

void PlayerManager::PlussHpHero(Enum::PlayerStype _stypeHero, float _hpPluss) {
  // Skips the playing check, so it works while the game is paused. A negative amount that empties
  // the hit points still leads to the hero's death.
  if (CharacterStypeBase* hero = Hero(_stypeHero)) hero->ChangeHpInAnyStatus(_hpPluss);
}

void PlayerManager::AddEventHpHero(const engine::Component& owner, HpAction _action) {
  if (!_action) return;
  // The first values come from the hero on screen; before one is chosen the listener gets 0 and 0.
  DataHpHero data = GetDataHpHero(_stypeHeroCurrent);
  _action(data.hpCurrent, data.hpMax);
  _eventHpHero.Add(owner, std::move(_action));
}

void PlayerManager::RemoveEventHpHero(const engine::Component& owner) {
  DataHpHero data = GetDataHpHero(_stypeHeroCurrent);
  _eventHpHero.Remove(owner, data.hpCurrent, data.hpMax);
}

void PlayerManager::ResetActionHero(Enum::PlayerStype _hero) {
  if (CharacterStypeBase* hero = Hero(_hero)) hero->HeroReset();
}

void PlayerManager::UpdateLocaltionRevival(engine::Vec2 _localtion) { _localtionRevival = _localtion; }

bool PlayerManager::CheckObjectPlayer(const engine::GameObject* obj) { return IsPlayerObject(obj); }

// Tells the colour from layer and tag together: the tag alone isn't enough. A null or destroyed
// object, a different layer or an unknown tag gives Null.
Enum::PlayerStype PlayerManager::StypeHero(const engine::GameObject* obj) {
  if (!obj || obj->destroyed()) return Enum::PlayerStype::Null;
  if (obj->layer() != LayerManager::layerPlayer && obj->layer() != LayerManager::layerIgnorePlayer) {
    return Enum::PlayerStype::Null;
  }
  if (obj->CompareTag("Hero Red")) return Enum::PlayerStype::Red;
  if (obj->CompareTag("Hero Blue")) return Enum::PlayerStype::Blue;
  if (obj->CompareTag("Hero Green")) return Enum::PlayerStype::Green;
  return Enum::PlayerStype::Null;
}

// Can be called without a roster, in which case it gives Null.
Enum::PlayerStype PlayerManager::StypeHeroCurrent() {
  return Instance ? Instance->_stypeHeroCurrent : Enum::PlayerStype::Null;
}

engine::GameObject* PlayerManager::GetHeroCurrent() const {
  CharacterStypeBase* hero = Hero(_stypeHeroCurrent);
  return hero ? &hero->gameObject() : nullptr;
}

engine::Vec2 PlayerManager::GetLocalPlayer() const {
  // Before a hero is on screen, green's position stands in for the player's. If that hero is
  // missing as well, the result is the zero vector.
  Enum::PlayerStype h = _stypeHeroCurrent == Enum::PlayerStype::Null ? Enum::PlayerStype::Green : _stypeHeroCurrent;
  CharacterStypeBase* hero = Hero(h);
  return hero ? hero->transform().position() : engine::Vec2{};
}

void PlayerManager::PlussBullet(int _bullet) {
  if (GameContain::Instance) GameContain::Instance->PlussBullet(_bullet);
}

void PlayerManager::SetLocalPlayer(engine::Vec2, bool _isResetPhysical) {
  if (_isResetPhysical) engine::Log::Debug("reset Physical");
}

void PlayerManager::SetLocalPlayer(engine::Vec2, engine::Vec2, bool _isResetPhysical) {
  if (_isResetPhysical) engine::Log::Debug("reset Physical");
  engine::Log::Debug("Add Physical");
}
