#pragma once
// Makes the level furniture (the kill zone so far) known to level data.

namespace engine {
class TypeRegistry;
}

void RegisterLevelTypes(engine::TypeRegistry& types);
