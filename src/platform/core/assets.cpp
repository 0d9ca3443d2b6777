#include "platform/core/assets.h"

#include <fstream>
#include <sstream>

namespace engine {

std::string Assets::Check(const std::string& relative) const {
  if (relative.empty()) return "empty asset path";
  std::filesystem::path p(relative);
  if (p.is_absolute() || relative.front() == '/' || relative.front() == '\\') {
    return "asset path \"" + relative + "\" must be relative to the assets folder";
  }
  for (const auto& part : p) {
    if (part == "..") return "asset path \"" + relative + "\" leads out of the assets folder";
  }
  if (!std::filesystem::is_regular_file(root_ / p)) return "missing asset file \"" + relative + "\"";
  return {};
}

bool Assets::Exists(const std::string& relative) const { return Check(relative).empty(); }

std::optional<std::string> Assets::ReadText(const std::string& relative) const {
  if (!Check(relative).empty()) return std::nullopt;
  std::ifstream in(root_ / relative, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace engine
