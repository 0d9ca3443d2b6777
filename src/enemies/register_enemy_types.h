#pragma once
// Makes the enemies known to level data.

namespace engine {
class TypeRegistry;
}

void RegisterEnemyTypes(engine::TypeRegistry& types);
