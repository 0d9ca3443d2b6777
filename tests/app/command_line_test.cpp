// Numbers on the command line are checked like numbers in a script: one line, exit 2.

#include <gtest/gtest.h>

#include <algorithm>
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

}  // namespace
