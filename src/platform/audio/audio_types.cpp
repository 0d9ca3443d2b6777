/*
 * Adds AudioSource to a TypeRegistry, the one type this library registers.
 */
#include "platform/audio/audio_types.h"

#include "platform/audio/audio_source.h"
#include "platform/core/type_info.h"

namespace engine {

void RegisterAudioTypes(TypeRegistry& types) { types.Add<AudioSource>(); }

}  // namespace engine
