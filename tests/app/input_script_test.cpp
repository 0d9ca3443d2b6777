// The input script reader: what a script may hold, and the one clear error for what it may not.

#include <gtest/gtest.h>

#include <string>

#include "app/input_script.h"
#include "platform/core/load_error.h"

namespace {

using app::ParseInputScript;

struct GoodTime {
  const char* text;
  double seconds;
};

TEST(InputScript, TimesArePlainDecimalSeconds) {
  const GoodTime cases[] = {{"0", 0}, {"12", 12}, {"0.25", 0.25}, {".5", 0.5}, {"3.", 3}, {"007.5", 7.5}};
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.text);
    auto commands = ParseInputScript(std::string(tc.text) + " tap jump\n", "s.txt");
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_DOUBLE_EQ(commands[0].time, tc.seconds);
  }
}

struct BadLine {
  const char* what;
  std::string text;
  std::string expected;  // part of the error line
};

TEST(InputScript, BadLinesFailWithTheirLineNumber) {
  const BadLine cases[] = {
      {"nan", "0 tap jump\nnan tap jump\n", "s.txt: line 2: expected a time in decimal seconds, got \"nan\""},
      {"inf", "inf tap jump\n", "line 1: expected a time in decimal seconds"},
      {"exponent", "1e999 tap jump\n", "got \"1e999\""},
      {"hex float", "0x1p3 tap jump\n", "got \"0x1p3\""},
      {"negative", "-1 tap jump\n", "got \"-1\""},
      {"two points", "1.2.3 tap jump\n", "got \"1.2.3\""},
      {"too large", std::string(400, '9') + " tap jump\n", "is too large"},
      {"invalid UTF-8 target", "0 tap \xff\xfejump\n", "line 1: the line is not valid UTF-8"},
      {"overlong UTF-8", "0 tap \xc0\xafjump\n", "not valid UTF-8"},
      {"cut UTF-8", "0 tap jump\xe2\x82\n", "not valid UTF-8"},
      {"control character", "0 tap ju\x01mp\n", "holds a control character"},
      {"unknown verb", "0 jump\n", "unknown command \"jump\""},
      {"long verb cut", "0 " + std::string(300, 'x') + "\n", "\"" + std::string(40, 'x') + "...\""},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.what);
    try {
      ParseInputScript(tc.text, "s.txt");
      ADD_FAILURE() << "accepted";
    } catch (const engine::LoadError& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find(tc.expected), std::string::npos) << message;
      EXPECT_EQ(message.find('\n'), std::string::npos) << message;
      EXPECT_LT(message.size(), 200u) << message;
    }
  }
}

TEST(InputScript, Utf8TargetsTabsAndWindowsLineEndsAreAccepted) {
  auto commands = ParseInputScript("0 tap /Canvas/Bouton\xc3\xa9\xe2\x82\xac\r\n1\ttap\tjump\t# a comment\r\n", "s.txt");
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(commands[0].target, "/Canvas/Bouton\xc3\xa9\xe2\x82\xac");
  EXPECT_EQ(commands[1].target, "jump");
}

}  // namespace
