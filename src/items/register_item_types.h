#pragma once
// Makes the hero bullets, their hit effects and the bullet pool known to level data.

namespace engine {
class TypeRegistry;
}

void RegisterItemTypes(engine::TypeRegistry& types);
