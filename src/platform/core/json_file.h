#pragma once
// Reading level data as JSON within the bounds of load_limits.h: a file too big, nested too
// deep, holding too many values, too long a string or a number no double holds is a LoadError
// naming the file and the JSON path, never a crash or a library's message.

#include <string>

#include "platform/core/json.h"

namespace engine {

class Assets;

Json ParseLevelJson(const std::string& text, const std::string& file);
// A file under the assets folder; `file` is checked as an asset path first.
Json ReadLevelJson(const Assets& assets, const std::string& file);

}  // namespace engine
