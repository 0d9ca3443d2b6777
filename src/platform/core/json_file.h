#pragma once
// Reading level data as JSON within the bounds of load_limits.h: a file too big, nested too
// deep, holding too many values, too long a string or a number no double holds is a LoadError
// naming the file and the JSON path, never a crash or a library's message.

#include <filesystem>
#include <string>

#include "platform/core/json.h"

namespace engine {

class Assets;

Json ParseLevelJson(const std::string& text, const std::string& file);
// A file under the assets folder; `file` is checked as an asset path first.
Json ReadLevelJson(const Assets& assets, const std::string& file);
// A file anywhere (a scene given on the command line), named `label` in errors. Its size is
// checked before it is read.
Json ReadLevelJsonFile(const std::filesystem::path& path, const std::string& label);

}  // namespace engine
