#pragma once
// A world on the test data folder and quick ways to parse controllers written in the test.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/animator_controller.h"
#include "platform/anim/animator_runtime.h"
#include "platform/core/read_context.h"
#include "platform/core/world.h"

namespace anim_test {

class WorldTest : public ::testing::Test {
 protected:
  engine::World world{engine::Project(), engine::Assets(HEROTRIO_TEST_DATA)};

  std::shared_ptr<const engine::AnimatorController> Parse(std::string_view text) {
    engine::ReadContext ctx(world, nullptr, "test.json");
    return engine::AnimatorController::Parse(engine::Json::parse(text), ctx);
  }
};

// Records the events a runtime fires; `handler` may re-enter the runtime.
struct Recorder final : engine::AnimatorRuntime::Listener {
  std::vector<std::string> calls;
  std::function<void(const engine::ClipEvent&)> handler;
  bool running = true;

  void OnClipEvent(const engine::ClipEvent& e) override {
    calls.push_back(e.method);
    if (handler) handler(e);
  }
  bool Running() const override { return running; }
  int Count(std::string_view method) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), method));
  }
};

// `seconds` of frames at `fps` frames per second.
inline void Run(engine::AnimatorRuntime& r, Recorder& rec, float seconds, float fps) {
  const long frames = std::lround(seconds * fps);
  for (long i = 0; i < frames; ++i) r.Step(1.0f / fps, rec);
}

}  // namespace anim_test
