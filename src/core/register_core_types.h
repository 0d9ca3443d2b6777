#pragma once
// Every component class of the game's flow and persistence, by name, for level data.

namespace engine {
class TypeRegistry;
}

void RegisterGameCoreTypes(engine::TypeRegistry& types);
