#pragma once
// Game time. Frame time is scaled by the time scale; the physics step is fixed.

#include <cstdint>

namespace engine {

struct Time {
  float deltaTime = 0;          // scaled frame time (the physics step inside FixedUpdate)
  float unscaledDeltaTime = 0;  // real frame time
  float fixedDeltaTime = 1.0f / 60.0f;
  float timeScale = 1;
  double time = 0;          // scaled time since start
  double unscaledTime = 0;  // real time since start
  double fixedTime = 0;     // scaled time of the last physics step
  int64_t frameCount = 0;
  // A slow frame counts as at most this long, and runs at most this many physics steps, so
  // that one hitch cannot spiral into ever longer frames.
  float maximumDeltaTime = 1.0f / 3.0f;
  int maxStepsPerFrame = 8;
  bool inFixedStep = false;
};

}  // namespace engine
