#pragma once
// Level-data types of the audio library.

namespace engine {

class TypeRegistry;

void RegisterAudioTypes(TypeRegistry& types);

}  // namespace engine
