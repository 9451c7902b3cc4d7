/*
 * Stores, for each registered enum type, its names and values in registration order, and answers
 * lookups in both directions by scanning that list. Add is the only writer; the other functions
 * read through Lookup, which gives null for a type that was never registered.
 */
#include "scene/EnumNames.h"

#include "base/Failure.h"

#include <algorithm>
#include <unordered_map>

namespace Engine
{
namespace
{
struct NameEntry
{
    std::string name;
    std::int64_t value;
};

std::unordered_map<std::type_index, std::vector<NameEntry>>& Table()
{
    static std::unordered_map<std::type_index, std::vector<NameEntry>> table;
    return table;
}

const std::vector<NameEntry>* Lookup(std::type_index type)
{
    const auto& table = Table();
    auto found = table.find(type);
    return found == table.end() ? nullptr : &found->second;
}
} // namespace

void EnumNames::Add(std::type_index type, std::vector<Entry> entries)
{
    std::vector<NameEntry> names;
    names.reserve(entries.size());
    for (auto& entry : entries)
        names.push_back({std::move(entry.name), entry.value});
    auto& table = Table();
    // A second registration changes nothing: it must match the first in names, values and order,
    // or it fails.
    if (auto found = table.find(type); found != table.end())
    {
        const auto same = [](const NameEntry& a, const NameEntry& b)
        {
            return a.name == b.name && a.value == b.value;
        };
        if (!std::equal(found->second.begin(), found->second.end(), names.begin(), names.end(), same))
            throw ArgumentFailure("enum names registered twice, differently");
        return;
    }
    table.emplace(type, std::move(names));
}

bool EnumNames::Known(std::type_index type)
{
    return Lookup(type) != nullptr;
}

std::optional<std::int64_t> EnumNames::Find(std::type_index type, std::string_view name)
{
    if (const auto* names = Lookup(type))
        for (const auto& entry : *names)
            if (entry.name == name)
                return entry.value;
    return std::nullopt;
}

// The view points into the table, where entries are never changed or removed, so it stays valid
// after the call. When two names share a value the first registered wins: with A = 1 and B = 1,
// the value 1 gives A.
std::string_view EnumNames::Name(std::type_index type, std::int64_t value)
{
    if (const auto* names = Lookup(type))
        for (const auto& entry : *names)
            if (entry.value == value)
                return entry.name;
    return {};
}

std::string EnumNames::List(std::type_index type)
{
    std::string list;
    if (const auto* names = Lookup(type))
        for (const auto& entry : *names)
            list += (list.empty() ? "" : ", ") + entry.name;
    return list;
}

} // namespace Engine
