/*
 * Builds the one-line message of a LoadError. Format passes the file, path and problem through
 * SafeText, which shortens long text and then escapes each kept piece; NumberText serves callers
 * that put numbers in a problem.
 */
#include "platform/core/load_error.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "platform/core/shortest_text.h"
#include "platform/core/utf8.h"

namespace engine {

namespace {

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

void Escape(std::string_view s, std::string& out) {
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    const size_t n = Utf8SequenceLength(s, i);
    if (n > 1) {
      out.append(s.substr(i, n));
      i += n;
      continue;
    }
    if (n == 1 && c >= 0x20 && c != 0x7F) {
      out += static_cast<char>(c);
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else {
      char buf[8];
      // Four characters and the terminator fit in buf: byte 0x07 becomes \x07.
      std::snprintf(buf, sizeof buf, "\\x%02X", c);
      out += buf;
    }
    ++i;
  }
}

}  // namespace

std::string SafeText(std::string_view text, size_t maxBytes) {
  std::string out;
  if (text.size() <= maxBytes) {
    Escape(text, out);
    return out;
  }
  // Cut on character boundaries: two thirds from the start, a third from the end.
  size_t head = maxBytes * 2 / 3, tail = text.size() - (maxBytes - head);
  while (head > 0 && IsContinuation(text[head])) --head;
  while (tail < text.size() && IsContinuation(text[tail])) ++tail;
  // For 300 bytes and a limit of 256, head is 170 and tail 214, dropping 44 bytes. Escapes and
  // dots come after the cut, so the result may exceed maxBytes.
  Escape(text.substr(0, head), out);
  out += "...";
  Escape(text.substr(tail), out);
  return out;
}

std::string NumberText(double v) {
  // The size bound keeps the cast within int64_t and sends infinities to ShortestText; NaN fails
  // the first comparison.
  if (std::floor(v) == v && std::fabs(v) < 1e15) return std::to_string(static_cast<int64_t>(v));
  return ShortestText(v);
}

std::string LoadError::Format(const std::string& file, const std::string& path, const std::string& problem) {
  return SafeText(file, 256) + ": " + (path.empty() ? std::string("(root)") : SafeText(path, 256)) + ": " +
         SafeText(problem, 512);
}

}  // namespace engine
