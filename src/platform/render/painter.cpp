/*
 * Turns draw requests into SDL copies, filled rectangles and geometry. BeginFrame comes first, as
 * it sets the pixel size and canvas scale that culling and CanvasToPixels read; EndFrame passes
 * the end of the frame on to both caches. Sprites, tiles and images drop empty input, fetch a
 * texture for the wanted size, set its tint and copy it, while text arrives already rasterised.
 * DrawSprite cuts its rectangle with Spans into the shared columns_ and rows_, and DrawImage hands
 * partial radial fills to DrawRadial.
 */
#include "platform/render/painter.h"

#include <algorithm>
#include <cmath>

#include "platform/render/view.h"

namespace engine {

namespace {

// A limit per axis, so a tiny tile cannot stall the frame; whatever lies past the last piece stays
// undrawn.
constexpr size_t kMaxSpans = 4096;

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(Clamp(v, 0, 1) * 255.0f)); }

// SDL keeps these values on the texture until they are changed, so a draw that skipped this call
// would show the previous tint.
void Tint(SDL_Texture* t, Color c) {
  SDL_SetTextureColorMod(t, Channel(c.r), Channel(c.g), Channel(c.b));
  SDL_SetTextureAlphaMod(t, Channel(c.a));
}

float Frac(float v) { return v - std::floor(v); }

// Whole-pixel edges, so neighbouring pieces meet without gaps or overlaps.
SDL_FRect Snap(float x0, float y0, float x1, float y1) {
  float l = std::round(x0), t = std::round(y0);
  // The size comes from the two rounded edges, not from rounding the width: 0 to 10.4 and 10.4 to
  // 20.8 become 0 to 10 and 10 to 21.
  return {l, t, std::round(x1) - l, std::round(y1) - t};
}

// A raster within a pixel of the drawn size is drawn at its own size: a plain copy is sharper
// and much cheaper than a scaled one.
void FitRaster(SDL_FRect& dst, const SpriteImage& img) {
  auto w = static_cast<float>(img.width), h = static_cast<float>(img.height);
  // For a 100x50 raster, a 101x49 rectangle passes, moves by (1, -1) and becomes 100x50.
  if (std::fabs(dst.w - w) <= 1.5f && std::fabs(dst.h - h) <= 1.5f) {
    dst.x += std::round((dst.w - w) * 0.5f);
    dst.y += std::round((dst.h - h) * 0.5f);
    dst.w = w;
    dst.h = h;
  }
}

}  // namespace

