/*
 * Passes the dialogs' scene moves on to the LoadingScenes singleton, and does nothing when there
 * is none.
 */
#include "ui/level_dialog_flow.h"

#include "core/loading_scenes.h"
#include "platform/core/game_object.h"

namespace LevelDialogFlow {

void ReplayLevel() {
  if (LoadingScenes::Instance) LoadingScenes::Instance->LoadingLevelCurrent();
}

void GoHome() {
  if (LoadingScenes::Instance) LoadingScenes::Instance->LoadingMainMenu();
}

void NextLevel() {
  if (LoadingScenes::Instance) LoadingScenes::Instance->LoadingLevelNext();
}

void ShowNextLevelButton(engine::GameObject* nextLevelButton) {
  if (!nextLevelButton) return;
  // Without a scene loader the button is hidden too, as NextLevel would then do nothing.
  nextLevelButton->SetActive(LoadingScenes::Instance && LoadingScenes::Instance->CheckLevelNext());
}

}  // namespace LevelDialogFlow
