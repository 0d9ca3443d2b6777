#pragma once
// The driver of the loading scene: loads the level that LoadingScenes remembers in the
// background. Its progress (0 to 1) and the level's name are fields the loading screen reads;
// a bar image (filled by the progress) and a label (the level's name) may be given to show them.
// In a window, the level's sprites are rasterised first and fill most of the bar.

#include <memory>
#include <string>

#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/core/handle.h"

namespace engine {
class SceneLoadOperation;
class Image;
class Text;
}

class ScenesLoadingLevel final : public engine::Component {
  HT_COMPONENT(ScenesLoadingLevel, engine::Component)

 public:
  float progress() const { return _progress; }
  const std::string& levelLoading() const { return _levelLoading; }

  void Start() override;

 private:
  // Of the bar, the part the rasterising ahead fills; the time given to it each frame.
  static constexpr float kPreloadShare = 0.8f;
  static constexpr double kPreloadSliceSeconds = 0.010;

  engine::Coroutine LoadingLevel();
  void ShowProgress(float progress);

  std::shared_ptr<engine::SceneLoadOperation> _operation;
  float _timeLoading = 0;
  float _progress = 0;
  std::string _levelLoading;
  engine::Handle<engine::Image> _imageProgress;
  engine::Handle<engine::Text> _textNameLevel;
};
