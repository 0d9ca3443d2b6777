#include "platform/audio/link_opener.h"

#include <SDL2/SDL_error.h>
#include <SDL2/SDL_misc.h>

#include <cctype>
#include <cstring>

#include "platform/core/log.h"

namespace engine {

namespace {

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  }
  return true;
}

// The characters of RFC 3986 (unreserved, reserved and '%'): no spaces, controls, quotes,
// angle brackets, backslashes or bytes beyond ASCII.
bool IsUrlChar(char c) {
  if (std::isalnum(static_cast<unsigned char>(c))) return true;
  return c != '\0' && std::strchr("-._~:/?#[]@!$&'()*+,;=%", c) != nullptr;
}

// The link as it may be shown in the log: control characters replaced.
std::string Printable(const std::string& url) {
  std::string s = url;
  for (char& c : s) {
    if (std::iscntrl(static_cast<unsigned char>(c))) c = '?';
  }
  return s;
}

}  // namespace

bool IsOpenableLink(std::string_view url) {
  size_t rest = 0;
  if (StartsWithNoCase(url, "https://")) {
    rest = 8;
  } else if (StartsWithNoCase(url, "http://")) {
    rest = 7;
  } else {
    return false;
  }
  // A host must follow the scheme.
  if (rest >= url.size() || url[rest] == '/' || url[rest] == '?' || url[rest] == '#') return false;
  for (char c : url) {
    if (!IsUrlChar(c)) return false;
  }
  return true;
}

bool OpenLink(const std::string& url) {
  if (!IsOpenableLink(url)) {
    Log::Warning("refused to open link \"" + Printable(url) + "\": only http and https links are opened");
    return false;
  }
  if (const LinkOpener::Handler& h = LinkOpener::handler()) return h(url);
  if (SDL_OpenURL(url.c_str()) != 0) {
    Log::Warning("cannot open link \"" + url + "\": " + SDL_GetError());
    return false;
  }
  return true;
}

LinkOpener::Handler& LinkOpener::handler() {
  static Handler h;
  return h;
}

void LinkOpener::SetHandler(Handler h) { handler() = std::move(h); }

}  // namespace engine
