// The menu tells the player when progress cannot be kept, and stays quiet when it can.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/game_run.h"

namespace {

using namespace gametest;

constexpr const char* kNotice = "/Canvas/MenuPanel/SaveNotice";

TEST(SaveNotice, ShownOnlyWhenTheSaveFileCannotBeWritten) {
  // A store path under a plain file cannot be made: the game runs on a store in memory.
  const std::string plain = Tmp("not_a_folder");
  std::ofstream(plain) << "x";
  struct Case {
    const char* what;
    std::string store;
    bool shown;
  };
  const Case cases[] = {
      {"a store that saves", Tmp("save_notice.sqlite"), false},
      {"a store that cannot be made", plain + "/store.sqlite", true},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.what);
    GameRun r = Play("save_notice", "--frames 10 --store " + Quote(tc.store));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Object(r.dump, kNotice)["active"].get<bool>(), tc.shown);
  }
}

}  // namespace
