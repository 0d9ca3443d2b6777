#include "core/scenes_loading_level.h"

#include "core/loading_scenes.h"
#include "platform/core/codec.h"
#include "platform/core/world.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

HT_DEFINE_COMPONENT(ScenesLoadingLevel)

void ScenesLoadingLevel::Describe(engine::TypeBuilder<ScenesLoadingLevel>& t) {
  t.Field("_imageProgress", &ScenesLoadingLevel::_imageProgress)
      .Field("_textNameLevel", &ScenesLoadingLevel::_textNameLevel)
      .Field("progress", &ScenesLoadingLevel::_progress)
      .Field("levelLoading", &ScenesLoadingLevel::_levelLoading);
}

void ScenesLoadingLevel::Start() {
  if (!LoadingScenes::Instance || LoadingScenes::Instance->levelLoadingCurrent().empty()) return;
  _levelLoading = LoadingScenes::Instance->levelLoadingCurrent();
  if (engine::Text* label = _textNameLevel.get()) label->SetText(_levelLoading);
  StartCoroutine(LoadingLevel());
}

engine::Coroutine ScenesLoadingLevel::LoadingLevel() {
  _operation = world().LoadSceneAsync(_levelLoading);
  ShowProgress(_operation->progress());
  while (!_operation->isDone()) {
    _timeLoading += world().time().deltaTime;
    ShowProgress(_operation->progress());
    co_await engine::NextFrame();
  }
  ShowProgress(_operation->progress());
}

void ScenesLoadingLevel::ShowProgress(float progress) {
  _progress = progress;
  if (engine::Image* bar = _imageProgress.get()) bar->SetFillAmount(progress);
}
