// Numbers on the command line are checked like numbers in a script: one line, exit 2.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <sys/wait.h>

#include "support/game_run.h"

namespace {

using gametest::Quote;
using gametest::Slurp;
using gametest::Tmp;

struct BadOption {
  const char* args;
  const char* expected;
};

TEST(CommandLine, NonFiniteOrOutOfRangeNumbersExitTwoWithOneLine) {
  const BadOption cases[] = {
      {"--seconds nan", "--seconds: expected a finite number"},
      {"--seconds inf", "--seconds: expected a finite number"},
      {"--seconds -1", "--seconds"},
      {"--seconds 0", "--seconds"},
      {"--seconds 1e7", "--seconds"},
      {"--frames -5", "--frames: expected a whole number"},
      {"--frame-time nan", "--frame-time"},
      {"--frame-time 0", "--frame-time"},
      {"--frame-time 1e300", "--frame-time"},
      {"--ads-fill nan", "--ads-fill: expected a number from 0 to 1"},
      {"--ads-fill 1.5", "--ads-fill"},
      {"--dump-at 1,nan", "--dump-at"},
      {"--seconds abc", "herotrio: "},
  };
  const std::string errFile = Tmp("command_line_err.txt");
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.args);
    const std::string cmd = std::string(HEROTRIO_BINARY) + " --headless --assets " + Quote(HEROTRIO_ASSETS) +
                            " --scene-file " + Quote(HEROTRIO_TEST_DATA "/falling.json") + " " + tc.args + " 2>" +
                            Quote(errFile) + " >/dev/null";
    const int raw = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 2);
    const std::string err = Slurp(errFile);
    EXPECT_NE(err.find(tc.expected), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  }
}

// A setting that cannot be stored as given is refused before anything is written, so a later
// dump of the same store still works.
TEST(CommandLine, BadStoreSettingsWriteNothing) {
  struct BadSetting {
    std::string setting;  // after a good "gold=10"
    const char* expected;
  };
  const BadSetting cases[] = {
      {"\xff\xfe=1", "the key is not valid UTF-8"},
      {"a\x01b=1", "the key holds a control character"},
      {std::string(300, 'k') + "=1", "the key is longer than 256 bytes"},
      {"bullet=10000000000", "does not fit 32 bits"},
      {"volumeSFX=nan", "must be finite"},
      {"volumeSFX=1e39", "must be finite"},
      {"gold=", "must be a number"},
      {"=5", "expected KEY=VALUE"},
  };
  const std::string errFile = Tmp("store_set_err.txt");
  const std::string storeFile = Tmp("store_set.sqlite");
  const std::string dumpFile = Tmp("store_set_dump.json");
  const std::string base = std::string(HEROTRIO_BINARY) + " --headless --assets " + Quote(HEROTRIO_ASSETS) +
                           " --scene-file " + Quote(HEROTRIO_TEST_DATA "/falling.json") + " --frames 1 --store " +
                           Quote(storeFile);
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.expected);
    std::remove(storeFile.c_str());
    const std::string cmd =
        base + " --store-set gold=10 " + Quote(tc.setting) + " 2>" + Quote(errFile) + " >/dev/null";
    const int raw = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 2);
    const std::string err = Slurp(errFile);
    EXPECT_NE(err.find(tc.expected), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    // The good setting before the bad one was not written either, and the store still dumps.
    ASSERT_EQ(std::system((base + " --dump " + Quote(dumpFile) + " 2>/dev/null").c_str()), 0);
    EXPECT_EQ(Slurp(dumpFile).find("\"gold\""), std::string::npos);
  }
}

}  // namespace
