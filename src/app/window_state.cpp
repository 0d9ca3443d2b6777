/*
 * Carries the window's size, position and full-screen flag between the key-value store and the
 * window. ReadWindowState fills the options before a window is made, and WriteWindowState stores
 * the live window's state under the same keys.
 */
#include "app/window_state.h"

#include <SDL.h>

#include "platform/store/key_value_store.h"

namespace app {
namespace {

constexpr const char* kWidth = "Window_Width";
constexpr const char* kHeight = "Window_Height";
constexpr const char* kX = "Window_X";
constexpr const char* kY = "Window_Y";
constexpr const char* kFullscreen = "Window_Fullscreen";

}  // namespace

void ReadWindowState(const engine::KeyValueStore& store, engine::WindowOptions& window) {
  const int w = store.GetInt(kWidth, 0), h = store.GetInt(kHeight, 0);
  // A size too small to play in (a damaged value) is not taken.
  if (w >= 320 && h >= 180) {
    window.width = w;
    window.height = h;
  }
  // Any number can be a valid coordinate, 0 and negatives included, so presence is tested by key,
  // and both must be there.
  if (store.HasKey(kX) && store.HasKey(kY)) {
    window.x = store.GetInt(kX, 0);
    window.y = store.GetInt(kY, 0);
  }
  // A stored flag can turn full screen on but never cancels one already asked for.
  window.fullscreen = window.fullscreen || store.GetInt(kFullscreen, 0) != 0;
}

void WriteWindowState(engine::KeyValueStore& store, engine::RenderSystem& render) {
  SDL_Window* window = render.window();
  if (!window) return;
  engine::KeyValueStore::Batch batch(store);
  const bool full = render.fullscreen();
  store.SetInt(kFullscreen, full ? 1 : 0);
  if (full) return;
  int w = 0, h = 0, x = 0, y = 0;
  SDL_GetWindowSize(window, &w, &h);
  SDL_GetWindowPosition(window, &x, &y);
  store.SetInt(kWidth, w);
  store.SetInt(kHeight, h);
  store.SetInt(kX, x);
  store.SetInt(kY, y);
}

}  // namespace app
