#pragma once
// Makes the boss arena and the bosses known to level data.

namespace engine {
class TypeRegistry;
}

void RegisterBossTypes(engine::TypeRegistry& types);
