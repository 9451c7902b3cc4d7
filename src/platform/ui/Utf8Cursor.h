#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Engine::Utf8Cursor
{

/// The text with each byte that is not part of a well-formed sequence replaced by U+FFFD.
std::string Sanitized(std::string_view text);

/// The start of the character after the one at `byte`; the text's size at its end.
std::size_t Next(std::string_view text, std::size_t byte) noexcept;
/// The start of the character before `byte`; 0 at the start.
std::size_t Previous(std::string_view text, std::size_t byte) noexcept;

/// Characters in the text.
std::size_t Count(std::string_view text) noexcept;
/// The byte where character `index` starts; the text's size past the end.
std::size_t ByteOfCharacter(std::string_view text, std::size_t index) noexcept;

/// UTF-16 code units before `byte`.
int UnitsBefore(std::string_view text, std::size_t byte) noexcept;
/// The start of the character that holds unit `units`; a caret on the second half of a pair goes to its start.
std::size_t ByteOfUnits(std::string_view text, int units) noexcept;

/// The first `units` UTF-16 code units' worth of whole characters.
std::string_view CutToUnits(std::string_view text, int units) noexcept;

} // namespace Engine::Utf8Cursor
