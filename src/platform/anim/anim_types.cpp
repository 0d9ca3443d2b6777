/*
 * Registers Animator with the type registry that the caller passes in.
 */
#include "platform/anim/anim_types.h"

#include "platform/anim/animator.h"
#include "platform/core/type_info.h"

namespace engine {

void RegisterAnimTypes(TypeRegistry& registry) { registry.Add<Animator>(); }

}  // namespace engine
