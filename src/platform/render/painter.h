#pragma once
// Drawing on the SDL renderer: sprites (tiled, texture-offset, flipped, rotated, tinted),
// tiles, UI images with horizontal and radial fills, and text. Positions are drawable pixels
// with y down; canvas rectangles (y up) convert through CanvasToPixels.

#include <SDL.h>

#include <string>
#include <vector>

#include "platform/core/assets.h"
#include "platform/core/math.h"
#include "platform/render/text_cache.h"
#include "platform/render/texture_cache.h"

namespace engine {

// A sprite drawn over a rectangle of `size` pixels whose point `pivot` (0..1 from its
// lower-left corner) sits at `pivotPixel`. The picture repeats every `tile` pixels (the whole
// rectangle for a plain sprite), shifted by `uvOffset` in picture widths and wrapping.
struct SpriteQuad {
  const std::string* sprite = nullptr;
  Vec2 pivotPixel;
  Vec2 size;
  Vec2 pivot{0.5f, 0.5f};
  Vec2 tile;
  Vec2 uvOffset;
  float rotation = 0;  // degrees counter-clockwise on screen
  bool flipX = false;
  bool flipY = false;
  Color tint;
};

enum class ImageFill { None, Horizontal, Radial360 };

class Painter final {
 public:
  Painter(SDL_Renderer* renderer, const Assets& assets);
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  SDL_Renderer* renderer() const { return renderer_; }
  TextureCache& textures() { return textures_; }
  TextCache& texts() { return texts_; }

  // Sets the frame's drawable size; the canvas is the reference height at its aspect.
  void BeginFrame(Vec2 pixelSize, Vec2 referenceResolution);
  void EndFrame();
  Vec2 pixelSize() const { return pixelSize_; }
  Vec2 canvasSize() const { return canvasSize_; }
  // Drawable pixels per canvas pixel.
  float canvasScale() const { return canvasScale_; }
  SDL_FRect CanvasToPixels(const Rect& canvasRect) const;

  void Clear(Color color);
  void DrawSprite(const SpriteQuad& quad);
  // A whole sprite stretched over a pixel rectangle with edges on whole pixels (tiles).
  void DrawTile(const std::string& sprite, const SDL_Rect& dst, Color tint);
  // A UI image: `sprite` stretched over `dst` (a plain colour when null), filled to `amount`.
  void DrawImage(const std::string* sprite, const SDL_FRect& dst, Color color, ImageFill fill, float amount);
  // Text with its top-left corner at (x, y); the outline (if any) spreads around it.
  void DrawText(const TextImage& text, float x, float y, Color color, Color outlineColor);

 private:
  struct Span {
    float from, to;  // pixels along the rectangle
    float u0, u1;    // picture coordinates, 0..1
  };
  void Spans(float length, float tile, float offset, std::vector<Span>& out) const;
  void DrawRadial(const SpriteImage* image, const SDL_FRect& dst, Color color, float amount);

  SDL_Renderer* renderer_;
  TextureCache textures_;
  TextCache texts_;
  Vec2 pixelSize_{1280, 720};
  Vec2 canvasSize_{1280, 720};
  float canvasScale_ = 1;
  std::vector<Span> columns_, rows_;
};

// Renderer colour values for a 0..1 colour.
SDL_Color ToSdlColor(Color c);
Color MultiplyColors(Color a, Color b);

}  // namespace engine
