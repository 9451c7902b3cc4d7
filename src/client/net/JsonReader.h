#pragma once

#include "client/net/JSON.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace Velk
{

/// One pass of `JSON::Parse` over UTF-8 text. Positions are byte offsets; a character outside ASCII is taken
/// whole, so that damaged text is skipped a character at a time as the lenient rules mean.
class JsonReader
{
public:
    JsonReader(std::string_view text, const JSON::Reviver* reviver) : m_Text(text), m_Reviver(reviver) {}

    /// The first value of the text; null when it is damaged or nests too deep.
    JsonValue Read();

private:
    bool AtEnd() const { return m_Pos >= m_Text.size() || m_Text[m_Pos] == '\0'; }
    void SkipWhitespace();
    std::size_t WideSpaceLength() const;
    void SkipCharacter();

    JsonValue ReadValue();
    JsonValue ReadWord(std::string_view rest, JsonValue value);
    JsonValue ReadList();
    JsonValue ReadTable();
    bool ReadText(std::string& text);
    bool ReadEscape(std::string& text);
    bool ReadUnicodeEscape(std::string& text);
    unsigned ReadHexUnit();
    JsonValue ReadNumber();
    void ScanDigits(bool& real);
    JsonValue Revive(const std::string& key, JsonValue value) const;

    bool Enter();
    void GiveUp();

    std::string_view m_Text;
    const JSON::Reviver* m_Reviver;
    std::size_t m_Pos = 0;
    int m_Depth = 0;
};

} // namespace Velk
