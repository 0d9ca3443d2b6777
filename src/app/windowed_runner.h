#pragma once
// The game in a window: SDL video, audio and input, a real frame clock.

#include "app/options.h"

namespace app {

int RunWindowed(const Options& options);

}  // namespace app
