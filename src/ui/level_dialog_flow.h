#pragma once
// The scene moves the game-over and finish dialogs share: replay, home, next level, and
// whether the next-level button is offered.

namespace engine {
class GameObject;
}

namespace LevelDialogFlow {

void ReplayLevel();
void GoHome();
void NextLevel();
// Shows `nextLevelButton` only when the current level has a next one in its city.
void ShowNextLevelButton(engine::GameObject* nextLevelButton);

}  // namespace LevelDialogFlow
