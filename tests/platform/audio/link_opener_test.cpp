// Which links are opened.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/audio/link_opener.h"
#include "platform/core/log.h"

namespace engine::test {
namespace {

// url is a std::string because one case holds a zero byte, where a C string would end.
struct LinkCase {
  const char* name;
  std::string url;
  bool opened;
};

void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }

const LinkCase kLinks[] = {
    {"Https", "https://example.com/games?id=1&x=%20y#top", true},
    {"Http", "http://example.com", true},
    {"SchemeInAnyCase", "HTTPS://Example.com/Page", true},
    {"HostWithPortAndUser", "https://user@example.com:8080/a", true},
    {"Empty", "", false},
    {"SchemeOnly", "https://", false},
    {"NoHost", "https:///path", false},
    {"NoSlashes", "https:example.com", false},
    {"Javascript", "javascript:alert(1)", false},
    {"File", "file:///etc/passwd", false},
    {"Ftp", "ftp://example.com", false},
    {"Mailto", "mailto:someone@example.com", false},
    {"SchemeNotAtTheStart", " https://example.com", false},
    {"Space", "https://example.com/a b", false},
    {"TrailingNewline", "https://example.com\n", false},
    {"ControlCharacter", std::string("https://example.com/\x01", 21), false},
    {"Nul", std::string("https://example.com\0/x", 22), false},
    {"Quote", "https://example.com/\"onload", false},
    {"AngleBrackets", "https://example.com/<script>", false},
    {"Backslash", "https://example.com\\evil", false},
    {"NonAscii", "https://exämple.com", false},
};

class Links : public testing::TestWithParam<LinkCase> {
 protected:
  void SetUp() override {
    // Accepted links are collected here instead of being opened. The handler holds this, so
    // TearDown must replace it before the fixture goes.
    LinkOpener::SetHandler([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
  }
  void TearDown() override { LinkOpener::SetHandler({}); }
  std::vector<std::string> opened;
};

TEST_P(Links, OnlyWebLinksAreOpened) {
  Log::SetStderr(false);
  LogCapture capture;
  const LinkCase& c = GetParam();
  // The check and the opener must agree; a refused link does not reach the handler and leaves a
  // warning.
  EXPECT_EQ(IsOpenableLink(c.url), c.opened);
  EXPECT_EQ(OpenLink(c.url), c.opened);
  EXPECT_EQ(opened.size(), c.opened ? 1u : 0u);
  EXPECT_EQ(capture.Contains("refused to open link", LogLevel::Warning), !c.opened);
  Log::SetStderr(true);
}

// The case names become part of the test names, so they must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Urls, Links, testing::ValuesIn(kLinks),
                         [](const testing::TestParamInfo<LinkCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::test
