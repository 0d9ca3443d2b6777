#pragma once
// Checks of text that comes from outside (scripts, command lines, save keys) before the game
// keeps it or echoes it in a log line.

#include <cstddef>
#include <string_view>

namespace engine {

// Length of the well-formed UTF-8 sequence that starts at text[i], or 0 (overlong forms,
// surrogates and code points past U+10FFFF are not well formed).
std::size_t Utf8SequenceLength(std::string_view text, std::size_t i);

bool IsValidUtf8(std::string_view text);

// True when the text holds a control character other than a tab.
bool HasControlCharacter(std::string_view text);

}  // namespace engine
