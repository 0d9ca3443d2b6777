/*
 * Holds the game status in statics, which can be read and changed with or without a registered
 * instance, and saves or clears the stored data. ChangeStatusGame moves the current status into
 * gameStatusOld before it reports a change. Focus changes and quitting both lead to SaveData, in
 * the registered instance only.
 */
#include "core/game_manager.h"

#include "core/game_contain.h"
#include "core/game_sound.h"
#include "platform/core/codec.h"
#include "platform/core/world.h"
#include "platform/store/store_service.h"

HT_DEFINE_COMPONENT(GameManager)

engine::ProcessSingleton<GameManager> GameManager::Instance;
Enum::GameStatus GameManager::gameStatus = Enum::GameStatus::MenuGame;
Enum::GameStatus GameManager::gameStatusOld = Enum::GameStatus::MenuGame;
std::function<void(Enum::GameStatus, Enum::GameStatus)> GameManager::onStatusChanged;

void GameManager::Describe(engine::TypeBuilder<GameManager>& t) {
  t.Static("gameStatus", &GameManager::gameStatus)
      .Static("gameStatusOld", &GameManager::gameStatusOld)
      .Method("ResetGame", &GameManager::ResetGame)
      .Method("SaveData", &GameManager::SaveData);
}

void GameManager::ChangeStatusGame(Enum::GameStatus _gameStatus) {
  const Enum::GameStatus from = gameStatus;
  gameStatusOld = gameStatus;
  gameStatus = _gameStatus;
  // Setting the same status again calls no listener, yet it still overwrites gameStatusOld:
  // Playing set twice leaves both fields Playing. The listener runs after both fields are written,
  // so it already reads the new state.
  if (from != _gameStatus && onStatusChanged) onStatusChanged(from, _gameStatus);
}

void GameManager::ChangeStatusGameOld(Enum::GameStatus _gameStatus) { gameStatusOld = _gameStatus; }

void GameManager::Awake() {
  // A component that Register turns down leaves here without touching the shared statuses.
  if (!Instance.Register(*this)) return;
  gameStatusOld = gameStatus;
}

void GameManager::Start() {
  if (IsInstance()) gameStatusOld = gameStatus;
}

void GameManager::OnDestroy() {
  Instance.Release(*this);
}

void GameManager::ResetGame() {
  if (GameContain::Instance) GameContain::Instance->ResetData();
  engine::StoreOf(world()).DeleteAll();
}

void GameManager::SaveData() {
  // Wallet and volumes in one batch: a kill while saving keeps the last save whole.
  engine::KeyValueStore::Batch batch(engine::StoreOf(world()));
  if (GameContain::Instance) GameContain::Instance->SaveData();
  if (IGameSound::Instance) IGameSound::Instance->SaveDataSound();
}

// A copy waiting for its removal must not save over the instance.
void GameManager::OnApplicationFocus(bool) {
  if (IsInstance()) SaveData();
}

void GameManager::OnApplicationQuit() {
  if (IsInstance()) SaveData();
}
