/*
 * Turns level text into a Json tree in two passes over the same string, with failures reported as
 * LoadError. ReadLevelJson checks and resolves an asset name, then hands over to
 * ReadLevelJsonFile, which loads the bytes and calls ParseLevelJson. There BoundsCheck follows the
 * parser's events with a stack of open containers, which gives it both the counts to limit and the
 * path to name. The tree is built after that pass has succeeded.
 */
#include "platform/core/json_file.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/core/assets.h"
#include "platform/core/load_error.h"
#include "platform/core/load_limits.h"

namespace engine {

namespace {

using load_limits::kMaxJsonDepth;
using load_limits::kMaxJsonValues;
using load_limits::kMaxListItems;
using load_limits::kMaxObjectKeys;
using load_limits::kMaxStringBytes;

std::string LineAndColumn(const std::string& text, size_t byte) {
  size_t line = 1, col = 1;
  for (size_t i = 0; i + 1 < byte && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      col = 1;
    } else {
      ++col;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(col);
}

// A first pass over the text that builds nothing: it checks the bounds while it knows the JSON
// path of every value, so that the parse that builds the tree cannot go wrong.
class BoundsCheck final : public nlohmann::json_sax<Json> {
 public:
  BoundsCheck(const std::string& text, const std::string& file) : text_(text), file_(file) {}

  bool null() override { return Scalar(); }
  bool boolean(bool) override { return Scalar(); }
  bool number_integer(number_integer_t) override { return Scalar(); }
  bool number_unsigned(number_unsigned_t) override { return Scalar(); }
  bool number_float(number_float_t v, const string_t&) override {
    if (!std::isfinite(v)) Fail(Path(), "number out of range");
    return Scalar();
  }
  bool string(string_t& s) override {
    CheckString(s, "string");
    return Scalar();
  }
  bool binary(binary_t&) override { return Scalar(); }
  bool start_object(std::size_t) override { return Open(false); }
  bool key(string_t& k) override {
    Frame& f = stack_.back();
    // Tested before counting, so exactly kMaxObjectKeys keys pass and the next fails. Repeated
    // keys count each time. The path leaves out the innermost frame to name the object, not its
    // previous key.
    if (f.count == kMaxObjectKeys) {
      Fail(Path(stack_.size() - 1), "an object with more than " + std::to_string(kMaxObjectKeys) + " keys");
    }
    f.key = k;  // the path names the key even when it is too long
    CheckString(k, "key");
    ++f.count;
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(true); }
  bool end_array() override { return Close(); }
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& e) override {
    // 406: a number no double holds (1e400).
    if (e.id == 406) Fail(Path(), "number out of range");
    Fail("", "malformed JSON at " + LineAndColumn(text_, position));
  }

 private:
  struct Frame {
    bool array;
    // For an array this is also the index of the item being read, as it grows when an item ends.
    size_t count = 0;  // items so far, or keys
    std::string key;
  };

  // Throws straight out of sax_parse. Being noreturn, it lets parse_error end without returning a
  // bool.
  [[noreturn]] void Fail(const std::string& path, const std::string& problem) const {
    throw LoadError(file_, path, problem);
  }

  // The path of the value being read: one segment per open container.
  std::string Path(size_t frames) const {
    std::string p;
    // In {"a":[{"b":1},{"b":2}]}, the second b has three frames, adding "a", "[1]" and ".b" in
    // turn: "a[1].b".
    for (size_t i = 0; i < frames; ++i) {
      const Frame& f = stack_[i];
      if (f.array) {
        p += '[' + std::to_string(f.count) + ']';
      } else {
        if (!p.empty()) p += '.';
        p += f.key;
      }
    }
    return p;
  }
  std::string Path() const { return Path(stack_.size()); }

  void CheckString(const std::string& s, const char* what) const {
    if (s.size() > kMaxStringBytes) {
      Fail(Path(), std::string("a ") + what + " longer than " + std::to_string(kMaxStringBytes) + " bytes");
    }
  }

  // A value starts inside the innermost container.
  void Enter() {
    // Containers count as well as scalars, but keys do not: [1,2] is three values.
    if (++values_ > kMaxJsonValues) Fail(Path(), "more than " + std::to_string(kMaxJsonValues) + " values in the file");
    if (!stack_.empty() && stack_.back().array && stack_.back().count == kMaxListItems) {
      Fail(Path(stack_.size() - 1), "a list of more than " + std::to_string(kMaxListItems) + " items");
    }
  }
  // A value has ended inside the innermost container.
  void Leave() {
    // Objects are left out here because key() has already counted their entries.
    if (!stack_.empty() && stack_.back().array) ++stack_.back().count;
  }
  bool Scalar() {
    Enter();
    Leave();
    return true;
  }
  bool Open(bool array) {
    Enter();
    if (stack_.size() == kMaxJsonDepth) Fail(Path(), "nested more than " + std::to_string(kMaxJsonDepth) + " deep");
    stack_.push_back(Frame{array, 0, {}});
    return true;
  }
  bool Close() {
    // Pop first: Leave must count the finished container in its parent. The other way round, the
    // parent's index would stand still.
    stack_.pop_back();
    Leave();
    return true;
  }

  const std::string& text_;
  const std::string& file_;
  std::vector<Frame> stack_;
  size_t values_ = 0;
};

std::string TooBig() { return "larger than " + std::to_string(load_limits::kMaxFileBytes >> 20) + " MiB"; }

}  // namespace

Json ParseLevelJson(const std::string& text, const std::string& file) {
  if (text.size() > load_limits::kMaxFileBytes) throw LoadError(file, "", TooBig());
  BoundsCheck check(text, file);
  // The result needs no check: the handlers either return true or throw.
  Json::sax_parse(text, &check);
  try {
    return Json::parse(text);
  } catch (const Json::exception&) {
    // The bounds check has parsed the same text already.
    throw LoadError(file, "", "malformed JSON");
  }
}

Json ReadLevelJson(const Assets& assets, const std::string& file) {
  std::string problem = assets.Check(file);
  if (!problem.empty()) throw LoadError(file, "", problem);
  return ReadLevelJsonFile(assets.Resolve(file), file);
}

Json ReadLevelJsonFile(const std::filesystem::path& path, const std::string& label) {
  // With an error code, a missing file is reported below instead of throwing a filesystem
  // exception.
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) throw LoadError(label, "", "cannot read the file");
  if (size > load_limits::kMaxFileBytes) throw LoadError(label, "", TooBig());
  // Binary mode keeps the bytes as stored, so error positions match the file.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw LoadError(label, "", "cannot read the file");
  std::ostringstream text;
  // An empty file leaves the text empty, which the parser then rejects as malformed.
  text << in.rdbuf();
  return ParseLevelJson(text.str(), label);
}

}  // namespace engine
