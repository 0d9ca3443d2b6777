/*
 * Keeps one rendered text image per owner pointer, and the opened fonts by path and pixel size.
 * Get compares a request with what the owner's entry holds and renders again only on a difference;
 * EndFrame counts frames and drops entries that Get has not touched lately. An image belongs to
 * its entry, so a later Get for the same owner may replace its textures.
 */
#include "platform/render/text_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "platform/core/log.h"

namespace engine {

namespace {

constexpr int64_t kUnusedFrames = 300;
constexpr SDL_Color kWhite{255, 255, 255, 255};

int WrappedAlign(int alignment) {
  if (alignment == 0) return TTF_WRAPPED_ALIGN_LEFT;
  if (alignment == 2) return TTF_WRAPPED_ALIGN_RIGHT;
  return TTF_WRAPPED_ALIGN_CENTER;
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, const Assets& assets) : renderer_(renderer), assets_(assets) {}

// Must run before the renderer is destroyed and SDL_ttf shuts down, as textures and fonts are
// handed back to them.
TextCache::~TextCache() {
  for (auto& [owner, e] : entries_) Free(e);
  for (auto& [key, font] : fonts_) {
    if (font) TTF_CloseFont(font);
  }
}

void TextCache::Free(Entry& e) {
  if (e.image.fill.texture) SDL_DestroyTexture(e.image.fill.texture);
  if (e.image.outline.texture) SDL_DestroyTexture(e.image.outline.texture);
  e.image = {};
  e.valid = false;
}

TTF_Font* TextCache::FontAt(std::string_view path, int pixelSize) {
  auto key = std::make_pair(std::string(path), pixelSize);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  TTF_Font* font = nullptr;
  std::string problem = assets_.Check(key.first);
  if (problem.empty()) {
    font = TTF_OpenFont(assets_.Resolve(key.first).string().c_str(), pixelSize);
    if (!font) problem = TTF_GetError();
  }
  // A failed font is stored as null, so it is not opened again. The search goes by path alone: a
  // missing font asked for at sizes 20 and 32 is reported once.
  bool reported = std::any_of(fonts_.begin(), fonts_.end(), [&](const auto& f) { return f.first.first == key.first; });
  if (!font && !reported) Log::Warning("cannot load font \"" + key.first + "\": " + problem);
  fonts_.emplace(std::move(key), font);
  return font;
}

void TextCache::Render(Entry& e) {
  Free(e);
  ++renders_;
  TTF_Font* font = FontAt(e.font, e.style.pixelSize);
  if (!font) return;
  TTF_SetFontWrappedAlign(font, WrappedAlign(e.style.alignment));
  auto wrap = static_cast<Uint32>(std::max(0, e.style.wrapWidth));
  e.image.fill = ToSpriteImage(renderer_, TTF_RenderUTF8_Blended_Wrapped(font, e.text.c_str(), kWhite, wrap));
  if (e.style.outlinePixels > 0) {
    TTF_SetFontOutline(font, e.style.outlinePixels);
    e.image.outline = ToSpriteImage(renderer_, TTF_RenderUTF8_Blended_Wrapped(font, e.text.c_str(), kWhite, wrap));
    // The outline is a setting of the shared font; left on, it would thicken the next fill
    // rendered with it.
    TTF_SetFontOutline(font, 0);
    e.image.outlinePixels = e.style.outlinePixels;
  }
  e.valid = e.image.fill.texture != nullptr;
}

const TextImage* TextCache::Get(const void* owner, std::string_view text, const TextStyle& style) {
  if (text.empty() || style.pixelSize <= 0) return nullptr;
  Entry& e = entries_[owner];
  e.lastUsed = frame_;
  bool same = e.text == text && e.font == style.font && e.style.pixelSize == style.pixelSize &&
              e.style.wrapWidth == style.wrapWidth && e.style.alignment == style.alignment &&
              e.style.outlinePixels == style.outlinePixels;
  if (!same) {
    e.text.assign(text);
    e.font.assign(style.font);
    e.style = style;
    // The view points at the caller's string, which may be gone by the next Get; e.font holds the
    // copy to compare with.
    e.style.font = {};
    Render(e);
  }
  // A failed render is remembered: the same request gives null without another try until something
  // in it changes.
  return e.valid ? &e.image : nullptr;
}

void TextCache::EndFrame() {
  ++frame_;
  // Sweeps every 120 frames, so an entry last used at frame 100 survives frame 360 (260 old) and
  // goes at 480 (380 old).
  if (frame_ % 120 != 0) return;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (frame_ - it->second.lastUsed > kUnusedFrames) {
      Free(it->second);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
