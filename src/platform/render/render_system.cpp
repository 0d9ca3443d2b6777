/*
 * Owns the window, the renderer and SDL's video and text set-up, and draws the frames. EndFrame
 * calls Render, presents the picture and then ends the painter's frame. Render collects the draw
 * list, clears to the camera's colour and draws world items, screen layers and the overlay, each
 * over the last. SaveScreenshot goes through ReadPixels, which renders again without presenting.
 * The coordinate helpers turn window or normalised positions with y down into canvas pixels with y
 * up.
 */
#include "platform/render/render_system.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <stdexcept>

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/painter.h"
#include "platform/render/view.h"

namespace engine {

namespace {

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

SDL_Renderer* CreateRenderer(SDL_Window* window, bool vsync) {
  // SDL_RENDER_DRIVER (e.g. "software") chooses the driver; vsync is dropped where unsupported.
  if (vsync) {
    if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC)) return r;
  }
  // Also reached when the vsync attempt failed. The software renderer is the last resort, and a
  // null from it is left for the constructor to report.
  if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, 0)) return r;
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

// A place kept from an earlier run may lie on a screen no longer there: the window must show.
bool OnADisplay(int x, int y, int w, int h) {
  // The centred marker is no real coordinate, so it passes before the bounds test.
  if (x == static_cast<int>(SDL_WINDOWPOS_CENTERED)) return true;
  const SDL_Rect window{x, y, w, h};
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect display;
    SDL_Rect overlap;
    // At least 64 by 64 pixels must show on one display. With a single display starting at 0, a
    // 1280-wide window at x -1230 shows only 50 columns and is refused.
    if (SDL_GetDisplayBounds(i, &display) == 0 && SDL_IntersectRect(&window, &display, &overlap) &&
        overlap.w >= 64 && overlap.h >= 64) {
      return true;
    }
  }
  return false;
}

}  // namespace

RenderSystem::RenderSystem(World& world, const WindowOptions& options) : world_(world) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("cannot start video");
  // A constructor that throws gets no destructor call, so the failure branches from here on undo
  // the earlier steps themselves.
  if (TTF_Init() != 0) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    Fail("cannot start text rendering");
  }
  ttf_ = true;
  IMG_Init(IMG_INIT_PNG);
  // SDL reads this hint when a texture is created, so it must be set before the painter makes any.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
  int x = options.x == WindowOptions::kCentred ? static_cast<int>(SDL_WINDOWPOS_CENTERED) : options.x;
  int y = options.y == WindowOptions::kCentred ? static_cast<int>(SDL_WINDOWPOS_CENTERED) : options.y;
  // Both axes are reset together, so a lost window does not keep half of its old place.
  if (!OnADisplay(x, y, options.width, options.height)) x = y = static_cast<int>(SDL_WINDOWPOS_CENTERED);
  window_ = SDL_CreateWindow(options.title.c_str(), x, y, options.width,
                             options.height, flags);
  if (!window_) {
    // The error text is copied before the clean-up, whose SDL calls could replace it.
    std::string why = std::string("cannot open the window: ") + SDL_GetError();
    TTF_Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error(why);
  }
  SDL_SetWindowMinimumSize(window_, 320, 180);
  renderer_ = CreateRenderer(window_, options.vsync);
  if (!renderer_) {
    std::string why = std::string("cannot create a renderer: ") + SDL_GetError();
    SDL_DestroyWindow(window_);
    TTF_Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error(why);
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  painter_ = std::make_unique<Painter>(renderer_, world.assets());
}

RenderSystem::~RenderSystem() {
  painter_.reset();  // textures go before their renderer
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (ttf_) TTF_Quit();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2 RenderSystem::drawableSize() const {
  int w = 0, h = 0;
  // A failed query and an empty output both give zero, which Render takes as nothing to draw.
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return {0, 0};
  return {static_cast<float>(w), static_cast<float>(h)};
}

Vec2 RenderSystem::canvasSize() const { return CanvasSizeFor(drawableSize(), world_.project().referenceResolution()); }

void RenderSystem::Render() {
  Vec2 pixels = drawableSize();
  if (pixels.x <= 0 || pixels.y <= 0) return;  // minimised
  painter_->BeginFrame(pixels, world_.project().referenceResolution());
  drawList_.Collect(world_);
  Camera* camera = drawList_.camera();
  painter_->Clear(camera ? camera->backgroundColor() : Color{0, 0, 0, 1});
  WorldView view = MakeWorldView(camera, pixels);
  // The lists hold bare pointers, so no drawing call may free an object or component before these
  // loops end.
  for (const DrawList::WorldItem& item : drawList_.world()) item.drawable->DrawWorld(*painter_, view);
  for (const DrawList::ScreenItem& item : drawList_.screens()) item.layer->DrawScreen(*painter_);
  if (onDrawOverlay) onDrawOverlay(*painter_);
}

void RenderSystem::EndFrame(World&) {
  Render();
  SDL_RenderPresent(renderer_);
  // Kept out of Render, so the extra drawing for a screenshot does not count as another frame for
  // the caches.
  painter_->EndFrame();
}

bool RenderSystem::ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) {
  // The back buffer is undefined after a present: draw the picture again, then read it.
  Render();
  Vec2 size = drawableSize();
  width = static_cast<int>(size.x);
  height = static_cast<int>(size.y);
  rgba.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
  // Rows are packed at four bytes a pixel, matching the buffer size above and the pitch
  // SaveScreenshot uses.
  return SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), width * 4) == 0;
}

bool RenderSystem::SaveScreenshot(const std::string& pngPath) {
  std::vector<uint8_t> rgba;
  int w = 0, h = 0;
  bool ok = ReadPixels(rgba, w, h);
  // The surface borrows the vector's memory, so rgba must outlive it; freeing the surface leaves
  // the pixels alone.
  SDL_Surface* shot = ok ? SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32)
                         : nullptr;
  ok = shot && IMG_SavePNG(shot, pngPath.c_str()) == 0;
  if (!ok) Log::Warning("cannot save the screenshot \"" + pngPath + "\": " + SDL_GetError());
  if (shot) SDL_FreeSurface(shot);
  return ok;
}

Vec2 RenderSystem::WindowToCanvas(Vec2 p) const {
  int w = 0, h = 0;
  // Window positions use window units, which differ from drawable pixels on high-density screens,
  // so they are divided by the window's size.
  SDL_GetWindowSize(window_, &w, &h);
  if (w <= 0 || h <= 0) return {};
  return NormalizedToCanvas({p.x / static_cast<float>(w), p.y / static_cast<float>(h)});
}

Vec2 RenderSystem::NormalizedToCanvas(Vec2 n) const {
  Vec2 canvas = canvasSize();
  // On a 1280x720 canvas, (0.25, 0.25) from the top left becomes (320, 540) from the bottom left.
  return {n.x * canvas.x, (1 - n.y) * canvas.y};
}

// The desktop full-screen flag includes this bit, so the test covers both kinds of full screen.
bool RenderSystem::fullscreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0; }

void RenderSystem::ToggleFullscreen() {
  if (SDL_SetWindowFullscreen(window_, fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
    Log::Warning(std::string("cannot switch full screen: ") + SDL_GetError());
  }
}

}  // namespace engine
