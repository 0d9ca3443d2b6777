#pragma once
// The assets folder. Every path level data names is relative to it, never absolute and never
// leading out of it.

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class Assets final {
 public:
  explicit Assets(std::filesystem::path root) : root_(std::move(root)) {}
  const std::filesystem::path& root() const { return root_; }

  // Empty string when the path is fine; else what is wrong with it.
  std::string Check(const std::string& relative) const;
  // The file on disk; the path must pass Check.
  std::filesystem::path Resolve(const std::string& relative) const { return root_ / relative; }
  bool Exists(const std::string& relative) const;
  // Whole file, or nothing when it cannot be read.
  std::optional<std::string> ReadText(const std::string& relative) const;

 private:
  std::filesystem::path root_;
};

}  // namespace engine
