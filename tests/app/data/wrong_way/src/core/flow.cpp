#include "core/flow.h"

#include <vector>

#include "heroes/player_manager.h"  // up two layers
#include "platform/core/math.h"
