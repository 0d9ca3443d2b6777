#pragma once
// Every component class of the in-level screens, by name, for level data.

namespace engine {
class TypeRegistry;
}

void RegisterUiLevelTypes(engine::TypeRegistry& types);
