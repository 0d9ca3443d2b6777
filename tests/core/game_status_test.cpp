/*
 * Drives the level flow through start, play, pause, shop, game over and finish, and checks the
 * status, the screens shown and the time scale after each step. A table covers single operations
 * that take effect at once, without a frame. The tests after it cover the waits, which advance
 * frame by frame and count time only in their own status. The current and old status are
 * process-wide statics that the flow both reads and writes, so the order in which a test sets them
 * decides what an operation does.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "core/game_level_manager.h"
#include "core/game_manager.h"
#include "core_test_support.h"

namespace core_test {
namespace {

using Status = Enum::GameStatus;
using GUI = Enum::GUI;

// A level scene with the flow and stand-in screens; nothing has ticked yet.
class LevelFlowTest : public CoreWorldTest {
 protected:
  LevelFlowTest() {
    world->CreateScene("Level");
    engine::GameObject& obj = world->CreateObject("Flow");
    flow = obj.AddComponent<GameLevelManager>();
    // The flow is never handed these screens and has to find them in the world, which lets a test
    // destroy them on their own.
    screens = world->CreateObject("Canvas").AddComponent<FakeScreens>();
  }
  // Past the level's own start: play has begun.
  void StartPlay() {
    // 1.1 s is 66 frames, just past the one-second wait in MenuLevel. If the check below fails, it
    // leaves this helper only; the calling test goes on.
    Run(1.1f);
    ASSERT_EQ(GameManager::gameStatus, Status::Playing);
  }
  // Compares the whole set, so the dialog must be the one screen shown: a play screen left open
  // beside it makes this false.
  bool GameOverDialog() const { return screens->shown == std::set<GUI>{GUI::GameOver}; }
  bool FinishDialog() const { return screens->shown == std::set<GUI>{GUI::GameFinish}; }

  GameLevelManager* flow = nullptr;
  FakeScreens* screens = nullptr;
};

TEST_F(CoreWorldTest, ChangeStatusKeepsTheStatusLeftAndTellsTheHookOfRealChanges) {
  std::vector<std::pair<Status, Status>> seen;
  GameManager::onStatusChanged = [&](Status from, Status to) { seen.emplace_back(from, to); };
  GameManager::ChangeStatusGame(Status::Playing);
  EXPECT_EQ(GameManager::gameStatusOld, Status::MenuGame);
  // Setting the current status again still copies it into gameStatusOld, but the hook hears
  // nothing, so seen gets no entry for it.
  GameManager::ChangeStatusGame(Status::Playing);
  EXPECT_EQ(GameManager::gameStatusOld, Status::Playing);
  // Writes the old status alone: the current one stays Playing and the hook is not told.
  GameManager::ChangeStatusGameOld(Status::Result);
  EXPECT_EQ(GameManager::gameStatus, Status::Playing);
  EXPECT_EQ(GameManager::gameStatusOld, Status::Result);
  GameManager::ChangeStatusGame(Status::Pause);
  const std::vector<std::pair<Status, Status>> expected = {{Status::MenuGame, Status::Playing},
                                                           {Status::Playing, Status::Pause}};
  EXPECT_EQ(seen, expected);
}

// One operation on the flow and the state expected after it. The fixture leaves MenuGame current,
// so a row with a single entry in before starts with MenuGame as its old status, as
// shop_in_menu_level shows.
struct FlowCase {
  const char* name;
  std::vector<Status> before;  // set in order; the last is current
  void (GameLevelManager::*action)();
  Status status;
  Status statusOld;
  std::set<GUI> screens;  // {GameLose}: left as they were
  float timeScale;        // 0.5: left as it was
};

// No row expects an operation to show GameLose, so finding it alone afterwards means the operation
// touched no screen.
const std::set<GUI> kUntouched = {GUI::GameLose};
const std::set<GUI> kNone = {};

// Pause opens from Playing alone among the statuses tried, the shop also from Result and GameOver.
// Leaving the shop goes by the old status: Playing or Result lead to Playing, GameOver leads back
// to GameOver, and Storyline leaves the status at Pause with the screens cleared; the time scale
// becomes 1 in each case. EventOnPlayingGame does not get out of GameOver or GameFinish. After
// boss_fight_begins the old status is Playing too, not the Storyline just left.
const FlowCase kFlowCases[] = {
    {"pause_in_play", {Status::Playing}, &GameLevelManager::EventOnPauseGame, Status::Pause, Status::Playing,
     {GUI::Pause}, 0},
    {"pause_in_result", {Status::Playing, Status::Result}, &GameLevelManager::EventOnPauseGame, Status::Result,
     Status::Playing, kUntouched, 0.5f},
    {"pause_in_storyline", {Status::Playing, Status::Storyline}, &GameLevelManager::EventOnPauseGame,
     Status::Storyline, Status::Playing, kUntouched, 0.5f},
    {"pause_in_game_over", {Status::Result, Status::GameOver}, &GameLevelManager::EventOnPauseGame, Status::GameOver,
     Status::Result, kUntouched, 0.5f},
    {"pause_in_finish", {Status::Playing, Status::GameFinish}, &GameLevelManager::EventOnPauseGame,
     Status::GameFinish, Status::Playing, kUntouched, 0.5f},
    {"resume", {Status::Playing, Status::Pause}, &GameLevelManager::EventOffPauseGame, Status::Playing, Status::Pause,
     kPlayScreens, 1},
    {"shop_in_play", {Status::Playing}, &GameLevelManager::EventOnShopGame, Status::Pause, Status::Playing,
     {GUI::Shop}, 0},
    {"shop_in_result", {Status::Playing, Status::Result}, &GameLevelManager::EventOnShopGame, Status::Pause,
     Status::Result, {GUI::Shop}, 0},
    {"shop_in_game_over", {Status::Result, Status::GameOver}, &GameLevelManager::EventOnShopGame, Status::Pause,
     Status::GameOver, {GUI::Shop}, 0},
    {"shop_in_storyline", {Status::Playing, Status::Storyline}, &GameLevelManager::EventOnShopGame,
     Status::Storyline, Status::Playing, kUntouched, 0.5f},
    {"shop_in_finish", {Status::Playing, Status::GameFinish}, &GameLevelManager::EventOnShopGame, Status::GameFinish,
     Status::Playing, kUntouched, 0.5f},
    {"shop_in_pause", {Status::Playing, Status::Pause}, &GameLevelManager::EventOnShopGame, Status::Pause,
     Status::Playing, kUntouched, 0.5f},
    {"shop_in_menu_level", {Status::MenuLevel}, &GameLevelManager::EventOnShopGame, Status::MenuLevel,
     Status::MenuGame, kUntouched, 0.5f},
    {"shop_exit_to_play", {Status::Playing, Status::Pause}, &GameLevelManager::EventOffShopGame, Status::Playing,
     Status::Pause, kPlayScreens, 1},
    {"shop_exit_after_result", {Status::Result, Status::Pause}, &GameLevelManager::EventOffShopGame, Status::Playing,
     Status::Pause, kPlayScreens, 1},
    {"shop_exit_to_game_over", {Status::GameOver, Status::Pause}, &GameLevelManager::EventOffShopGame,
     Status::GameOver, Status::Pause, kNone, 1},
    {"shop_exit_from_elsewhere", {Status::Storyline, Status::Pause}, &GameLevelManager::EventOffShopGame,
     Status::Pause, Status::Storyline, kNone, 1},
    {"boss_entrance", {Status::Playing}, &GameLevelManager::StartMapBoss, Status::Storyline, Status::Playing, kNone,
     0.5f},
    {"boss_fight_begins", {Status::Playing, Status::Storyline}, &GameLevelManager::PlayingMapBoss, Status::Playing,
     Status::Playing, kPlayScreens, 0.5f},
    {"play_from_result", {Status::Playing, Status::Result}, &GameLevelManager::EventOnPlayingGame, Status::Playing,
     Status::Result, kPlayScreens, 0.5f},
    {"play_never_leaves_game_over", {Status::Result, Status::GameOver}, &GameLevelManager::EventOnPlayingGame,
     Status::GameOver, Status::Result, kUntouched, 0.5f},
    {"play_never_leaves_finish", {Status::Playing, Status::GameFinish}, &GameLevelManager::EventOnPlayingGame,
     Status::GameFinish, Status::Playing, kUntouched, 0.5f},
};

class FlowTableTest : public LevelFlowTest, public ::testing::WithParamInterface<FlowCase> {};

TEST_P(FlowTableTest, StatusScreensAndTimeScale) {
  const FlowCase& c = GetParam();
  // Going through the game's own call makes the entry before the last the old status: {Playing,
  // Result} gives Result with Playing as old.
  for (Status s : c.before) GameManager::ChangeStatusGame(s);
  screens->shown = kUntouched;
  // Set after the statuses, so the checks below see the operation's work alone. The operations set
  // 0 or 1, so a remaining 0.5 means that time was left alone; it is also exact in float.
  world->time().timeScale = 0.5f;
  // Through std::invoke: GCC's vptr check of "(flow->*c.action)()" reads outside the objects.
  std::invoke(c.action, *flow);
  EXPECT_EQ(GameManager::gameStatus, c.status);
  EXPECT_EQ(GameManager::gameStatusOld, c.statusOld);
  EXPECT_EQ(screens->shown, c.screens);
  EXPECT_EQ(world->time().timeScale, c.timeScale);
}

INSTANTIATE_TEST_SUITE_P(Transitions, FlowTableTest, ::testing::ValuesIn(kFlowCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelFlowTest, CreationSetsNormalTimeAndRegisters) {
  EXPECT_EQ(GameLevelManager::Instance, flow);
  // Stopped as a pause would leave it, so the 1 below must come from creating the second flow.
  world->time().timeScale = 0;
  world->CreateObject("Next level flow").AddComponent<GameLevelManager>();
  // The newest flow takes over Instance, unlike the wallet and the game manager, where the first
  // one stays.
  EXPECT_NE(GameLevelManager::Instance, flow);
  EXPECT_EQ(world->time().timeScale, 1);
}

// For Null the list is empty: play begins without any hero button being pressed.
struct StartCase {
  Enum::PlayerStype hero;
  std::vector<Enum::PlayerStype> pressed;
};

class LevelStartTest : public LevelFlowTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(LevelStartTest, WaitsASecondInMenuLevelThenPlaysWithTheStartingHero) {
  flow->SetHeroStartGame(GetParam().hero);
  GameManager::ChangeStatusGame(Status::GameFinish);  // whatever the last scene left
  screens->shown = kPlayScreens;
  // Counts one star before the level has started, so the 0 checked at the end shows that the start
  // clears the counter.
  flow->UpdateStarGame();
  Run(1.0f / 60.0f);
  EXPECT_EQ(GameManager::gameStatus, Status::MenuLevel);
  EXPECT_TRUE(screens->shown.empty());
  // With the frame above this makes 49 frames, about 0.82 s, still within the wait. The 18 frames
  // of the next run bring it to 67, about 1.12 s.
  Run(0.8f);
  EXPECT_EQ(GameManager::gameStatus, Status::MenuLevel);
  EXPECT_TRUE(screens->pressed.empty());
  EXPECT_EQ(Fired("_eventPlayingGame"), 0);
  Run(0.3f);
  EXPECT_EQ(GameManager::gameStatus, Status::Playing);
  EXPECT_EQ(screens->shown, kPlayScreens);
  EXPECT_EQ(screens->pressed, GetParam().pressed);
  EXPECT_EQ(Fired("_eventPlayingGame"), 1);
  EXPECT_EQ(flow->numberStarCurrent(), 0);
}

INSTANTIATE_TEST_SUITE_P(Heroes, LevelStartTest,
                         ::testing::Values(StartCase{Enum::PlayerStype::Red, {Enum::PlayerStype::Red}},
                                           StartCase{Enum::PlayerStype::Blue, {Enum::PlayerStype::Blue}},
                                           StartCase{Enum::PlayerStype::Green, {Enum::PlayerStype::Green}},
                                           StartCase{Enum::PlayerStype::Null, {}}),
                         [](const auto& info) { return std::string(engine::EnumName(info.param.hero)); });

struct FocusCase {
  const char* name;
  Status before;
  bool focus;
  Status after;
  float timeScale;
};

TEST_F(LevelFlowTest, LosingFocusInPlayOpensThePause) {
  const FocusCase cases[] = {
      {"lost in play", Status::Playing, false, Status::Pause, 0},
      {"regained in play", Status::Playing, true, Status::Playing, 1},
      {"lost while a hero dies", Status::Result, false, Status::Result, 1},
      {"lost after the finish", Status::GameFinish, false, Status::GameFinish, 1},
  };
  for (const FocusCase& c : cases) {
    SCOPED_TRACE(c.name);
    world->time().timeScale = 1;
    // No frame runs in this test, so the level's own start can't replace these statuses. Playing
    // comes first to give each case the same old status.
    SetStatuses({Status::Playing, c.before});
    world->SendApplicationFocus(c.focus);
    EXPECT_EQ(GameManager::gameStatus, c.after);
    EXPECT_EQ(world->time().timeScale, c.timeScale);
    EXPECT_EQ(screens->shown.count(Enum::GUI::Pause) > 0, c.after == Status::Pause);
    // Without this, the pause screen opened by the first case would still be there for the later
    // ones, which expect none.
    screens->shown.clear();
  }
}

TEST_F(LevelFlowTest, GameOverDialogAfterTwoSecondsCountedOnlyInGameOver) {
  StartPlay();
  GameManager::ChangeStatusGame(Status::Result);
  flow->GameOver();
  EXPECT_EQ(GameManager::gameStatus, Status::GameOver);
  EXPECT_EQ(Fired("_eventGameOver"), 1);
  Run(1.0f);
  GameManager::ChangeStatusGame(Status::Result);  // neither play nor game over: the wait stands still
  Run(3.0f);
  EXPECT_FALSE(GameOverDialog());
  GameManager::ChangeStatusGame(Status::GameOver);
  // 1.0 s was counted before the change to Result and the 3 s there added nothing. This makes 1.8
  // s, short of two; the next 0.4 s makes 2.2.
  Run(0.8f);
  EXPECT_FALSE(GameOverDialog());
  Run(0.4f);
  EXPECT_TRUE(GameOverDialog());
}

TEST_F(LevelFlowTest, ShopLeftInGameOverRestartsTheWait) {
  StartPlay();
  GameManager::ChangeStatusGame(Status::Result);
  flow->GameOver();
  Run(1.5f);
  // The shop moves the status to Pause and keeps GameOver as the old one, which is where leaving
  // it leads back.
  flow->EventOnShopGame();
  Run(1.0f);  // frozen: time scale 0
  flow->EventOffShopGame();
  EXPECT_EQ(GameManager::gameStatus, Status::GameOver);
  // Coming back runs the game over again, event included, and that begins a new wait.
  EXPECT_EQ(Fired("_eventGameOver"), 2);
  // The new wait stands at 1.0 s after this and at 2.1 s after the last run.
  Run(1.0f);
  EXPECT_FALSE(GameOverDialog());  // the first wait would have ended by now
  Run(1.1f);
  EXPECT_TRUE(GameOverDialog());
}

TEST_F(LevelFlowTest, PlayResumedDuringTheWaitShowsNoDialog) {
  StartPlay();
  GameManager::ChangeStatusGame(Status::Result);
  flow->GameOver();
  Run(1.0f);
  flow->EventOnShopGame();
  // Replaces the old status GameOver with Result, so that leaving the shop leads to Playing, as in
  // the row shop_exit_after_result.
  GameManager::ChangeStatusGameOld(Status::Result);  // a life bought in the shop
  flow->EventOffShopGame();
  EXPECT_EQ(GameManager::gameStatus, Status::Playing);
  // One frame with Playing current lets the running wait see that play has resumed and stop. The
  // GameOver set next then has no wait to continue, and even 3 s bring no dialog.
  Run(1.0f / 60.0f);
  GameManager::ChangeStatusGame(Status::GameOver);  // the wait has ended for good
  Run(3.0f);
  EXPECT_FALSE(GameOverDialog());
}

TEST_F(LevelFlowTest, FinishDialogAfterOneSecondAndASecondFinishIsIgnored) {
  StartPlay();
  screens->shown = kPlayScreens;
  flow->GameFinish();
  EXPECT_EQ(GameManager::gameStatus, Status::GameFinish);
  EXPECT_TRUE(screens->shown.empty());
  EXPECT_EQ(Fired("_eventFinishGame"), 1);
  Run(0.9f);
  EXPECT_FALSE(FinishDialog());
  // Called 0.9 s into the wait: had it started the wait anew, the dialog would still be missing at
  // 1.1 s.
  flow->GameFinish();
  EXPECT_EQ(Fired("_eventFinishGame"), 1);
  Run(0.2f);
  EXPECT_TRUE(FinishDialog());
}

TEST_F(LevelFlowTest, FinishWaitCountsOnlyFinishTime) {
  StartPlay();
  flow->GameFinish();
  Run(0.5f);
  // Set directly and not through EventOnPauseGame, whose time scale of 0 would hold up any wait.
  // Here the status has to do it.
  GameManager::ChangeStatusGame(Status::Pause);
  Run(2.0f);
  EXPECT_FALSE(FinishDialog());
  GameManager::ChangeStatusGame(Status::GameFinish);
  // 0.5 s from before the pause plus 0.4 makes 0.9, just short of one second; the last run brings
  // it to 1.1.
  Run(0.4f);
  EXPECT_FALSE(FinishDialog());
  Run(0.2f);
  EXPECT_TRUE(FinishDialog());
}

TEST_F(LevelFlowTest, WorksWithoutScreens) {
  // Requested before the first frame, so the switch to play and the pause both have to manage with
  // no screens to call.
  world->Destroy(screens->gameObject());
  Run(1.2f);
  EXPECT_EQ(GameManager::gameStatus, Status::Playing);
  flow->EventOnPauseGame();
  EXPECT_EQ(GameManager::gameStatus, Status::Pause);
}

}  // namespace
}  // namespace core_test
