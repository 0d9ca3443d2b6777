/*
 * Start copies the level's name from LoadingScenes and runs a coroutine that drives the bar while
 * the level loads. The coroutine steps through the preload, if there is one, then starts the
 * background load and maps its progress onto the rest of the bar.
 */
#include "core/scenes_loading_level.h"

#include "core/loading_scenes.h"
#include "platform/core/codec.h"
#include "platform/core/world.h"
#include "platform/ui/image.h"
#include "platform/ui/raster_preload.h"
#include "platform/ui/text.h"

HT_DEFINE_COMPONENT(ScenesLoadingLevel)

void ScenesLoadingLevel::Describe(engine::TypeBuilder<ScenesLoadingLevel>& t) {
  t.Field("_imageProgress", &ScenesLoadingLevel::_imageProgress)
      .Field("_textNameLevel", &ScenesLoadingLevel::_textNameLevel)
      .Field("progress", &ScenesLoadingLevel::_progress)
      .Field("levelLoading", &ScenesLoadingLevel::_levelLoading);
}

void ScenesLoadingLevel::Start() {
  // With no level remembered, no coroutine starts and the loading scene stays open.
  if (!LoadingScenes::Instance || LoadingScenes::Instance->levelLoadingCurrent().empty()) return;
  _levelLoading = LoadingScenes::Instance->levelLoadingCurrent();
  if (engine::Text* label = _textNameLevel.get()) label->SetText(_levelLoading);
  StartCoroutine(LoadingLevel());
}

engine::Coroutine ScenesLoadingLevel::LoadingLevel() {
  // In a window the level's pictures are rasterised first, a slice a frame while the bar
  // moves, so the level and its dialogs draw without a hitch when they first show.
  float shown = 0;
  if (auto preload = engine::RasterPreload::ForScene(world(), _levelLoading)) {
    shown = kPreloadShare;
    while (!preload->Step(kPreloadSliceSeconds)) {
      ShowProgress(kPreloadShare * preload->progress());
      // Gives the frame back between slices, so the bar can be drawn while the preload runs.
      co_await engine::NextFrame();
    }
  }
  _operation = world().LoadSceneAsync(_levelLoading);
  // After a preload `shown` is 0.8, so a load at 0.5 shows 0.8 + 0.2 * 0.5 = 0.9. Without one it
  // is 0 and the load fills the whole bar.
  ShowProgress(shown + (1 - shown) * _operation->progress());
  while (!_operation->isDone()) {
    _timeLoading += world().time().deltaTime;
    ShowProgress(shown + (1 - shown) * _operation->progress());
    co_await engine::NextFrame();
  }
  // The loop ends as soon as the load is done, so the final value is shown here.
  ShowProgress(shown + (1 - shown) * _operation->progress());
}

void ScenesLoadingLevel::ShowProgress(float progress) {
  _progress = progress;
  if (engine::Image* bar = _imageProgress.get()) bar->SetFillAmount(progress);
}
