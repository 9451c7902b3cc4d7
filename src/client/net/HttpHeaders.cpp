#include "client/net/HttpHeaders.h"

#include <algorithm>

namespace Velk
{

bool HttpHeaders::SameName(std::string_view a, std::string_view b)
{
    auto lower = [](char c)
    {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

void HttpHeaders::Add(std::string_view name, std::string_view value)
{
    for (auto& [existing, values] : m_Entries)
        if (SameName(existing, name))
        {
            values += ',';
            values += value;
            return;
        }
    m_Entries.emplace_back(std::string(name), std::string(value));
}

const std::string* HttpHeaders::Find(std::string_view name) const
{
    for (const auto& [existing, value] : m_Entries)
        if (SameName(existing, name))
            return &value;
    return nullptr;
}

std::string HttpHeaders::ToText() const
{
    std::string text;
    for (const auto& [name, value] : m_Entries)
    {
        text += name;
        text += ": ";
        text += value;
        text += "\r\n";
    }
    text += "\r\n";
    return text;
}

} // namespace Velk
