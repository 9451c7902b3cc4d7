/*
 * Keeps the entries in a vector in the order of adding and, beside it, a hash index from each key
 * to its position there. Lookups by key go through the index, while copies and the value search
 * walk the vector. An edit must leave the two in step, with one index position per entry.
 */
#include "client/core/DictIntStr.h"

#include "base/Failure.h"

#include <algorithm>

namespace Velk
{

std::vector<std::int32_t> DictIntStr::Keys() const
{
    std::vector<std::int32_t> keys;
    keys.reserve(m_Entries.size());
    for (const auto& entry : m_Entries)
        keys.push_back(entry.first);
    return keys;
}

std::vector<std::string> DictIntStr::Values() const
{
    std::vector<std::string> values;
    values.reserve(m_Entries.size());
    for (const auto& entry : m_Entries)
        values.push_back(entry.second);
    return values;
}

void DictIntStr::Add(std::int32_t key, std::string value)
{
    if (ContainsKey(key))
        throw Engine::ArgumentFailure("An item with the same key has already been added. Key: " + std::to_string(key));
    m_Index.emplace(key, m_Entries.size());
    m_Entries.emplace_back(key, std::move(value));
}

void DictIntStr::Clear() noexcept
{
    m_Entries.clear();
    m_Index.clear();
}

bool DictIntStr::ContainsValue(const std::string& value) const
{
    return std::any_of(m_Entries.begin(), m_Entries.end(), [&](const auto& entry) { return entry.second == value; });
}

bool DictIntStr::Remove(std::int32_t key)
{
    const auto found = m_Index.find(key);
    if (found == m_Index.end())
        return false;
    // Copied out first, because erasing from the index invalidates `found`.
    const std::size_t at = found->second;
    m_Index.erase(found);
    m_Entries.erase(m_Entries.begin() + static_cast<std::ptrdiff_t>(at));
    // The erase moved later entries down by one, so their positions are rewritten: removing
    // position 1 of 4 renumbers the entries now at 1 and 2.
    for (std::size_t i = at; i < m_Entries.size(); ++i)
        m_Index[m_Entries[i].first] = i;
    return true;
}

std::tuple<bool, std::string> DictIntStr::TryGetValue(std::int32_t key) const
{
    const auto found = m_Index.find(key);
    if (found == m_Index.end())
        return {false, std::string()};
    return {true, m_Entries[found->second].second};
}

const std::string& DictIntStr::GetItem(std::int32_t key) const
{
    const auto found = m_Index.find(key);
    if (found == m_Index.end())
        throw Engine::KeyNotFoundFailure("The given key '" + std::to_string(key) +
                                         "' was not present in the dictionary");
    return m_Entries[found->second].second;
}

void DictIntStr::SetItem(std::int32_t key, std::string value)
{
    const auto found = m_Index.find(key);
    // A new key goes to the end; replacing a value keeps the entry's place in the order.
    if (found == m_Index.end())
        Add(key, std::move(value));
    else
        m_Entries[found->second].second = std::move(value);
}

std::map<std::int32_t, std::string> DictIntStr::GetObjectData() const
{
    // The map sorts by key, so the order of adding is lost: keys added as 5, 2 are restored as 2,
    // 5.
    return {m_Entries.begin(), m_Entries.end()};
}

void DictIntStr::OnDeserialization(const std::map<std::int32_t, std::string>& data)
{
    Clear();
    for (const auto& [key, value] : data)
        Add(key, value);
}

} // namespace Velk
