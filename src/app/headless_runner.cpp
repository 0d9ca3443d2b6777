/*
 * Plays the game without a window at a fixed time step and turns the outcome into an exit status
 * and optional dump files. RunHeadless sets up the world, the trace and the callbacks, loads the
 * first scene, then lets the script player act before each tick until the frames run out, the game
 * asks to quit or a load fails. Object order matters on the way out: the world goes before the
 * temporary store, and the hooks go before the trace.
 */
#include "app/headless_runner.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <unistd.h>

#include "app/game_startup.h"
#include "app/script_player.h"
#include "app/trace.h"
#include "platform/audio/link_opener.h"
#include "platform/core/codec.h"
#include "platform/core/load_error.h"
#include "platform/core/log.h"
#include "platform/core/state_dump.h"
#include "platform/core/world.h"
#include "platform/store/key_value_store.h"
#include "platform/store/store_service.h"

namespace app {
namespace {

// A fresh temporary store file, removed at the end of the run.
class TempStore final {
 public:
  // mkstemp finds a unique name by creating the file; it is closed and deleted at once, so only
  // the name is kept and the store starts with no file there.
  TempStore() {
    char pattern[] = "/tmp/herotrio-store-XXXXXX";
    int fd = mkstemp(pattern);
    if (fd >= 0) close(fd);
    path_ = pattern;
    std::filesystem::remove(path_);
  }
  ~TempStore() {
    std::error_code ec;
    // SQLite can leave these side files next to a database; the error_code overload keeps a failed
    // removal from throwing out of the destructor.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) std::filesystem::remove(path_ + suffix, ec);
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

engine::Json StoreJson(const engine::KeyValueStore& store) {
  engine::Json j = engine::Json::object();
  for (const auto& e : store.All()) {
    if (auto* i = std::get_if<std::int64_t>(&e.value)) j[e.key] = *i;
    else j[e.key] = engine::FloatToJson(static_cast<float>(std::get<double>(e.value)));
  }
  return j;
}

bool WriteDump(const engine::World& world, const engine::KeyValueStore& store, const std::string& path) {
  engine::Json d = engine::DumpWorld(world);
  d["store"] = StoreJson(store);
  std::ofstream out(path, std::ios::trunc);
  out << d.dump(1) << '\n';
  return static_cast<bool>(out);
}

// "out/dump.json" at 2.5 s -> "out/dump.2.5.json".
std::string DumpAtPath(const std::string& base, double t) {
  std::filesystem::path p(base);
  std::ostringstream label;
  // The stream's default format drops trailing zeros, so 2.0 gives "out/dump.2.json".
  label << t;
  std::string name = p.stem().string() + "." + label.str() + p.extension().string();
  return (p.parent_path() / name).string();
}

}  // namespace

int RunHeadless(const Options& o) {
  TempStore temp;
  try {
    GameStartup startup(o, /*headless=*/true, [&temp] { return temp.path(); });
    engine::World& world = startup.world();
    const engine::KeyValueStore& kv = world.GetSystem<engine::StoreService>()->store();

    std::unique_ptr<Trace> trace;
    if (!o.trace.empty()) {
      trace = std::make_unique<Trace>(o.trace, world);
      if (!trace->ok()) throw engine::LoadError(o.trace, "", "cannot write the trace");
    }
    // Declared after the trace: the hooks go before it, on every way out.
    TraceHooks hooks(trace.get());
    // A scripted run never starts a browser: the link is only logged (and so traced).
    engine::LinkOpener::SetHandler([](const std::string& url) {
      engine::Log::Info("open link " + url);
      return true;
    });
    bool loadFailed = false;
    std::string loadProblem;
    world.onLoadError = [&](const engine::LoadError& e) {
      loadFailed = true;
      loadProblem = e.what();
    };
    startup.LoadFirstScene();

    const double dt = o.frameTime;
    // Rounded to the nearest frame, so a quotient just short of a whole number loses no frame: 10
    // s at 0.02 gives 500.
    const long frames = o.frames ? *o.frames : static_cast<long>(std::llround((o.seconds ? *o.seconds : 10.0) / dt));
    std::vector<double> dumpAt = o.dumpAt;
    std::sort(dumpAt.begin(), dumpAt.end());
    size_t nextDump = 0;
    ScriptPlayer player = startup.TakeScriptPlayer(trace.get());
    for (long f = 0; f < frames && !world.quitRequested() && !loadFailed; ++f) {
      player.RunDue(static_cast<double>(f) * dt);
      world.Tick(static_cast<float>(dt));
      double now = static_cast<double>(f + 1) * dt;
      // A dump is taken after the first tick that reaches its time: at 0.02 a frame, 2.51 is
      // written at 2.52. The 1e-9 absorbs rounding in the product, and the loop handles several
      // times due in one frame.
      while (nextDump < dumpAt.size() && dumpAt[nextDump] <= now + 1e-9 && !o.dump.empty()) {
        WriteDump(world, kv, DumpAtPath(o.dump, dumpAt[nextDump]));
        ++nextDump;
      }
    }
    // A load that failed during play ends the run here, before the final dump.
    if (loadFailed) {
      std::fprintf(stderr, "%s\n", loadProblem.c_str());
      return 2;
    }
    if (!o.dump.empty() && !WriteDump(world, kv, o.dump)) {
      std::fprintf(stderr, "%s: cannot write the dump\n", o.dump.c_str());
      return 1;
    }
    return 0;
  } catch (const engine::LoadError& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 2;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "herotrio: %s\n", e.what());
    return 1;
  }
}

}  // namespace app
