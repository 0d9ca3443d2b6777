#pragma once
// The sound, advertising and level camera component classes (the camera with its background
// layers), by name, for level data.

namespace engine {
class TypeRegistry;
}

void RegisterServiceTypes(engine::TypeRegistry& types);
