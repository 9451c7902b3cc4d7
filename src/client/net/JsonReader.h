#pragma once

#include "client/net/JSON.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Velk
{

/// One pass of `JSON::Parse` over UTF-8 text. Positions are byte offsets; a character outside ASCII is taken
/// whole, so that damaged text is skipped a character at a time as the lenient rules mean.
class JsonReader
{
public:
    JsonReader(std::string_view text, const JSON::Reviver* reviver) : m_Text(text), m_Reviver(reviver)
    {
        m_Values.reserve(64);
        m_Entries.reserve(64);
    }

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
    void Gather(std::size_t base, const std::string& key, JsonValue member, Engine::Ref<JsonTable>& large);
    Engine::Ref<JsonTable> Gathered(std::size_t base);
    bool ReadText(std::string& text);
    bool ReadEscape(std::string& text);
    bool ReadUnicodeEscape(std::string& text);
    unsigned ReadHexUnit();
    JsonValue ReadNumber();
    void ScanDigits(bool& real);
    JsonValue Revive(const std::string& key, const JsonValue& value) const;

    bool Enter();
    void GiveUp();

    // Lists and tables are gathered here first and then moved into storage of their final size, so that reading
    // does not regrow every small container; nested ones stack above their parents.
    std::vector<JsonValue> m_Values;
    std::vector<JsonTable::Entry> m_Entries;

    std::string_view m_Text;
    const JSON::Reviver* m_Reviver;
    std::size_t m_Pos = 0;
    int m_Depth = 0;
};

} // namespace Velk
