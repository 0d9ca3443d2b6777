#pragma once
// The sound and advertising component classes, by name, for level data.

namespace engine {
class TypeRegistry;
}

void RegisterServiceTypes(engine::TypeRegistry& types);
