// The headless runner in this process: the game hooks its trace listens on must be gone after
// every run, however it ended, or the next status change writes to a trace that is gone.

#include <gtest/gtest.h>

#include <fstream>

#include "app/headless_runner.h"
#include "app/options.h"
#include "core/game_manager.h"
#include "services/admob_manager.h"
#include "support/game_run.h"

namespace {

using gametest::Slurp;
using gametest::Tmp;

bool HooksCleared() { return !GameManager::onStatusChanged && !AdmobManager::onTrace; }

app::Options LevelRun(const std::string& tag) {
  app::Options o;
  o.headless = true;
  o.assets = HEROTRIO_ASSETS;
  o.scene = "Level 1-1";
  o.frames = 120;
  o.trace = Tmp(tag + ".jsonl");
  return o;
}

TEST(StartupHooks, EveryWayOutOfARunRemovesTheTraceHooks) {
  const std::string broken = Tmp("broken.json");
  std::ofstream(broken) << R"({"scene": "Broken", "objects": [{"name": "A", "components": [{"type": "NoSuchPart"}]}]})";

  struct Case {
    const char* name;
    int status;
    void (*change)(app::Options&, const std::string& broken);
  };
  const Case cases[] = {
      {"level data that cannot be loaded", 2, [](app::Options& o, const std::string& b) { o.sceneFile = b; }},
      {"a dump that cannot be written", 1,
       [](app::Options& o, const std::string&) { o.dump = "/nonexistent-folder/dump.json"; }},
      {"a normal end", 0, [](app::Options&, const std::string&) {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    app::Options o = LevelRun("run");
    c.change(o, broken);
    EXPECT_EQ(app::RunHeadless(o), c.status);
    EXPECT_TRUE(HooksCleared());
  }
}

TEST(StartupHooks, AGoodRunAfterAFailedOneTracesItsOwnStatusChanges) {
  app::Options failing = LevelRun("failing");
  const std::string broken = Tmp("broken.json");
  std::ofstream(broken) << "{ not json";
  failing.sceneFile = broken;
  ASSERT_EQ(app::RunHeadless(failing), 2);
  ASSERT_TRUE(HooksCleared());
  // With a hook left behind this would write through the failed run's trace.
  GameManager::ChangeStatusGame(Enum::GameStatus::Playing);

  app::Options good = LevelRun("good");
  ASSERT_EQ(app::RunHeadless(good), 0);
  EXPECT_TRUE(HooksCleared());
  const std::string trace = Slurp(good.trace);
  EXPECT_NE(trace.find("\"kind\":\"status\""), std::string::npos) << "the hooks were live during the run";
  EXPECT_NE(trace.find("\"kind\":\"ad\""), std::string::npos);
  EXPECT_EQ(Slurp(failing.trace).find("\"kind\":\"status\""), std::string::npos);
}

}  // namespace
