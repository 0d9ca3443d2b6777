/*
 * Runs one level from its opening wait to its end dialog by changing the global game status, the
 * screens and the time scale together. Start launches StartLevel, which leads to ResetGame and
 * play; pause and shop stop time and return through EventOnPlayingGame or GameOver. GameOver and
 * GameFinish save the wallet at once and leave their dialogs to coroutines that watch the status
 * each frame. The status is shared through GameManager, so most steps test it before acting.
 */
#include "core/game_level_manager.h"

#include "core/game_contain.h"
#include "core/game_manager.h"
#include "core/level_screens.h"
#include "core/loading_scenes.h"
#include "core/player_roster.h"
#include "platform/core/codec.h"
#include "platform/core/world.h"
#include "platform/store/store_service.h"

HT_DEFINE_COMPONENT(GameLevelManager)

engine::LevelSingleton<GameLevelManager> GameLevelManager::Instance;

using Status = Enum::GameStatus;

void GameLevelManager::Describe(engine::TypeBuilder<GameLevelManager>& t) {
  t.Field("_heroStartGame", &GameLevelManager::_heroStartGame)
      .Field("_eventPlayingGame", &GameLevelManager::_eventPlayingGame)
      .Field("_eventGameOver", &GameLevelManager::_eventGameOver)
      .Field("_eventFinishGame", &GameLevelManager::_eventFinishGame)
      .Field("_numberStarCurrent", &GameLevelManager::_numberStarCurrent)
      .Method("EventOnPlayingGame", &GameLevelManager::EventOnPlayingGame)
      .Method("EventOnPauseGame", &GameLevelManager::EventOnPauseGame)
      .Method("EventOffPauseGame", &GameLevelManager::EventOffPauseGame)
      .Method("EventOnShopGame", &GameLevelManager::EventOnShopGame)
      .Method("EventOffShopGame", &GameLevelManager::EventOffShopGame)
      .Method("StartMapBoss", &GameLevelManager::StartMapBoss)
      .Method("PlayingMapBoss", &GameLevelManager::PlayingMapBoss)
      .Method("GameOver", &GameLevelManager::GameOver)
      .Method("GameFinish", &GameLevelManager::GameFinish)
      .Method("UpdateStarGame", &GameLevelManager::UpdateStarGame);
}

void GameLevelManager::Awake() {
  Instance.Register(*this);
  // Pause and shop set the scale to 0, so a level begins by putting it back to 1.
  SetTimeScale(1);
}

void GameLevelManager::Start() { StartCoroutine(StartLevel()); }

void GameLevelManager::OnDestroy() {
  // Leaving the level saves the wallet, so gold picked up here survives a later kill.
  SaveWallet();
  Instance.Release(*this);
}

engine::Coroutine GameLevelManager::StartLevel() {
  // Besides marking the wait, this replaces a GameOver or GameFinish status left by an earlier
  // level, which would make EventOnPlayingGame refuse to start play.
  GameManager::ChangeStatusGame(Status::MenuLevel);
  HideAllGUI();
  co_await engine::WaitSeconds(kTimeWaitStart);
  ResetGame();
}

// The start hero's button is pressed last, after the roster has been reset, its
// AddEventSelectionHero has run and the play event has been raised.
void GameLevelManager::ResetGame() {
  _numberStarCurrent = 0;
  EventOnPlayingGame();
  if (IPlayerRoster* roster = IPlayerRoster::Instance.get()) {
    roster->ResetAllHero();
    roster->AddEventSelectionHero();
  }
  _eventPlayingGame.Invoke();
  PressHeroStart();
}

void GameLevelManager::PressHeroStart() {
  IHeroButtons* buttons = HeroButtons();
  if (!buttons) return;
  switch (_heroStartGame) {
    case Enum::PlayerStype::Red:
      buttons->Event_BT_HeroRed();
      break;
    case Enum::PlayerStype::Blue:
      buttons->Event_BT_HeroBlue();
      break;
    case Enum::PlayerStype::Green:
      buttons->Event_BT_HeroGreen();
      break;
    case Enum::PlayerStype::Null:
      break;
  }
}

void GameLevelManager::EventOnPlayingGame() {
  // A finished or lost level cannot slip back into play from here, for instance by closing the
  // pause screen.
  if (GameManager::gameStatus == Status::GameOver || GameManager::gameStatus == Status::GameFinish) return;
  GameManager::ChangeStatusGame(Status::Playing);
  HideAllGUI();
  ShowGUI(Enum::GUI::BT_Game);
  ShowGUI(Enum::GUI::Control);
  ShowGUI(Enum::GUI::PropertyPlayer);
}

void GameLevelManager::EventOnPauseGame() {
  // Pausing works only from Playing, so a story scene or an end dialog is not interrupted.
  if (GameManager::gameStatus != Status::Playing) return;
  GameManager::ChangeStatusGame(Status::Pause);
  HideAllGUI();
  ShowGUI(Enum::GUI::Pause);
  SetTimeScale(0);
}

void GameLevelManager::OnApplicationFocus(bool focus) {
  // Losing focus pauses only through the registered manager and only during play; regaining it
  // does not resume.
  if (!focus && Instance == this && GameManager::gameStatus == Status::Playing) EventOnPauseGame();
}

void GameLevelManager::EventOffPauseGame() {
  HideAllGUI();
  SetTimeScale(1);
  EventOnPlayingGame();
}

