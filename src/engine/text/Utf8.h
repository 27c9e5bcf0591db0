#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

/// Stands in for bytes that are not valid UTF-8.
inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Decodes the character at `offset`, which must be inside `text`, and moves `offset` past it.
char32_t NextCodePoint(std::string_view text, std::size_t& offset);

std::size_t CountCodePoints(std::string_view text);

/// The text itself when it is valid UTF-8; otherwise a copy in which each invalid sequence is one replacement
/// character.
std::string WithInvalidReplaced(std::string_view text);

/// Removes the last character, however many bytes it takes. An empty text stays empty.
void RemoveLastCodePoint(std::string& text);

}  // namespace engine
