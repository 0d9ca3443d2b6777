#pragma once
#include "platform/core/math.h"
#include "ui/gui_game_level.h"
