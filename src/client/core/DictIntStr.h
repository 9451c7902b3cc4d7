#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Velk
{

/// A dictionary from 32-bit integers to texts for scripts, answering as a managed runtime's dictionary does:
/// `Add` refuses a key that is there, reading a missing key is a failure, `TryGetValue` answers both. `Keys` and
/// `Values` come in the order in which the keys were added. `GetObjectData` gives the entries as a plain table
/// for saving and `OnDeserialization` takes such a table back. Main thread only.
class DictIntStr
{
public:
    int Count() const noexcept { return static_cast<int>(m_Entries.size()); }
    /// The keys' comparison, which is always their integer equality.
    std::string Comparer() const { return "default"; }
    std::vector<std::int32_t> Keys() const;
    std::vector<std::string> Values() const;

    void Add(std::int32_t key, std::string value);
    void Clear() noexcept;
    bool ContainsKey(std::int32_t key) const { return m_Index.contains(key); }
    bool ContainsValue(const std::string& value) const;
    bool Remove(std::int32_t key);
    std::tuple<bool, std::string> TryGetValue(std::int32_t key) const;
    /// A key that is not there is a key-not-found failure naming it.
    const std::string& GetItem(std::int32_t key) const;
    void SetItem(std::int32_t key, std::string value);

    std::map<std::int32_t, std::string> GetObjectData() const;
    /// Replaces the entries by those of a table from `GetObjectData`.
    void OnDeserialization(const std::map<std::int32_t, std::string>& data);

private:
    std::vector<std::pair<std::int32_t, std::string>> m_Entries;
    std::unordered_map<std::int32_t, std::size_t> m_Index;
};

} // namespace Velk
