#include "app/options.h"

#include <CLI/CLI.hpp>

namespace app {

std::optional<int> ParseOptions(int argc, char** argv, Options& o) {
  CLI::App cli{"herotrio: a side-scrolling action platformer with three heroes"};
  cli.add_flag("--headless", o.headless, "run without a window or sound, with a fixed frame time");
  auto* scene = cli.add_option("--scene", o.scene, "start in this scene of assets/project.json");
  auto* sceneFile = cli.add_option("--scene-file", o.sceneFile, "start in a scene file outside the project's table");
  scene->excludes(sceneFile);
  auto* seconds = cli.add_option("--seconds", o.seconds, "how long to run (headless; default 10)");
  auto* frames = cli.add_option("--frames", o.frames, "how many frames to run");
  seconds->excludes(frames);
  cli.add_option("--input", o.input, "input script (headless)");
  cli.add_option("--seed", o.seed, "seed of the random generator");
  cli.add_option("--store", o.store, "key-value store file (created if missing)");
  cli.add_option("--store-set", o.storeSet, "KEY=VALUE written into the store before the run")->take_all();
  cli.add_option("--frame-time", o.frameTime, "seconds per frame (headless)")->check(CLI::PositiveNumber);
  cli.add_option("--dump", o.dump, "write the state dump at the end of the run");
  cli.add_option("--dump-at", o.dumpAt, "also dump at these times (seconds)")->delimiter(',');
  cli.add_option("--trace", o.trace, "JSON-lines trace of logs, events, status, scenes, input, ads");
  cli.add_option("--assets", o.assets, "the assets folder");
  cli.add_option("--screenshot", o.screenshot, "write the window's picture after --frames N (default 1) and exit");
  cli.add_option("--log-level", o.logLevel, "debug, info, warning or error")
      ->check(CLI::IsMember({"debug", "info", "warning", "error"}));
  cli.add_option("--ads-fill", o.adsFill, "fill rate of the house ads, 0..1")->check(CLI::Range(0.0, 1.0));
  cli.add_flag("--fullscreen", o.fullscreen, "start in full screen");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return cli.exit(e);
  }
  return std::nullopt;
}

}  // namespace app
