#include "core/scenes_loading_level.h"

#include "core/loading_scenes.h"
#include "platform/core/codec.h"
#include "platform/core/world.h"

HT_DEFINE_COMPONENT(ScenesLoadingLevel)

void ScenesLoadingLevel::Describe(engine::TypeBuilder<ScenesLoadingLevel>& t) {
  t.Field("progress", &ScenesLoadingLevel::_progress).Field("levelLoading", &ScenesLoadingLevel::_levelLoading);
}

void ScenesLoadingLevel::Start() {
  if (!LoadingScenes::Instance || LoadingScenes::Instance->levelLoadingCurrent().empty()) return;
  _levelLoading = LoadingScenes::Instance->levelLoadingCurrent();
  StartCoroutine(LoadingLevel());
}

engine::Coroutine ScenesLoadingLevel::LoadingLevel() {
  _operation = world().LoadSceneAsync(_levelLoading);
  _progress = _operation->progress();
  while (!_operation->isDone()) {
    _timeLoading += world().time().deltaTime;
    _progress = _operation->progress();
    co_await engine::NextFrame();
  }
  _progress = _operation->progress();
}
