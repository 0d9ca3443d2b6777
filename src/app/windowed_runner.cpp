#include "app/windowed_runner.h"

#include <cstdio>

#include "app/headless_runner.h"

namespace app {

int RunWindowed(const Options& options) {
  // Until the window back end lands, a run without --headless says how to play by script.
  (void)options;
  std::fprintf(stderr, "herotrio: the window is not available in this build; run with --headless\n");
  return 1;
}

}  // namespace app
