#include "client/net/JsonValue.h"

#include "base/Failure.h"
#include "client/net/Utf8.h"

#include <algorithm>

namespace Velk
{

// A lone surrogate or a code beyond Unicode cannot stand in UTF-8 and becomes the replacement character.
JsonValue::JsonValue(char16_t character) : JsonValue(static_cast<char32_t>(character))
{
}

JsonValue::JsonValue(char32_t character) : m_Data(std::string())
{
    bool invalid = (character >= 0xD800 && character < 0xE000) || character > 0x10FFFF;
    Utf8::Append(std::get<std::string>(m_Data), invalid ? Utf8::kReplacement : character);
}

JsonValue JsonValue::NewList()
{
    return {std::make_shared<JsonList>()};
}

JsonValue JsonValue::NewTable()
{
    return {std::make_shared<JsonTable>()};
}

void JsonValue::FailCast() const
{
    static constexpr const char* kNames[] = {"null",  "undefined", "bool", "int",  "long",  "ulong",
                                             "float", "double",    "text", "list", "table", "object"};
    throw Engine::InvalidCastFailure(std::string("the JSON value is a ") + kNames[m_Data.index()]);
}

bool operator==(const JsonValue& a, const JsonValue& b)
{
    if (a.m_Data.index() != b.m_Data.index())
        return false;
    if (const auto* list = std::get_if<Engine::Ref<JsonList>>(&a.m_Data))
        return *list == b.As<Engine::Ref<JsonList>>() || **list == b.List();
    if (const auto* table = std::get_if<Engine::Ref<JsonTable>>(&a.m_Data))
        return *table == b.As<Engine::Ref<JsonTable>>() || **table == b.Table();
    return a.m_Data == b.m_Data;
}

std::ptrdiff_t JsonTable::IndexOf(std::string_view key) const
{
    if (!m_Index.empty())
    {
        auto found = m_Index.find(key);
        return found == m_Index.end() ? -1 : static_cast<std::ptrdiff_t>(found->second);
    }
    for (std::size_t i = 0; i < m_Entries.size(); ++i)
        if (m_Entries[i].first == key)
            return static_cast<std::ptrdiff_t>(i);
    return -1;
}

const JsonValue* JsonTable::Find(std::string_view key) const
{
    std::ptrdiff_t index = IndexOf(key);
    return index < 0 ? nullptr : &m_Entries[static_cast<std::size_t>(index)].second;
}

JsonValue* JsonTable::Find(std::string_view key)
{
    std::ptrdiff_t index = IndexOf(key);
    return index < 0 ? nullptr : &m_Entries[static_cast<std::size_t>(index)].second;
}

const JsonValue& JsonTable::operator[](std::string_view key) const
{
    if (const JsonValue* value = Find(key))
        return *value;
    throw Engine::ArgumentFailure("the JSON table has no key \"" + std::string(key) + "\"");
}

void JsonTable::Set(std::string key, JsonValue value)
{
    if (JsonValue* existing = Find(key))
    {
        *existing = std::move(value);
        return;
    }
    if (!m_Index.empty())
        m_Index.emplace(key, m_Entries.size());
    m_Entries.emplace_back(std::move(key), std::move(value));
    if (m_Index.empty() && m_Entries.size() >= kIndexFrom)
        Reindex();
}

bool JsonTable::Remove(std::string_view key)
{
    std::ptrdiff_t index = IndexOf(key);
    if (index < 0)
        return false;
    m_Entries.erase(m_Entries.begin() + index);
    m_Index.clear();
    if (m_Entries.size() >= kIndexFrom)
        Reindex();
    return true;
}

void JsonTable::Reindex()
{
    m_Index.clear();
    for (std::size_t i = 0; i < m_Entries.size(); ++i)
        m_Index.emplace(m_Entries[i].first, i);
}

bool operator==(const JsonTable& a, const JsonTable& b)
{
    if (a.Count() != b.Count())
        return false;
    return std::all_of(a.begin(), a.end(),
                       [&](const JsonTable::Entry& entry)
                       {
                           const JsonValue* other = b.Find(entry.first);
                           return other && *other == entry.second;
                       });
}

} // namespace Velk