void GameLevelManager::EventOnShopGame() {
  const Status s = GameManager::gameStatus;
  // The shop also opens from GameOver, and EventOffShopGame later reads gameStatusOld to return to
  // where it was opened.
  if (s != Status::Playing && s != Status::Result && s != Status::GameOver) return;
  GameManager::ChangeStatusGame(Status::Pause);
  HideAllGUI();
  ShowGUI(Enum::GUI::Shop);
  SetTimeScale(0);
}

void GameLevelManager::EventOffShopGame() {
  HideAllGUI();
  SetTimeScale(1);
  switch (GameManager::gameStatusOld) {
    case Status::Playing:
    case Status::Result:
      EventOnPlayingGame();
      break;
    case Status::GameOver:
      // Runs the whole game-over step again: the event is raised once more, the wallet is saved
      // with what was spent, and the wait for the dialog restarts.
      GameOver();
      break;
    default:
      break;
  }
}

// Takes the level out of Playing for the boss's entrance; PlayingMapBoss ends this state.
void GameLevelManager::StartMapBoss() {
  GameManager::ChangeStatusGame(Status::Storyline);
  HideAllGUI();
}

void GameLevelManager::PlayingMapBoss() {
  // Set directly, so the test in EventOnPlayingGame finds Playing and goes on to show the play
  // screens.
  GameManager::ChangeStatusGame(Status::Playing);
  HideAllGUI();
  EventOnPlayingGame();
}

void GameLevelManager::GameOver() {
  GameManager::ChangeStatusGame(Status::GameOver);
  _eventGameOver.Invoke();
  // A lost level keeps the gold earned in it even if the process is killed at the dialog.
  SaveWallet();
  // Leaving the shop in game over starts the wait afresh rather than running two.
  if (_waitGameOverId != 0) StopCoroutine(_waitGameOverId);
  // The id is kept so that a later GameOver can stop this wait; 0 means none has been started.
  _waitGameOverId = StartCoroutine(WaitGameOver(kTimeWaitGameOver));
}

// Counts only frames spent in GameOver, so time under another status does not bring the dialog
// closer. A return to Playing ends the wait without showing it.
engine::Coroutine GameLevelManager::WaitGameOver(float _time) {
  float elapsed = 0;
  while (elapsed < _time) {
    if (GameManager::gameStatus == Status::Playing) co_return;
    if (GameManager::gameStatus == Status::GameOver) elapsed += world().time().deltaTime;
    co_await engine::NextFrame();
  }
  // The status may have changed during the last frame of the count, so the dialog still waits
  // until it is GameOver again.
  for (;;) {
    if (GameManager::gameStatus == Status::Playing) co_return;
    if (GameManager::gameStatus == Status::GameOver) {
      HideAllGUI();
      ShowGUI(Enum::GUI::GameOver);
      co_return;
    }
    co_await engine::NextFrame();
  }
}

void GameLevelManager::GameFinish() {
  // The finish line and a boss's death both lead here; the first call wins, so the unlock, the
  // save and the dialog happen once.
  if (GameManager::gameStatus == Status::GameFinish) return;
  // Set before the event, so listeners already see GameFinish and a call back into this method
  // returns at once.
  GameManager::ChangeStatusGame(Status::GameFinish);
  _eventFinishGame.Invoke();
  {
    // The stars, the level or city they open and the run's gold are saved together.
    engine::KeyValueStore::Batch batch(engine::StoreOf(world()));
    if (LoadingScenes::Instance) LoadingScenes::Instance->UnlockNextLevel(_numberStarCurrent);
    SaveWallet();
  }
  HideAllGUI();
  StartCoroutine(WaitGameFinish(kTimeWaitFinish));
}

// Unlike WaitGameOver this does not give up when the status changes: it stops counting, resumes in
// GameFinish and shows the dialog only under that status.
engine::Coroutine GameLevelManager::WaitGameFinish(float _time) {
  float elapsed = 0;
  while (elapsed < _time) {
    if (GameManager::gameStatus == Status::GameFinish) elapsed += world().time().deltaTime;
    co_await engine::NextFrame();
  }
  while (GameManager::gameStatus != Status::GameFinish) co_await engine::NextFrame();
  HideAllGUI();
  ShowGUI(Enum::GUI::GameFinish);
}

void GameLevelManager::SetTimeScale(float scale) { world().time().timeScale = scale; }

// Looked up on every call rather than stored, so no pointer to a removed screen object is kept.
// Callers must handle null, as HideAllGUI and ShowGUI do by doing nothing.
IGameLevelScreens* GameLevelManager::Screens() const {
  return world().FindObjectOfType<IGameLevelScreens>(true);
}

IHeroButtons* GameLevelManager::HeroButtons() const { return world().FindObjectOfType<IHeroButtons>(true); }

void GameLevelManager::HideAllGUI() {
  if (IGameLevelScreens* s = Screens()) s->HideAllGUI();
}

void GameLevelManager::ShowGUI(Enum::GUI gui) {
  if (IGameLevelScreens* s = Screens()) s->ShowGUI(gui);
}

void GameLevelManager::SaveWallet() {
  // The wallet may be absent, for example when it is released before this manager is destroyed;
  // nothing is saved then.
  if (GameContain::Instance) GameContain::Instance->SaveData();
}
