#pragma once
// The driver of the loading scene: loads the level that LoadingScenes remembers in the
// background. Its progress (0 to 1) and the level's name are fields the loading screen reads.

#include <memory>
#include <string>

#include "platform/core/component.h"
#include "platform/core/coroutine.h"

namespace engine {
class SceneLoadOperation;
}

class ScenesLoadingLevel final : public engine::Component {
  HT_COMPONENT(ScenesLoadingLevel, engine::Component)

 public:
  float progress() const { return _progress; }
  const std::string& levelLoading() const { return _levelLoading; }

  void Start() override;

 private:
  engine::Coroutine LoadingLevel();

  std::shared_ptr<engine::SceneLoadOperation> _operation;
  float _timeLoading = 0;
  float _progress = 0;
  std::string _levelLoading;
};
