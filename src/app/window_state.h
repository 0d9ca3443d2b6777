#pragma once
// The window's size, place and full-screen state, kept in the store between runs. Screenshot
// runs neither read nor write it, so their pictures stay the same on every machine.

#include "platform/render/render_system.h"

namespace engine {
class KeyValueStore;
}

namespace app {

// The stored state over `window` (left as it is where nothing is stored).
void ReadWindowState(const engine::KeyValueStore& store, engine::WindowOptions& window);
// The window as it is now; while full screen its windowed size and place are kept as they were.
void WriteWindowState(engine::KeyValueStore& store, engine::RenderSystem& render);

}  // namespace app
