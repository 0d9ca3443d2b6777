// The input script reader: what a script may hold, and the one clear error for what it may not.

#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "app/input_script.h"
#include "platform/core/load_error.h"

namespace {

using app::ParseInputScript;

struct GoodTime {
  const char* text;
  double seconds;
};

// A digit may be missing on one side of the point, and leading zeros do not mean octal: "007.5" is
// 7.5.
TEST(InputScript, TimesArePlainDecimalSeconds) {
  const GoodTime cases[] = {{"0", 0}, {"12", 12}, {"0.25", 0.25}, {".5", 0.5}, {"3.", 3}, {"007.5", 7.5}};
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.text);
    auto commands = ParseInputScript(std::string(tc.text) + " tap jump\n", "s.txt");
    // Stops here on a wrong count, because the next line indexes the first command.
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
  // The 400 nines have the shape of a plain decimal but exceed a double, so they get their own
  // message, while "1e999" already fails on its letter. The bytes c0 af are an overlong form of
  // "/", and e2 82 are the first two of the three bytes of a euro sign. The 300-letter verb must
  // be quoted as 40 letters and "...".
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
      {"from what", "0 from\n", "from takes a game status"},
      {"from an unknown status", "0 from Winning\n", "from takes a game status (Playing, GameFinish, ...), got \"Winning\""},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.what);
    try {
      ParseInputScript(tc.text, "s.txt");
      // Reached only if the parser did not throw; the loop then goes on to the next case.
      ADD_FAILURE() << "accepted";
    } catch (const engine::LoadError& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find(tc.expected), std::string::npos) << message;
      EXPECT_EQ(message.find('\n'), std::string::npos) << message;
      // Holds for the 400-digit time too, so long input cannot be echoed whole.
      EXPECT_LT(message.size(), 200u) << message;
    }
  }
}

TEST(InputScript, Utf8TargetsTabsAndWindowsLineEndsAreAccepted) {
  // The first target ends right before a carriage return and the second before a tab and a
  // comment, so the exact comparisons below fail if any of these stay attached.
  auto commands = ParseInputScript("0 tap /Canvas/Bouton\xc3\xa9\xe2\x82\xac\r\n1\ttap\tjump\t# a comment\r\n", "s.txt");
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(commands[0].target, "/Canvas/Bouton\xc3\xa9\xe2\x82\xac");
  EXPECT_EQ(commands[1].target, "jump");
}

// Sections keep their file order; inside one the "from" leads and the rest go by time.
TEST(InputScript, FromStartsASectionSortedOnItsOwn) {
  // The two "from" lines cut the file into three sections. The first holds times 5 and 1 and comes
  // out as 1, 5; the second holds 0.5, 3, 2 and comes out as 0.5, 2, 3. Sorting the whole file by
  // time would wrongly put "0 from GameFinish" first.
  auto commands = ParseInputScript(
      "5 tap jump\n1 hold right\n0.5 from Playing\n3 tap attack\n2 release right\n0 from GameFinish\n1 tap next\n",
      "s.txt");
  struct Want {
    const char* text;
    int section;
    double time;
  };
  const Want want[] = {{"hold right", 0, 1},      {"tap jump", 0, 5},          {"from Playing", 1, 0.5},
                       {"release right", 1, 2},   {"tap attack", 1, 3},        {"from GameFinish", 2, 0},
                       {"tap next", 2, 1}};
  ASSERT_EQ(commands.size(), std::size(want));
  for (size_t i = 0; i < commands.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(commands[i].text, want[i].text);
    EXPECT_EQ(commands[i].section, want[i].section);
    EXPECT_DOUBLE_EQ(commands[i].time, want[i].time);
  }
  // Indexes 2 and 5 are the "from" commands, which carry the status as its number.
  EXPECT_EQ(commands[2].status, 6) << "Playing";
  EXPECT_EQ(commands[5].status, 9) << "GameFinish";
}

}  // namespace
