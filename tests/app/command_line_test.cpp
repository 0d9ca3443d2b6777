// Numbers on the command line are checked like numbers in a script: one line, exit 2.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "support/game_run.h"

namespace {

using gametest::Quote;
using gametest::Refusal;
using gametest::Slurp;
using gametest::Tmp;

// The game on a tiny scene with `args`.
Refusal RunOnTinyScene(const std::string& args) {
  return gametest::RunForStatus("--assets " + Quote(HEROTRIO_ASSETS) + " --scene-file " +
                                Quote(HEROTRIO_TEST_DATA "/falling.json") + " " + args);
}

void ExpectOneLineExitTwo(const Refusal& r, const std::string& expected) {
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find(expected), std::string::npos) << r.err;
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
}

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
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.args);
    ExpectOneLineExitTwo(RunOnTinyScene(tc.args), tc.expected);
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
  const std::string store = " --frames 1 --store " + Quote(Tmp("store_set.sqlite"));
  const std::string dumpFile = Tmp("store_set_dump.json");
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.expected);
    std::remove(Tmp("store_set.sqlite").c_str());
    ExpectOneLineExitTwo(RunOnTinyScene(store + " --store-set gold=10 " + Quote(tc.setting)), tc.expected);
    // The good setting before the bad one was not written either, and the store still dumps.
    ASSERT_EQ(RunOnTinyScene(store + " --dump " + Quote(dumpFile)).status, 0);
    EXPECT_EQ(Slurp(dumpFile).find("\"gold\""), std::string::npos);
  }
}

}  // namespace
