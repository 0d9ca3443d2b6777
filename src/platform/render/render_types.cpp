/*
 * Adds each render component type to the caller's registry; a new one needs its own line here
 * before level data can use it.
 */
#include "platform/render/render_types.h"

#include "platform/core/type_info.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture_scroller.h"
#include "platform/render/tile_map.h"

namespace engine {

void RegisterRenderTypes(TypeRegistry& registry) {
  registry.Add<SpriteRenderer>();
  registry.Add<Camera>();
  registry.Add<TileMap>();
  registry.Add<TextureScroller>();
}

}  // namespace engine
