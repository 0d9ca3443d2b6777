#pragma once
// Makes the heroes, their probes and the roster known to level data.

namespace engine {
class TypeRegistry;
}

void RegisterHeroTypes(engine::TypeRegistry& types);
