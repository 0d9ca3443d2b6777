#pragma once
// Level data and dumps use JSON that keeps its keys in the order written.

#include <nlohmann/json.hpp>

namespace engine {
using Json = nlohmann::ordered_json;
}
