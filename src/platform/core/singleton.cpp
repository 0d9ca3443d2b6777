/*
 * Carries out the world calls behind Singleton's Register, so that its template header need not
 * include world.h.
 */
#include "platform/core/singleton.h"

#include "platform/core/world.h"

namespace engine::singleton_detail {

void RemoveOwnObject(Component& copy) { copy.world().Destroy(copy.gameObject()); }

void KeepAcrossLoads(Component& instance) { instance.world().DontDestroyOnLoad(instance.gameObject()); }

}  // namespace engine::singleton_detail
