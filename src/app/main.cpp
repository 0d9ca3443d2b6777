// herotrio: the windowed game, or the headless runner with --headless.

#include "app/headless_runner.h"
#include "app/options.h"
#include "app/windowed_runner.h"

int main(int argc, char** argv) {
  app::Options options;
  if (auto exitCode = app::ParseOptions(argc, argv, options)) return *exitCode;
  if (options.headless) return app::RunHeadless(options);
  return app::RunWindowed(options);
}
