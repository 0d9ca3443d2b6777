#pragma once
// Makes the level furniture (kill zones, water, fire and the other traps) known to level data.

namespace engine {
class TypeRegistry;
}

void RegisterLevelTypes(engine::TypeRegistry& types);
