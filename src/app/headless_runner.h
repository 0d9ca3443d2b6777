#pragma once
// `herotrio --headless`: the real game with null video and audio, a fixed frame time and a
// seeded random generator, driven by an input script; writes the state dump and the trace.

#include "app/options.h"

namespace app {

// Returns the process exit status: 0 normal end, 2 level data or script that cannot be
// loaded (one line on stderr naming the file, the JSON path and the problem), 1 otherwise.
int RunHeadless(const Options& options);

}  // namespace app
