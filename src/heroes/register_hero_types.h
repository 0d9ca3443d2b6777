#pragma once
// Makes the heroes, the roster, the hero bullets and their pool, the level camera with its
// background layers, and the kill zone known to level data.

namespace engine {
class TypeRegistry;
}

void RegisterHeroTypes(engine::TypeRegistry& types);
