/*
 * Holds gold, bullets and bullet levels in memory and copies gold and bullets to and from the
 * key-value store. Awake loads them and SaveData writes them back; changes in between stay in
 * memory until a save, apart from gold added after the level has finished. Each change through the
 * Pluss and Loss methods updates the value first and then tells the listeners, so they receive the
 * new total.
 */
#include "core/game_contain.h"

#include <algorithm>

#include "core/game_manager.h"
#include "platform/core/codec.h"
#include "platform/core/world.h"
#include "platform/store/store_service.h"

HT_DEFINE_COMPONENT(GameContain)

engine::ProcessSingleton<GameContain> GameContain::Instance;

void GameContain::Describe(engine::TypeBuilder<GameContain>& t) {
  t.Field("_gold", &GameContain::_gold)
      .Field("_eventGold", &GameContain::_eventGold)
      .Field("_bullet", &GameContain::_bullet)
      .Field("_eventBullet", &GameContain::_eventBullet)
      .Field("_levelBulletHeroRed", &GameContain::_levelBulletHeroRed)
      .Field("_levelBulletHeroBlue", &GameContain::_levelBulletHeroBlue)
      .Field("_levelBulletHeroGreen", &GameContain::_levelBulletHeroGreen)
      .Method("SaveData", &GameContain::SaveData)
      .Method("PlussGold", &GameContain::PlussGold)
      .Method("LossGold", &GameContain::LossGold)
      .Method("PlussBullet", &GameContain::PlussBullet)
      .Method("LossBullet", &GameContain::LossBullet);
}

void GameContain::Awake() {
  // When registration is refused this component stops here and loads nothing.
  if (!Instance.Register(*this)) return;
  const engine::KeyValueStore& store = engine::StoreOf(world());
  // A store without the key gives 0, so a new player starts with an empty wallet.
  _gold = store.GetInt(IDGold, 0);
  _bullet = store.GetInt(IDBullet, 0);
}

void GameContain::OnDestroy() {
  Instance.Release(*this);
}

void GameContain::SaveData() {
  engine::KeyValueStore& store = engine::StoreOf(world());
  // Gold and bullets are spent together in the shop; they are saved together too.
  engine::KeyValueStore::Batch batch(store);
  store.SetInt(IDGold, _gold);
  store.SetInt(IDBullet, _bullet);
}

void GameContain::ResetData() {
  _gold = 0;
  _bullet = 0;
}

void GameContain::PlussGold(int32_t _goldPluss) {
  _gold += _goldPluss;
  _eventGold.Invoke(_gold);
  // The level's end saved the wallet already; a boss's reward comes just after it (its death
  // finishes the level first), and a player who closes the game at the finish dialog keeps it.
  if (GameManager::gameStatus == Enum::GameStatus::GameFinish) SaveData();
}

void GameContain::LossGold(int32_t _goldLoss) {
  _gold -= _goldLoss;
  _eventGold.Invoke(_gold);
}

// The listener is called with the current gold before it is added, so a screen is right without
// waiting for a change. An empty function is ignored, since calling one would throw.
void GameContain::AddEventGold(const engine::Component& owner, ValueListener _action) {
  if (!_action) return;
  _action(_gold);
  _eventGold.Add(owner, std::move(_action));
}

void GameContain::RemoveEventGold(const engine::Component& owner) { _eventGold.Remove(owner, _gold); }

// Green is the default branch, so Null also reads the green hero's level.
Enum::LevelBulletHero GameContain::GetLevelBullet(Enum::PlayerStype _hero) const {
  switch (_hero) {
    case Enum::PlayerStype::Red:
      return _levelBulletHeroRed;
    case Enum::PlayerStype::Blue:
      return _levelBulletHeroBlue;
    default:
      return _levelBulletHeroGreen;
  }
}

// Null changes nothing. Listeners are not told of level changes, so readers must ask
// GetLevelBullet.
void GameContain::UpdateLevelBullet(Enum::PlayerStype _hero, Enum::LevelBulletHero _levelBullet) {
  switch (_hero) {
    case Enum::PlayerStype::Red:
      _levelBulletHeroRed = _levelBullet;
      break;
    case Enum::PlayerStype::Blue:
      _levelBulletHeroBlue = _levelBullet;
      break;
    case Enum::PlayerStype::Green:
      _levelBulletHeroGreen = _levelBullet;
      break;
    case Enum::PlayerStype::Null:
      break;
  }
}

void GameContain::LossBullet(int32_t _number) {
  // Spending more than the stock empties it: 3 bullets less 5 gives 0, not -2.
  _bullet = std::max(0, _bullet - _number);
  _eventBullet.Invoke(_bullet);
}

void GameContain::PlussBullet(int32_t _number) {
  _bullet += _number;
  _eventBullet.Invoke(_bullet);
}

// Works like AddEventGold: the current stock is reported first, then the listener is kept.
void GameContain::AddEventBullet(const engine::Component& owner, ValueListener _action) {
  if (!_action) return;
  _action(_bullet);
  _eventBullet.Add(owner, std::move(_action));
}

void GameContain::RemoveEventBullet(const engine::Component& owner) { _eventBullet.Remove(owner, _bullet); }
