#pragma once

#include "base/Ref.h"
#include "client/ui/tween/TweenSet.h"

#include <string>
#include <vector>

namespace TweenExtension
{

/// Tween sets by name, in the order they were added: two parallel lists, each key at most once, looked up as
/// exact texts. Stored with templates as a record. Main thread only.
class TweenSetDictionary
{
public:
    int Count() const noexcept { return static_cast<int>(keys.size()); }
    /// Copies of the lists.
    std::vector<std::string> Keys() const { return keys; }
    std::vector<Engine::Ref<TweenSet>> Values() const { return values; }

    /// A missing key is a key-not-found failure.
    const Engine::Ref<TweenSet>& Get(const std::string& key) const;
    /// Replaces the set of an existing key, else appends.
    void Set(const std::string& key, Engine::Ref<TweenSet> set);
    /// An argument failure when the key is there already.
    void Add(const std::string& key, Engine::Ref<TweenSet> set);
    bool ContainsKey(const std::string& key) const;
    bool ContainsValue(const Engine::Ref<TweenSet>& set) const;
    /// Whether the key is there, and its set (null when absent).
    bool TryGetValue(const std::string& key, Engine::Ref<TweenSet>& set) const;
    bool Remove(const std::string& key);
    void Clear() noexcept;

    /// Stored fields: "keys" and "values".
    static void Describe(Engine::Fields<TweenSetDictionary>& fields);

    std::vector<std::string> keys;
    std::vector<Engine::Ref<TweenSet>> values;

private:
    std::ptrdiff_t IndexOf(const std::string& key) const;
};

} // namespace TweenExtension
