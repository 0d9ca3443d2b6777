/*
 * Turns the command line into an Options and tells the caller whether to go on. ParseOptions binds
 * each flag to a field and lets CLI11 fill them, then hands the result to CheckNumbers for the
 * ranges. An empty result means run the game; a held number is the exit code to leave with, 0
 * after help and 2 after bad input.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>

#include <cmath>
#include <iostream>
#include <sstream>

namespace app {
namespace {

// The longest run a command line may ask for: about eleven days of play, far past any test or
// soak, and small enough that frame counts and times stay exact.
constexpr double kMaxSeconds = 1e6;
// Matches kMaxSeconds at 60 frames a second: 1,000,000 s times 60 is 60,000,000 frames.
constexpr long kMaxFrames = 60L * 1000000L;

// Uses the stream's default six significant digits, so 0.5 prints as 0.5 and kMaxSeconds as 1e+06,
// where std::to_string would pad both with zeros.
std::string Number(double v) {
  std::ostringstream out;
  out << v;
  return out.str();
}

// What is wrong with the numbers given, or empty. NaN passes every comparison, so each check
// asks for a finite value first.
std::string CheckNumbers(const Options& o) {
  // Both ends count as inside, so a check that must refuse 0 adds its own test for it.
  const auto inRange = [](double v, double lo, double hi) { return std::isfinite(v) && v >= lo && v <= hi; };
  // An option that was not given has no value and is not checked.
  if (o.seconds && !(inRange(*o.seconds, 0, kMaxSeconds) && *o.seconds > 0)) {
    return "--seconds: expected a finite number of seconds above 0 and at most " + Number(kMaxSeconds) +
           ", got " + Number(*o.seconds);
  }
  if (o.frames && (*o.frames < 0 || *o.frames > kMaxFrames)) {
    return "--frames: expected a whole number from 0 to " + std::to_string(kMaxFrames) + ", got " +
           std::to_string(*o.frames);
  }
  if (!(inRange(o.frameTime, 0, 1) && o.frameTime > 0)) {
    return "--frame-time: expected a finite number of seconds above 0 and at most 1, got " + Number(o.frameTime);
  }
  if (!inRange(o.adsFill, 0, 1)) return "--ads-fill: expected a number from 0 to 1, got " + Number(o.adsFill);
  // Unlike --seconds, a time of 0 is accepted here.
  for (double t : o.dumpAt) {
    if (!inRange(t, 0, kMaxSeconds)) {
      return "--dump-at: expected finite times from 0 to " + Number(kMaxSeconds) + " seconds, got " + Number(t);
    }
  }
  return {};
}

}  // namespace

std::optional<int> ParseOptions(int argc, char** argv, Options& o) {
  CLI::App cli{"herotrio: a side-scrolling action platformer with three heroes"};
  cli.add_flag("--headless", o.headless, "run without a window or sound, with a fixed frame time");
  auto* scene = cli.add_option("--scene", o.scene, "start in this scene of assets/project.json");
  auto* sceneFile = cli.add_option("--scene-file", o.sceneFile, "start in a scene file outside the project's table");
  // Giving both is a parse error, so a run has at most one named starting place.
  scene->excludes(sceneFile);
  auto* seconds = cli.add_option("--seconds", o.seconds, "how long to run (headless; default 10)");
  auto* frames = cli.add_option("--frames", o.frames, "how many frames to run");
  seconds->excludes(frames);
  cli.add_option("--input", o.input, "input script (headless)");
  cli.add_option("--seed", o.seed, "seed of the random generator");
  cli.add_option("--store", o.store, "key-value store file (created if missing)");
  // Repeated options add to the list instead of replacing the earlier pair; the text is not split
  // at the equals sign here.
  cli.add_option("--store-set", o.storeSet, "KEY=VALUE written into the store before the run")->take_all();
  cli.add_option("--frame-time", o.frameTime, "seconds per frame (headless)");
  cli.add_option("--dump", o.dump, "write the state dump at the end of the run");
  // The comma lets one argument carry several times: 1,2.5 gives 1 and 2.5.
  cli.add_option("--dump-at", o.dumpAt, "also dump at these times (seconds)")->delimiter(',');
  cli.add_option("--trace", o.trace, "JSON-lines trace of logs, events, status, scenes, input, ads");
  cli.add_option("--assets", o.assets, "the assets folder");
  cli.add_option("--screenshot", o.screenshot, "write the window's picture after --frames N (default 1) and exit");
  cli.add_option("--log-level", o.logLevel, "debug, info, warning or error")
      ->check(CLI::IsMember({"debug", "info", "warning", "error"}));
  cli.add_option("--ads-fill", o.adsFill, "fill rate of the house ads, 0..1");
  cli.add_flag("--fullscreen", o.fullscreen, "start in full screen");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // The returned optional holds 0 here, which still means stop: test whether it has a value, not
    // whether the value is nonzero.
    if (e.get_exit_code() == 0) return cli.exit(e);  // --help
    // A bad command line is bad input like a bad script: one line, exit 2.
    std::cerr << "herotrio: " << e.what() << "\n";
    return 2;
  }
  // The fields are already filled in by now, refused values included, so a caller must not use
  // them once a code comes back.
  if (std::string problem = CheckNumbers(o); !problem.empty()) {
    std::cerr << "herotrio: " << problem << "\n";
    return 2;
  }
  return std::nullopt;
}

}  // namespace app
