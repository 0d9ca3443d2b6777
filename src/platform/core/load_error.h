#pragma once
// A level designer's error in level data: the file, the JSON path and what is wrong.

#include <stdexcept>
#include <string>

namespace engine {

class LoadError final : public std::runtime_error {
 public:
  LoadError(std::string file, std::string jsonPath, std::string problem)
      : std::runtime_error(Format(file, jsonPath, problem)),
        file_(std::move(file)),
        jsonPath_(std::move(jsonPath)),
        problem_(std::move(problem)) {}

  const std::string& file() const { return file_; }
  const std::string& jsonPath() const { return jsonPath_; }
  const std::string& problem() const { return problem_; }

 private:
  static std::string Format(const std::string& file, const std::string& path, const std::string& problem) {
    return file + ": " + (path.empty() ? std::string("(root)") : path) + ": " + problem;
  }
  std::string file_, jsonPath_, problem_;
};

}  // namespace engine
