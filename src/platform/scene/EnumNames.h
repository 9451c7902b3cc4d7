#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace Engine
{

/// The names of an enum's values, as stored files and scripts write them. Each enum type registers its names once
/// per process, from its library's set-up (registering the same names again is harmless); the table is read-only
/// afterwards. An enum without names is written by number only.
class EnumNames
{
public:
    template <class E>
    requires std::is_enum_v<E>
    static void Register(std::initializer_list<std::pair<std::string_view, E>> names)
    {
        std::vector<Entry> entries;
        for (const auto& [name, value] : names)
            entries.push_back({std::string(name), static_cast<std::int64_t>(value)});
        Add(typeid(E), std::move(entries));
    }

    template <class E>
    requires std::is_enum_v<E>
    static std::optional<E> Parse(std::string_view name)
    {
        if (auto value = Find(typeid(E), name))
            return static_cast<E>(*value);
        return std::nullopt;
    }

    /// The name of a value, or "" when it has none.
    template <class E>
    requires std::is_enum_v<E>
    static std::string_view NameOf(E value) { return Name(typeid(E), static_cast<std::int64_t>(value)); }

    /// Whether names were registered for the enum type.
    static bool Known(std::type_index type);
    static std::optional<std::int64_t> Find(std::type_index type, std::string_view name);
    static std::string_view Name(std::type_index type, std::int64_t value);
    /// The names in registration order, joined by ", " (for error messages).
    static std::string List(std::type_index type);

private:
    struct Entry
    {
        std::string name;
        std::int64_t value;
    };
    static void Add(std::type_index type, std::vector<Entry> entries);
};

} // namespace Engine
