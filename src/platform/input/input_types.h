#pragma once
// Level-data types of the input library.

namespace engine {

class TypeRegistry;

void RegisterInputTypes(TypeRegistry& types);

}  // namespace engine
