#pragma once
// A level designer's error in level data: the file, the JSON path and what is wrong.

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// Text from level data made fit for one line of a message: control characters and bytes that
// are not UTF-8 escaped (\n, \t, \xNN), and anything longer than `maxBytes` cut in the middle
// ("head...tail"), so that both the start and the end stay readable.
std::string SafeText(std::string_view text, size_t maxBytes);
// A number for a message: whole numbers in full (100000, not 1e+05), others as the shortest
// decimal that reads back as the same double.
std::string NumberText(double v);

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
  // Always one line: every part may echo level data (keys, names, paths).
  static std::string Format(const std::string& file, const std::string& path, const std::string& problem);
  std::string file_, jsonPath_, problem_;
};

}  // namespace engine
