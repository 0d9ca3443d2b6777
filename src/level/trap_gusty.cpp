/*
 * Defines an empty component; Describe registers no fields or methods.
 */
#include "level/trap_gusty.h"

#include "platform/core/codec.h"

HT_DEFINE_COMPONENT(TrapGusty)

void TrapGusty::Describe(engine::TypeBuilder<TrapGusty>&) {}
