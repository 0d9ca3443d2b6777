/*
 * Adds Button to the type registry the caller passes in.
 */
#include "platform/input/input_types.h"

#include "platform/core/type_info.h"
#include "platform/input/button.h"

namespace engine {

void RegisterInputTypes(TypeRegistry& types) { types.Add<Button>(); }

}  // namespace engine
