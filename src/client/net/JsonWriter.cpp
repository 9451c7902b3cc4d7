#include "client/net/JsonWriter.h"

#include "base/Failure.h"
#include "client/net/Utf8.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>

namespace Velk
{

std::string JsonWriter::Write(const JsonValue& value)
{
    JsonValue top = Replace(std::string(), value);
    if (top.IsUndefined())
        return "null";
    WriteValue(top, std::string(), 0);
    return std::move(m_Out);
}

JsonValue JsonWriter::Replace(const std::string& key, const JsonValue& value) const
{
    return m_Replacer ? (*m_Replacer)(key, value) : value;
}

void JsonWriter::WriteValue(const JsonValue& value, const std::string& gap, int depth)
{
    std::visit(
        [&](const auto& data)
        {
            using T = std::decay_t<decltype(data)>;
            if constexpr (std::is_same_v<T, std::nullptr_t> || std::is_same_v<T, JsonUndefined>)
                m_Out += "null";
            else if constexpr (std::is_same_v<T, bool>)
                m_Out += data ? "true" : "false";
            else if constexpr (std::is_same_v<T, float>)
                WriteReal(static_cast<double>(data), 7);
            else if constexpr (std::is_same_v<T, double>)
                WriteReal(data, 15);
            else if constexpr (std::is_integral_v<T>)
                WriteInteger(data);
            else if constexpr (std::is_same_v<T, std::string>)
                WriteText(data);
            else
            {
                if (depth >= JSON::kMaxDepth)
                    throw Engine::InvalidOperationFailure("JSON: the value nests deeper than " +
                                                          std::to_string(JSON::kMaxDepth) +
                                                          " levels; does a table or list hold itself?");
                if constexpr (std::is_same_v<T, Engine::Ref<JsonList>>)
                    WriteList(*data, gap, depth + 1);
                else if constexpr (std::is_same_v<T, Engine::Ref<JsonTable>>)
                    WriteTable(*data, gap, depth + 1);
                else
                    WriteTable(data->Members(), gap, depth + 1);
            }
        },
        value.data());
}

void JsonWriter::WriteTable(const JsonTable& table, const std::string& gap, int depth)
{
    std::string innerGap = gap + m_Indent;
    bool first = true;
    m_Out += '{';
    if (m_Filter)
    {
        for (const std::string& key : *m_Filter)
            if (const JsonValue* value = table.Find(key))
                WriteMember(key, *value, innerGap, depth, first);
    }
    else
    {
        for (const auto& [key, value] : table)
            WriteMember(key, value, innerGap, depth, first);
    }
    if (!first && !innerGap.empty())
    {
        m_Out += '\n';
        m_Out += gap;
    }
    m_Out += '}';
}

void JsonWriter::WriteMember(const std::string& key, const JsonValue& value, const std::string& innerGap, int depth,
                             bool& first)
{
    JsonValue replaced = Replace(key, value);
    if (replaced.IsUndefined())
        return;
    OpenItem(innerGap, first);
    WriteText(key);
    m_Out += innerGap.empty() ? ":" : ": ";
    WriteValue(replaced, innerGap, depth);
}

void JsonWriter::WriteList(const JsonList& list, const std::string& gap, int depth)
{
    std::string innerGap = gap + m_Indent;
    bool first = true;
    m_Out += '[';
    // The list may change under a replacer, so it is walked by position.
    for (std::size_t i = 0; i < list.size(); ++i)
    {
        JsonValue element = m_Replacer ? Replace(std::to_string(i), list[i]) : list[i];
        OpenItem(innerGap, first);
        WriteValue(element, innerGap, depth);
    }
    if (!first && !innerGap.empty())
    {
        m_Out += '\n';
        m_Out += gap;
    }
    m_Out += ']';
}

void JsonWriter::OpenItem(const std::string& innerGap, bool& first)
{
    if (!first)
        m_Out += ',';
    first = false;
    if (!innerGap.empty())
    {
        m_Out += '\n';
        m_Out += innerGap;
    }
}

// Everything outside printable ASCII is escaped, so the text is valid JSON in any encoding a reader assumes.
void JsonWriter::WriteText(std::string_view text)
{
    m_Out += '"';
    std::size_t pos = 0;
    while (pos < text.size())
    {
        std::size_t run = pos;
        while (run < text.size())
        {
            auto c = static_cast<unsigned char>(text[run]);
            if (c < 0x20 || c >= 0x80 || c == '"' || c == '\\')
                break;
            ++run;
        }
        m_Out.append(text, pos, run - pos);
        pos = run;
        if (pos >= text.size())
            break;
        char32_t character = Utf8::Decode(text, pos);
        if (character >= 0x10000)
        {
            character -= 0x10000;
            WriteUnit(0xD800 + static_cast<unsigned>(character >> 10));
            WriteUnit(0xDC00 + static_cast<unsigned>(character & 0x3FF));
        }
        else
            WriteUnit(static_cast<unsigned>(character));
    }
    m_Out += '"';
}

void JsonWriter::WriteUnit(unsigned unit)
{
    switch (unit)
    {
    case '"':
        m_Out += "\\\"";
        return;
    case '\\':
        m_Out += "\\\\";
        return;
    case '\b':
        m_Out += "\\b";
        return;
    case '\f':
        m_Out += "\\f";
        return;
    case '\n':
        m_Out += "\\n";
        return;
    case '\r':
        m_Out += "\\r";
        return;
    case '\t':
        m_Out += "\\t";
        return;
    default:
        break;
    }
    static constexpr char kHex[] = "0123456789abcdef";
    m_Out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4)
        m_Out += kHex[(unit >> shift) & 0xF];
}

template <class T>
void JsonWriter::WriteInteger(T value)
{
    char buffer[24];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    m_Out.append(buffer, end);
}

// Singles with 7 significant digits and doubles with 15, in exponent form only where the general form uses it.
void JsonWriter::WriteReal(double value, int digits)
{
    if (!std::isfinite(value))
    {
        m_Out += "null";
        return;
    }
    fmt::format_to(std::back_inserter(m_Out), "{:.{}G}", value, digits);
}

} // namespace Velk
