#pragma once
// Registers the UI drawing components (RectTransform, Canvas, Image, Text) for level data.

namespace engine {
class TypeRegistry;
void RegisterUiTypes(TypeRegistry& registry);
}  // namespace engine
