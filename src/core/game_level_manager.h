#pragma once
// The flow of one level: the start after a short wait, play, pause, shop, the boss-arena
// entrance, game over and level finished, with the screens and time scale of each. One per
// level scene; it dies with the scene.

#include <cstdint>

#include "core/enum.h"
#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/core/event.h"
#include "platform/core/singleton.h"

class IGameLevelScreens;
class IHeroButtons;

class GameLevelManager final : public engine::Component {
  HT_COMPONENT(GameLevelManager, engine::Component)

 public:
  static engine::LevelSingleton<GameLevelManager> Instance;

  static constexpr float kTimeWaitStart = 1.0f;
  static constexpr float kTimeWaitGameOver = 2.0f;
  static constexpr float kTimeWaitFinish = 1.0f;

  void EventOnPlayingGame();
  void EventOnPauseGame();
  void EventOffPauseGame();
  void EventOnShopGame();
  void EventOffShopGame();
  void StartMapBoss();
  void PlayingMapBoss();
  void GameOver();
  void GameFinish();
  void UpdateStarGame() { ++_numberStarCurrent; }
  int32_t numberStarCurrent() const { return _numberStarCurrent; }

  Enum::PlayerStype heroStartGame() const { return _heroStartGame; }
  void SetHeroStartGame(Enum::PlayerStype hero) { _heroStartGame = hero; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  // A phone game pauses itself when the player switches away in the middle of play.
  void OnApplicationFocus(bool focus) override;

 private:
  engine::Coroutine StartLevel();
  void ResetGame();
  void PressHeroStart();
  engine::Coroutine WaitGameOver(float _time);
  engine::Coroutine WaitGameFinish(float _time);
  void SetTimeScale(float scale);
  void HideAllGUI();
  void ShowGUI(Enum::GUI gui);
  IGameLevelScreens* Screens() const;
  IHeroButtons* HeroButtons() const;
  void SaveWallet();

  Enum::PlayerStype _heroStartGame = Enum::PlayerStype::Null;
  engine::Event<> _eventPlayingGame;
  engine::Event<> _eventGameOver;
  engine::Event<> _eventFinishGame;
  int32_t _numberStarCurrent = 0;
  engine::CoroutineId _waitGameOverId = 0;
};
