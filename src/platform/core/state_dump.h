#pragma once
// The state dump: every object of every open scene with its transform and the fields its
// components describe, plus the static fields of the classes that have them.

#include "platform/core/json.h"

namespace engine {

class World;

// {"frame", "time", "scene", "timeScale", "statics", "objects"}; the caller adds "store".
Json DumpWorld(const World& world);

}  // namespace engine
