#pragma once
// Makes the animation component classes known to level data.

namespace engine {

class TypeRegistry;

void RegisterAnimTypes(TypeRegistry& registry);

}  // namespace engine
