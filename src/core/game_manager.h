#pragma once
// The process-wide keeper of the game status, which nearly everything tests before acting,
// and of saving. Made in the first scene and kept across scene loads; copies in later scenes
// remove their own scene object.

#include <functional>

#include "core/enum.h"
#include "platform/core/component.h"
#include "platform/core/singleton.h"

class GameManager final : public engine::Component {
  HT_COMPONENT(GameManager, engine::Component)

 public:
  static engine::ProcessSingleton<GameManager> Instance;
  static Enum::GameStatus gameStatus;
  static Enum::GameStatus gameStatusOld;
  // Told of every change of the status (the headless trace listens here).
  static std::function<void(Enum::GameStatus from, Enum::GameStatus to)> onStatusChanged;

  static void ChangeStatusGame(Enum::GameStatus _gameStatus);
  static void ChangeStatusGameOld(Enum::GameStatus _gameStatus);

  // Wallet back to nothing and every stored setting erased.
  void ResetGame();
  // Wallet, then sound volumes.
  void SaveData();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationFocus(bool focus) override;
  void OnApplicationQuit() override;

 private:
  bool IsInstance() const { return Instance.get() == this; }
};
