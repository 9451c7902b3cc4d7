/*
 * Parses JSON by recursive descent: ReadValue picks a method by the first character, and lists and
 * tables call it again for their contents. All of them share one position, one depth counter and
 * two stacks on which open containers gather their contents. A damaged part returns null and
 * leaves the position where its parent goes on reading. Contents pass through the reviver before
 * their container is built. The position is not rewound, so an object serves for one read.
 */
#include "client/net/JsonReader.h"

#include "client/net/JsonNumber.h"
#include "client/net/Utf8.h"

#include <cstring>

namespace Velk
{

namespace
{

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Depth guard for one list or table: leaving it undoes the step in.
struct DepthStep
{
    int& depth;
    ~DepthStep() { --depth; }
};

} // namespace

JsonValue JsonReader::Read()
{
    JsonValue value = ReadValue();
    return m_Depth < 0 ? JsonValue() : value;
}

// Beyond the depth bound the rest of the text counts as missing, so every open list and table reads as null,
// and the negative depth tells `Read` to give null for the whole text.
bool JsonReader::Enter()
{
    if (m_Depth < 0)
        return false;
    if (++m_Depth > JSON::kMaxDepth)
    {
        GiveUp();
        return false;
    }
    return true;
}

void JsonReader::GiveUp()
{
    // Moving to the end makes AtEnd hold for every open list and table, so each returns null in
    // turn.
    m_Pos = m_Text.size();
    // Each open DepthStep still subtracts one on the way out. From -2048 the counter can sink to
    // -2560 with 512 open containers, and so it is still negative when Read tests it.
    m_Depth = -JSON::kMaxDepth * 4;
}

void JsonReader::SkipWhitespace()
{
    while (m_Pos < m_Text.size())
    {
        auto c = static_cast<unsigned char>(m_Text[m_Pos]);
        // Quick way out for ordinary ASCII. Control characters outside tab to carriage return, NUL
        // among them, reach the last branch and stop the skipping as well.
        if (c > ' ' && c < 0x80)
            return;
        if (c == ' ' || (c >= '\t' && c <= '\r'))
            ++m_Pos;
        else if (std::size_t length = WideSpaceLength())
            m_Pos += length;
        else
            return;
    }
}

// The spaces beyond ASCII: no-break space, Ogham space, Mongolian vowel separator, the spaces from en quad to
// hair space, narrow no-break space, medium mathematical space, ideographic space and the byte order mark.
std::size_t JsonReader::WideSpaceLength() const
{
    // Bytes past the end read as 0, so a sequence cut off by the end of the text matches no space
    // and the returned length never passes the end.
    auto byte = [&](std::size_t i)
    {
        return m_Pos + i < m_Text.size() ? static_cast<unsigned char>(m_Text[m_Pos + i]) : 0u;
    };
    unsigned lead = byte(0);
    if (lead < 0xC2)
        return 0;
    if (lead == 0xC2)
        return byte(1) == 0xA0 ? 2 : 0;
    unsigned b1 = byte(1), b2 = byte(2);
    // The lower bound on b2 matters: a missing third byte, read as 0, would otherwise pass the
    // test against 0x8A.
    bool space = (lead == 0xE1 && ((b1 == 0x9A && b2 == 0x80) || (b1 == 0xA0 && b2 == 0x8E))) ||
                 (lead == 0xE2 && b1 == 0x80 && (b2 <= 0x8A || b2 == 0xAF) && b2 >= 0x80) ||
                 (lead == 0xE2 && b1 == 0x81 && b2 == 0x9F) || (lead == 0xE3 && b1 == 0x80 && b2 == 0x80) ||
                 (lead == 0xEF && b1 == 0xBB && b2 == 0xBF);
    return space ? 3 : 0;
}

void JsonReader::SkipCharacter()
{
    // Callers make sure that a character is left.
    m_Pos += Utf8::SequenceLength(m_Text, m_Pos);
}

JsonValue JsonReader::ReadValue()
{
    SkipWhitespace();
    if (AtEnd())
    {
        // AtEnd also holds on a NUL byte inside the text. Here that byte is consumed as a damaged
        // value, so a table can go on with its next member; at the real end nothing moves.
        if (m_Pos < m_Text.size())
            ++m_Pos;
        return {};
    }
    char c = m_Text[m_Pos];
    switch (c)
    {
    case '"':
    {
        ++m_Pos;
        std::string text;
        return ReadText(text) ? JsonValue(std::move(text)) : JsonValue();
    }
    case '[':
        ++m_Pos;
        return ReadList();
    case '{':
        ++m_Pos;
        return ReadTable();
    case 't':
        return ReadWord("rue", true);
    case 'f':
        return ReadWord("alse", false);
    case 'n':
        return ReadWord("ull", nullptr);
    default:
        if (c == '-' || c == '.' || IsDigit(c))
            return ReadNumber();
        SkipCharacter();
        return {};
    }
}

JsonValue JsonReader::ReadWord(std::string_view rest, JsonValue value)
{
    // Only the first letter is consumed when the word does not match. The list [tru] therefore
    // reads as three nulls: one for "t", one for "r" and one for "u".
    ++m_Pos;
    if (m_Text.substr(m_Pos, rest.size()) != rest)
        return {};
    m_Pos += rest.size();
    return value;
}

JsonValue JsonReader::ReadList()
{
    if (!Enter())
        return {};
    // Made only after Enter has counted the step, so that each step in has exactly one step out.
    DepthStep step{m_Depth};
    // Elements of this list lie from base upwards, above those of its open parents. Unwind cuts
    // the stack back on every way out, including a failure thrown by a nested value, so the parent
    // finds its own elements on top again.
    std::size_t base = m_Values.size();
    struct Unwind
    {
        std::vector<JsonValue>& values;
        std::size_t base;
        ~Unwind() { values.resize(base); }
    } unwind{m_Values, base};
    while (true)
    {
        SkipWhitespace();
        if (AtEnd())
            return {};
        char c = m_Text[m_Pos];
        // Commas are skipped wherever they stand, not required: [1,,2], [1 2] and [1,2,] all give
        // two elements.
        if (c == ',')
        {
            ++m_Pos;
            continue;
        }
        if (c == ']')
        {
            ++m_Pos;
            auto first = m_Values.begin() + static_cast<std::ptrdiff_t>(base);
            return {
                std::make_shared<JsonList>(std::make_move_iterator(first), std::make_move_iterator(m_Values.end()))};
        }
        // Held in a local until the nested read is over, since that read can grow m_Values and
        // move its storage.
        JsonValue element = ReadValue();
        // Nested lists have already left the stack, so the size above base is this element's
        // position.
        if (m_Reviver)
            element = Revive(std::to_string(m_Values.size() - base), element);
        m_Values.push_back(std::move(element));
    }
}

// Members gather on the entry stack while the table is small; a table that grows past the point where an index
// pays moves into its own storage and goes on there, so that duplicate keys are found in constant time.
JsonValue JsonReader::ReadTable()
{
    if (!Enter())
        return {};
    DepthStep step{m_Depth};
    std::size_t base = m_Entries.size();
    struct Unwind
    {
        std::vector<JsonTable::Entry>& entries;
        std::size_t base;
        ~Unwind() { entries.resize(base); }
    } unwind{m_Entries, base};
    // Null while the members are still on the entry stack; once Gather sets it, later members go
    // straight into the table.
    Engine::Ref<JsonTable> large;
    std::string key;
    while (true)
    {
        SkipWhitespace();
        if (AtEnd())
            return {};
        char c = m_Text[m_Pos];
        if (c == ',')
        {
            ++m_Pos;
            continue;
        }
        if (c == '}')
        {
            ++m_Pos;
            return {large ? std::move(large) : Gathered(base)};
        }
        // A key without quotation marks makes the table null after one character, and the parent
        // reads on from there: [{a:1}] becomes null, null, 1, null.
        if (c != '"')
        {
            SkipCharacter();
            return {};
        }
        ++m_Pos;
        key.clear();
        if (!ReadText(key))
            return {};
        SkipWhitespace();
        if (AtEnd() || m_Text[m_Pos] != ':')
        {
            if (!AtEnd())
                SkipCharacter();
            return {};
        }
        ++m_Pos;
        JsonValue member = ReadValue();
        // Runs for each occurrence of a duplicate key, before the later value replaces the earlier
        // one.
        if (m_Reviver)
            member = Revive(key, member);
        if (large)
            large->Set(key, std::move(member));
        else
            Gather(base, key, std::move(member), large);
    }
}

void JsonReader::Gather(std::size_t base, const std::string& key, JsonValue member, Engine::Ref<JsonTable>& large)
{
    // A repeated key keeps its first place and takes the last value: {"a":1,"b":2,"a":3} gives a =
    // 3, then b = 2. The search covers this table's entries only and stays short, as larger tables
    // leave the stack.
    for (std::size_t i = base; i < m_Entries.size(); ++i)
        if (m_Entries[i].first == key)
        {
            m_Entries[i].second = std::move(member);
            return;
        }
    m_Entries.emplace_back(key, std::move(member));
    if (m_Entries.size() - base >= JsonTable::kIndexFrom)
    {
        large = Gathered(base);
        m_Entries.resize(base);
    }
}

Engine::Ref<JsonTable> JsonReader::Gathered(std::size_t base)
{
    auto table = std::make_shared<JsonTable>();
    auto first = m_Entries.begin() + static_cast<std::ptrdiff_t>(base);
    // Entries are assigned directly, without a search for duplicates, because Gather has kept the
    // keys unique. The moved-from entries stay on the stack until the caller cuts it back to base.
    table->m_Entries.assign(std::make_move_iterator(first), std::make_move_iterator(m_Entries.end()));
    if (table->m_Entries.size() >= JsonTable::kIndexFrom)
        table->Reindex();
    return table;
}

// Appends the text up to the closing quotation mark; false (text missing) when the text ends first.
bool JsonReader::ReadText(std::string& text)
{
    while (true)
    {
        const char* start = m_Text.data() + m_Pos;
        std::size_t left = m_Text.size() - m_Pos;
        std::size_t run = 0;
        // A bytewise search is enough, as no byte of a multi-byte UTF-8 character equals a
        // quotation mark or a backslash. Unlike between values, a NUL byte does not end the text
        // here.
        while (run < left && start[run] != '"' && start[run] != '\\')
            ++run;
        text.append(start, run);
        m_Pos += run;
        if (m_Pos >= m_Text.size())
            return false;
        if (m_Text[m_Pos++] == '"')
            return true;
        if (!ReadEscape(text))
            return false;
    }
}

bool JsonReader::ReadEscape(std::string& text)
{
    if (m_Pos >= m_Text.size())
        return false;
    char c = m_Text[m_Pos];
    // The two strings pair up by position: "n" is at index 5 in the first, and index 5 of the
    // second is the line feed.
    static constexpr std::string_view kFrom = "\"/\\bfnrt";
    static constexpr std::string_view kTo = "\"/\\\b\f\n\r\t";
    if (std::size_t i = kFrom.find(c); i != std::string_view::npos)
    {
        text.push_back(kTo[i]);
        ++m_Pos;
        return true;
    }
    if (c == 'u')
    {
        ++m_Pos;
        return ReadUnicodeEscape(text);
    }
    // An unknown escape is dropped together with its backslash, so "\qa" gives "a".
    SkipCharacter();
    return true;
}

// A "\u" escape names a UTF-16 code unit; a surrogate pair written as two escapes is one character, and a lone
// surrogate, which UTF-8 cannot hold, becomes the replacement character.
bool JsonReader::ReadUnicodeEscape(std::string& text)
{
    // ReadHexUnit reads four bytes without looking for the end, so they must be there. With fewer
    // left the whole string counts as missing and reads as null.
    if (m_Text.size() - m_Pos < 4)
        return false;
    unsigned unit = ReadHexUnit();
    char32_t character = unit;
    if (unit >= 0xD800 && unit < 0xDC00 && m_Text.substr(m_Pos, 2) == "\\u" && m_Text.size() - m_Pos >= 6)
    {
        std::size_t back = m_Pos;
        m_Pos += 2;
        unsigned low = ReadHexUnit();
        if (low >= 0xDC00 && low < 0xE000)
            character = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
        else
            m_Pos = back;
    }
    if (character >= 0xD800 && character < 0xE000)
        character = 0xFFFD;
    Utf8::Append(text, character);
    return true;
}

unsigned JsonReader::ReadHexUnit()
{
    unsigned unit = 0;
    for (int i = 0; i < 4; ++i, ++m_Pos)
    {
        char c = m_Text[m_Pos];
        unsigned digit;
        if (IsDigit(c))
            digit = static_cast<unsigned>(c - '0');
        else if (c >= 'a' && c <= 'f')
            digit = static_cast<unsigned>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            digit = static_cast<unsigned>(c - 'A' + 10);
        else
            throw Engine::FormatFailure("JSON: \"\\u" +
                                        std::string(m_Text.substr(m_Pos - static_cast<unsigned>(i), 4)) +
                                        "\" at byte " + std::to_string(m_Pos) + " is not a hexadecimal escape");
        // Four bits per digit, the highest first: "0041" runs through 0, 0, 4 and 4 * 16 + 1 = 65.
        unit = unit * 16 + digit;
    }
    return unit;
}

JsonValue JsonReader::ReadNumber()
{
    std::size_t start = m_Pos;
    char first = m_Text[m_Pos++];
    bool real = false;
    // Takes the next character whatever it is. A wrong one becomes part of the number text, and
    // the conversion then fails on it, as with "-x".
    auto takeOne = [&]
    {
        if (m_Pos < m_Text.size())
            ++m_Pos;
    };
    if (first == '0')
    {
        // A leading zero ends the number unless a fraction or an exponent follows.
        char next = m_Pos < m_Text.size() ? m_Text[m_Pos] : '\0';
        // Without a fraction or an exponent only the zero is consumed, so the list [012] reads as
        // 0 and 12.
        if (next == '.')
        {
            ++m_Pos;
            takeOne();
            real = true;
        }
        else if (next != 'e' && next != 'E')
            return JsonValue(std::int32_t{0});
    }
    else if (first == '.')
    {
        takeOne();
        real = true;
    }
    else if (first == '-')
    {
        // Looked up before takeOne moves past the character. For "-.5" the first call takes the
        // point and the second the 5; for "-5" one call takes the digit.
        bool fraction = m_Pos < m_Text.size() && m_Text[m_Pos] == '.';
        takeOne();
        if (fraction)
        {
            takeOne();
            real = true;
        }
    }
    ScanDigits(real);
    return JsonNumber::Convert(m_Text.substr(start, m_Pos - start), real, start);
}

// Collects the rest of the number without checking its form: "1.2.3" is taken whole and refused by
// the conversion. Sets real at a point or an exponent and never clears it.
void JsonReader::ScanDigits(bool& real)
{
    while (m_Pos < m_Text.size())
    {
        char c = m_Text[m_Pos];
        if (IsDigit(c))
            ++m_Pos;
        else if (c == '.')
        {
            // Steps over the point and one more character, held at the end of the text for a
            // number such as "1.".
            m_Pos = std::min(m_Pos + 2, m_Text.size());
            real = true;
        }
        else if (c == 'e' || c == 'E')
        {
            ++m_Pos;
            if (m_Pos < m_Text.size())
            {
                // The character after the "e" is taken as it comes, and after a sign one more:
                // "2e-3" takes "-" and then "3".
                char sign = m_Text[m_Pos++];
                if ((sign == '+' || sign == '-') && m_Pos < m_Text.size())
                    ++m_Pos;
            }
            real = true;
        }
        else
            return;
    }
}

// Called only when m_Reviver is set; both callers test it. The returned value is what the
// container stores.
JsonValue JsonReader::Revive(const std::string& key, const JsonValue& value) const
{
    return (*m_Reviver)(key, value);
}

} // namespace Velk
