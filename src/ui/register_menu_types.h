#pragma once
// The main menu and world-map component classes, by name, for level data.

namespace engine {
class TypeRegistry;
}

void RegisterMenuTypes(engine::TypeRegistry& types);
