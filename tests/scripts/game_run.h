#pragma once
// The shared game-run helpers, and this folder's own data files.

#include <string>

#include "support/game_run.h"

namespace flow {

using namespace gametest;

inline std::string Data(const std::string& name) { return std::string(HEROTRIO_TEST_DATA) + "/" + name; }

}  // namespace flow
