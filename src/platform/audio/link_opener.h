#pragma once
// Opens web links in the system browser. Only http:// and https:// links with a host, written
// in the characters a URL may hold (no spaces, no control characters), are opened; anything
// else is refused with a warning. Where accepted links go can be replaced (headless runs and
// tests record them instead of starting a browser).

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// True for a link OpenLink would open.
bool IsOpenableLink(std::string_view url);

// False, with a warning, for a refused link; else what the handler says (SDL_OpenURL by default,
// which reports success even when no browser exists).
bool OpenLink(const std::string& url);

class LinkOpener final {
 public:
  using Handler = std::function<bool(const std::string& url)>;
  // An empty handler puts the system browser back.
  static void SetHandler(Handler handler);

 private:
  friend bool OpenLink(const std::string& url);
  static Handler& handler();
};

}  // namespace engine
