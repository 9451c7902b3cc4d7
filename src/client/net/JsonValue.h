#pragma once

#include "base/Ref.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace Velk
{

class JsonValue;
class JsonTable;
using JsonList = std::vector<JsonValue>;

/// The "no value" of a replacer or reviver: a member or element that should not exist. Its text is "undefined".
struct JsonUndefined
{
    static constexpr std::string_view Text() { return "undefined"; }
    friend bool operator==(JsonUndefined, JsonUndefined) { return true; }
};

/// Something other than a plain value that can still be written: it lists its public members as a table.
class JsonWritable
{
public:
    virtual ~JsonWritable() = default;
    virtual JsonTable Members() const = 0;
};

/// One value of a JSON tree. Tables and lists are shared by reference, as the scripts' world shares them, so a
/// table may end up holding itself; the writer bounds the depth instead of trusting the tree.
class JsonValue
{
public:
    using Data =
        std::variant<std::nullptr_t, JsonUndefined, bool, std::int32_t, std::int64_t, std::uint64_t, float, double,
                     std::string, Engine::Ref<JsonList>, Engine::Ref<JsonTable>, Engine::Ref<const JsonWritable>>;

    JsonValue() noexcept : m_Data(nullptr) {}
    JsonValue(std::nullptr_t) noexcept : m_Data(nullptr) {}
    JsonValue(JsonUndefined) noexcept : m_Data(JsonUndefined{}) {}
    JsonValue(bool value) noexcept : m_Data(value) {}
    JsonValue(std::int32_t value) noexcept : m_Data(value) {}
    JsonValue(std::int64_t value) noexcept : m_Data(value) {}
    JsonValue(std::uint64_t value) noexcept : m_Data(value) {}
    /// Held as a long, the narrowest kind that keeps every value.
    JsonValue(std::uint32_t value) noexcept : m_Data(std::int64_t{value}) {}
    /// A character is the text of that one character, not its code.
    JsonValue(char character) : m_Data(std::string(1, character)) {}
    JsonValue(char16_t character);
    JsonValue(char32_t character);
    JsonValue(float value) noexcept : m_Data(value) {}
    JsonValue(double value) noexcept : m_Data(value) {}
    JsonValue(std::string text) noexcept : m_Data(std::move(text)) {}
    JsonValue(std::string_view text) : m_Data(std::string(text)) {}
    JsonValue(const char* text) : m_Data(std::string(text)) {}
    JsonValue(Engine::Ref<JsonList> list) noexcept : m_Data(std::move(list)) {}
    JsonValue(Engine::Ref<JsonTable> table) noexcept : m_Data(std::move(table)) {}
    JsonValue(Engine::Ref<const JsonWritable> object) noexcept : m_Data(std::move(object)) {}

    /// A new, empty list or table.
    static JsonValue NewList();
    static JsonValue NewTable();

    const Data& data() const noexcept { return m_Data; }

    template <class T>
    bool Is() const noexcept
    {
        return std::holds_alternative<T>(m_Data);
    }
    bool IsNull() const noexcept { return Is<std::nullptr_t>(); }
    bool IsUndefined() const noexcept { return Is<JsonUndefined>(); }

    /// The value as `T`; an InvalidCastFailure when it holds another type.
    template <class T>
    const T& As() const
    {
        if (const T* value = std::get_if<T>(&m_Data))
            return *value;
        FailCast();
    }

    /// The list or table itself; an InvalidCastFailure when the value is something else.
    JsonList& List() const { return *As<Engine::Ref<JsonList>>(); }
    JsonTable& Table() const { return *As<Engine::Ref<JsonTable>>(); }

    friend bool operator==(const JsonValue& a, const JsonValue& b);

private:
    [[noreturn]] void FailCast() const;

    Data m_Data;
};

/// A JSON object: text keys to values, in insertion order; setting a key again replaces its value in place.
/// Small tables are searched in order, larger ones keep an index, so that reading a big object stays linear.
class JsonTable
{
public:
    using Entry = std::pair<std::string, JsonValue>;

    std::size_t Count() const noexcept { return m_Entries.size(); }
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }

    /// The value under `key`, or null when there is none.
    const JsonValue* Find(std::string_view key) const;
    JsonValue* Find(std::string_view key);

    /// The value under `key`; an ArgumentFailure naming the key when it is missing.
    const JsonValue& operator[](std::string_view key) const;

    void Set(std::string key, JsonValue value);
    bool Remove(std::string_view key);

    auto begin() const noexcept { return m_Entries.begin(); }
    auto end() const noexcept { return m_Entries.end(); }

    friend bool operator==(const JsonTable& a, const JsonTable& b);

private:
    friend class JsonReader;
    static constexpr std::size_t kIndexFrom = 16;

    std::ptrdiff_t IndexOf(std::string_view key) const;
    void Reindex();

    struct KeyHash
    {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
    };

    std::vector<Entry> m_Entries;
    std::unordered_map<std::string, std::size_t, KeyHash, std::equal_to<>> m_Index;
};

} // namespace Velk
