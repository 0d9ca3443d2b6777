#pragma once
// Play gating: nearly every step of heroes, bullets and effects acts only during play.

#include "core/enum.h"
#include "core/game_manager.h"

inline bool IsGamePlaying() { return GameManager::gameStatus == Enum::GameStatus::Playing; }
