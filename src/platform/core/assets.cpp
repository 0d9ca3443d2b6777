#include "platform/core/assets.h"

#include <fstream>
#include <sstream>

#include "platform/core/load_limits.h"

namespace engine {

std::string Assets::Check(const std::string& relative) const {
  if (relative.empty()) return "empty asset path";
  if (relative.size() > load_limits::kMaxAssetPathBytes) {
    return "asset path longer than " + std::to_string(load_limits::kMaxAssetPathBytes) + " bytes";
  }
  for (char c : relative) {
    // The file system would stop at a NUL; no file name needs the others.
    if (static_cast<unsigned char>(c) < 0x20) return "asset path \"" + relative + "\" holds a control character";
  }
  std::filesystem::path p(relative);
  if (p.is_absolute() || relative.front() == '/' || relative.front() == '\\') {
    return "asset path \"" + relative + "\" must be relative to the assets folder";
  }
  for (const auto& part : p) {
    if (part == "..") return "asset path \"" + relative + "\" leads out of the assets folder";
  }
  // A name the file system refuses (too long a part, say) is as missing as one it lacks.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(root_ / p, ec)) return "missing asset file \"" + relative + "\"";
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
