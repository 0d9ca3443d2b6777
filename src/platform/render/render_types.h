#pragma once
// Registers the render components (SpriteRenderer, Camera, TileMap, TextureScroller) for level data.

namespace engine {
class TypeRegistry;
void RegisterRenderTypes(TypeRegistry& registry);
}  // namespace engine