SDL_Color ToSdlColor(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

Color MultiplyColors(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

Painter::Painter(SDL_Renderer* renderer, const Assets& assets)
    : renderer_(renderer), textures_(renderer, assets), texts_(renderer, assets) {
  columns_.reserve(64);
  rows_.reserve(64);
}

void Painter::BeginFrame(Vec2 pixelSize, Vec2 referenceResolution) {
  pixelSize_ = pixelSize;
  canvasSize_ = CanvasSizeFor(pixelSize, referenceResolution);
  canvasScale_ = pixelSize.y > 0 ? pixelSize.y / canvasSize_.y : 1;
}

void Painter::EndFrame() {
  textures_.EndFrame();
  texts_.EndFrame();
}

SDL_FRect Painter::CanvasToPixels(const Rect& r) const {
  // The canvas counts y from the bottom, so the top edge is r.y + r.h. At scale 1.5 and 1080
  // pixels high, y 100 with height 50 starts at pixel 855.
  return {r.x * canvasScale_, pixelSize_.y - (r.y + r.h) * canvasScale_, r.w * canvasScale_, r.h * canvasScale_};
}

void Painter::Clear(Color color) {
  SDL_Color c = ToSdlColor(color);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
  SDL_RenderClear(renderer_);
}

void Painter::Spans(float length, float tile, float offset, std::vector<Span>& out) const {
  out.clear();
  if (length <= 0) return;
  if (tile <= 0) tile = length;
  // Example: length 100, tile 40 and offset 0.25 give 0 to 30 (u 0.25 to 1), 30 to 70 (u 0 to 1)
  // and 70 to 100 (u 0 to 0.75). Only the first piece can start inside the picture. Frac also
  // wraps negative offsets: -0.25 starts at 0.75.
  float x = 0, u = Frac(offset);
  while (x < length && out.size() < kMaxSpans) {
    float end = std::min(length, x + (1 - u) * tile);
    float u1 = u + (end - x) / tile;
    out.push_back({x, end, u, std::min(u1, 1.0f)});
    x = end;
    u = 0;
  }
}

void Painter::DrawSprite(const SpriteQuad& q) {
  if (!q.sprite || q.tint.a <= 0 || q.size.x <= 0 || q.size.y <= 0) return;
  // A flip mirrors about the pivot, which stays at pivotPixel: a pivot of 0.25 then lies 0.75 of
  // the width from the left edge.
  float px = q.flipX ? 1 - q.pivot.x : q.pivot.x;
  float py = q.flipY ? 1 - q.pivot.y : q.pivot.y;
  // Skip what lies wholly off screen (any rotation: the farthest corner bounds it).
  float reach = std::hypot(std::max(px, 1 - px) * q.size.x, std::max(py, 1 - py) * q.size.y);
  if (q.pivotPixel.x + reach < 0 || q.pivotPixel.x - reach > pixelSize_.x || q.pivotPixel.y + reach < 0 ||
      q.pivotPixel.y - reach > pixelSize_.y) {
    return;
  }
  const SpriteImage* img = textures_.Get(*q.sprite, q.tile.x, q.tile.y);
  if (!img) return;
  Tint(img->texture, q.tint);
  Spans(q.size.x, q.tile.x, q.uvOffset.x, columns_);
  Spans(q.size.y, q.tile.y, q.uvOffset.y, rows_);
  auto flip = static_cast<SDL_RendererFlip>((q.flipX ? SDL_FLIP_HORIZONTAL : 0) | (q.flipY ? SDL_FLIP_VERTICAL : 0));
  float left = q.pivotPixel.x - px * q.size.x;
  float bottom = q.pivotPixel.y + py * q.size.y;
  auto texW = static_cast<float>(img->width), texH = static_cast<float>(img->height);
  // Only a single, complete picture may be fitted to its raster size; resizing separate pieces
  // would open seams between them.
  bool whole = rows_.size() == 1 && columns_.size() == 1 && rows_[0].u0 == 0 && rows_[0].u1 == 1 &&
               columns_[0].u0 == 0 && columns_[0].u1 == 1;
  for (const Span& row : rows_) {
    // SDL's flip mirrors the picture inside a piece, so the piece's place must be mirrored here as
    // well: in a size of 100, 0 to 30 moves to 70 to 100.
    float y0 = q.flipY ? q.size.y - row.to : row.from;
    float y1 = q.flipY ? q.size.y - row.from : row.to;
    // Spans run up from the bottom edge but texture rows run down from the top. With 64 rows, u 0
    // to 0.75 reads 48 rows starting at row 16.
    SDL_Rect src{0, static_cast<int>(std::lround((1 - row.u1) * texH)), 0, 0};
    // A thin slice may round to no texels at all, so at least one is read.
    src.h = std::max(1, static_cast<int>(std::lround((1 - row.u0) * texH)) - src.y);
    for (const Span& col : columns_) {
      float x0 = q.flipX ? q.size.x - col.to : col.from;
      float x1 = q.flipX ? q.size.x - col.from : col.to;
      src.x = static_cast<int>(std::lround(col.u0 * texW));
      src.w = std::max(1, static_cast<int>(std::lround(col.u1 * texW)) - src.x);
      if (q.rotation == 0) {
        SDL_FRect dst = Snap(left + x0, bottom - y1, left + x1, bottom - y0);
        if (whole) FitRaster(dst, *img);
        if (dst.w > 0 && dst.h > 0) SDL_RenderCopyExF(renderer_, img->texture, &src, &dst, 0, nullptr, flip);
        continue;
      }
      SDL_FRect dst{left + x0, bottom - y1, x1 - x0, y1 - y0};
      // SDL measures the centre from the piece's own corner. Taking it from pivotPixel makes all
      // pieces turn about one point, and the angle is negated because SDL turns clockwise.
      SDL_FPoint center{q.pivotPixel.x - dst.x, q.pivotPixel.y - dst.y};
      SDL_RenderCopyExF(renderer_, img->texture, &src, &dst, -q.rotation, &center, flip);
    }
  }
}

void Painter::DrawTile(const std::string& sprite, const SDL_Rect& dst, Color tint) {
  if (dst.w <= 0 || dst.h <= 0 || dst.x >= pixelSize_.x || dst.y >= pixelSize_.y || dst.x + dst.w < 0 ||
      dst.y + dst.h < 0) {
    return;
  }
  const SpriteImage* img = textures_.Get(sprite, static_cast<float>(dst.w), static_cast<float>(dst.h));
  if (!img) return;
  Tint(img->texture, tint);
  SDL_RenderCopy(renderer_, img->texture, nullptr, &dst);
}

void Painter::DrawImage(const std::string* sprite, const SDL_FRect& dst, Color color, ImageFill fill, float amount) {
  if (color.a <= 0 || dst.w <= 0 || dst.h <= 0) return;
  amount = fill == ImageFill::None ? 1 : Clamp(amount, 0, 1);
  if (amount <= 0) return;
  const SpriteImage* img = sprite ? textures_.Get(*sprite, dst.w, dst.h) : nullptr;
  // A null name means a plain colour, but a named sprite without a picture draws nothing.
  if (sprite && !img) return;
  if (fill == ImageFill::Radial360 && amount < 1) {
    DrawRadial(img, dst, color, amount);
    return;
  }
  // Target and source are cut by the same fraction, so the picture is uncovered rather than
  // squeezed: at 0.25, a 200-pixel target shows 50 pixels from 16 of 64 texels.
  SDL_FRect part = Snap(dst.x, dst.y, dst.x + dst.w * amount, dst.y + dst.h);
  if (!img) {
    SDL_Color c = ToSdlColor(color);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer_, &part);
    return;
  }
  Tint(img->texture, color);
  SDL_Rect src{0, 0, std::max(1, static_cast<int>(std::lround(static_cast<float>(img->width) * amount))), img->height};
  SDL_RenderCopyF(renderer_, img->texture, &src, &part);
}

// A fan from the centre, clockwise from twelve o'clock, clipped to the rectangle.
void Painter::DrawRadial(const SpriteImage* image, const SDL_FRect& dst, Color color, float amount) {
  float hw = dst.w * 0.5f, hh = dst.h * 0.5f;
  float cx = dst.x + hw, cy = dst.y + hh;
  // The angle from twelve o'clock to the top right corner, 45 degrees for a square; the other
  // corners follow by symmetry.
  float corner = std::atan2(hw, hh);
  const float kTwoPi = 6.2831853f;
  float end = amount * kTwoPi;
  float angles[7];
  int n = 0;
  angles[n++] = 0;
  const float corners[4] = {corner, kTwoPi * 0.5f - corner, kTwoPi * 0.5f + corner, kTwoPi - corner};
  for (float a : corners) {
    // Corners already passed become fan points, so the edge follows the rectangle. A half-filled
    // square gets 0, 45, 135 and 180 degrees, which makes three triangles; six angles are the most
    // possible.
    if (a < end) angles[n++] = a;
  }
  angles[n++] = end;
  SDL_Color c = ToSdlColor(color);
  SDL_Vertex v[8];
  auto vertex = [&](float x, float y) {
    return SDL_Vertex{{x, y}, c, {(x - dst.x) / dst.w, (y - dst.y) / dst.h}};
  };
  v[0] = vertex(cx, cy);
  for (int i = 0; i < n; ++i) {
    float dx = std::sin(angles[i]), dy = -std::cos(angles[i]);
    // The distance along the ray to the nearer side. A ray parallel to a side never meets it, so
    // that distance is made huge and the other wins.
    float t = std::min(std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : 1e30f, std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : 1e30f);
    v[i + 1] = vertex(cx + dx * t, cy + dy * t);
  }
  int idx[18];
  int ni = 0;
  for (int i = 1; i < n; ++i) {
    idx[ni++] = 0;
    idx[ni++] = i;
    idx[ni++] = i + 1;
  }
  SDL_Texture* tex = image ? image->texture : nullptr;
  // The colour travels in the vertices, so a tint left from an earlier draw is reset to white.
  if (tex) Tint(tex, {1, 1, 1, 1});
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer_, tex, v, n + 1, idx, ni);
}

void Painter::DrawText(const TextImage& text, float x, float y, Color color, Color outlineColor) {
  if (text.outline.texture && outlineColor.a > 0) {
    // The outline takes the text's alpha too, so both fade together.
    Tint(text.outline.texture, {outlineColor.r, outlineColor.g, outlineColor.b, outlineColor.a * color.a});
    auto o = static_cast<float>(text.outlinePixels);
    SDL_FRect dst{std::round(x - o), std::round(y - o), static_cast<float>(text.outline.width),
                  static_cast<float>(text.outline.height)};
    SDL_RenderCopyF(renderer_, text.outline.texture, nullptr, &dst);
  }
  Tint(text.fill.texture, color);
  SDL_FRect dst{std::round(x), std::round(y), static_cast<float>(text.fill.width), static_cast<float>(text.fill.height)};
  SDL_RenderCopyF(renderer_, text.fill.texture, nullptr, &dst);
}

}  // namespace engine
