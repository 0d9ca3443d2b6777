#pragma once
// Rendered text, one texture per text label, redrawn only when its string, font, pixel size,
// wrap width, alignment or outline changes. Text is rendered white and tinted when drawn, so a
// colour change (a fade, a blink) costs nothing.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "platform/core/assets.h"
#include "platform/render/texture_cache.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

struct TextStyle {
  std::string_view font;  // asset path of a TrueType font
  int pixelSize = 32;
  int wrapWidth = 0;      // pixels; 0 wraps only at line breaks
  int alignment = 1;      // 0 left, 1 centre, 2 right (lines of wrapped text)
  int outlinePixels = 0;
};

struct TextImage {
  SpriteImage fill;
  SpriteImage outline;  // empty without an outline; larger than `fill` by the outline on each side
  int outlinePixels = 0;
};

class TextCache final {
 public:
  TextCache(SDL_Renderer* renderer, const Assets& assets);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // The texture of the label `owner` for `text` in `style` (UTF-8); null for empty text or
  // a font that cannot be loaded (reported once).
  const TextImage* Get(const void* owner, std::string_view text, const TextStyle& style);
  // Frees the textures of labels not drawn for a while.
  void EndFrame();
  // How many times text has been rendered (for tests).
  int64_t renderCount() const { return renders_; }

 private:
  struct Entry {
    std::string text;
    std::string font;
    TextStyle style;
    TextImage image;
    bool valid = false;
    int64_t lastUsed = 0;
  };
  TTF_Font* FontAt(std::string_view path, int pixelSize);
  void Render(Entry& e);
  static void Free(Entry& e);

  SDL_Renderer* renderer_;
  const Assets& assets_;
  std::unordered_map<const void*, Entry> entries_;
  std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
  int64_t frame_ = 0;
  int64_t renders_ = 0;
};

}  // namespace engine
