#pragma once
#include "heroes/player_manager.h"
#include "app/options.h"
