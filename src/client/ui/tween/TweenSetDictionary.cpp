#include "client/ui/tween/TweenSetDictionary.h"

#include "base/Failure.h"
#include "scene/Fields.h"

#include <algorithm>

namespace TweenExtension
{
namespace
{
struct KeyNotFoundFailure : Engine::Failure
{
    explicit KeyNotFoundFailure(const std::string& key)
        : Failure("KeyNotFoundException", "The given key '" + key + "' was not present in the dictionary.")
    {
    }
};
} // namespace

std::ptrdiff_t TweenSetDictionary::IndexOf(const std::string& key) const
{
    const auto found = std::find(keys.begin(), keys.end(), key);
    return found == keys.end() ? -1 : found - keys.begin();
}

const Engine::Ref<TweenSet>& TweenSetDictionary::Get(const std::string& key) const
{
    const std::ptrdiff_t index = IndexOf(key);
    if (index < 0 || static_cast<std::size_t>(index) >= values.size())
        throw KeyNotFoundFailure(key);
    return values[static_cast<std::size_t>(index)];
}

void TweenSetDictionary::Set(const std::string& key, Engine::Ref<TweenSet> set)
{
    const std::ptrdiff_t index = IndexOf(key);
    if (index >= 0 && static_cast<std::size_t>(index) < values.size())
    {
        values[static_cast<std::size_t>(index)] = std::move(set);
        return;
    }
    keys.push_back(key);
    values.push_back(std::move(set));
}

void TweenSetDictionary::Add(const std::string& key, Engine::Ref<TweenSet> set)
{
    if (ContainsKey(key))
        throw Engine::ArgumentFailure("An item with the same key has already been added.");
    keys.push_back(key);
    values.push_back(std::move(set));
}

bool TweenSetDictionary::ContainsKey(const std::string& key) const
{
    return IndexOf(key) >= 0;
}

bool TweenSetDictionary::ContainsValue(const Engine::Ref<TweenSet>& set) const
{
    return std::find(values.begin(), values.end(), set) != values.end();
}

bool TweenSetDictionary::TryGetValue(const std::string& key, Engine::Ref<TweenSet>& set) const
{
    const std::ptrdiff_t index = IndexOf(key);
    const bool found = index >= 0 && static_cast<std::size_t>(index) < values.size();
    set = found ? values[static_cast<std::size_t>(index)] : nullptr;
    return found;
}

bool TweenSetDictionary::Remove(const std::string& key)
{
    const std::ptrdiff_t index = IndexOf(key);
    if (index < 0)
        return false;
    keys.erase(keys.begin() + index);
    if (static_cast<std::size_t>(index) < values.size())
        values.erase(values.begin() + index);
    return true;
}

void TweenSetDictionary::Clear() noexcept
{
    keys.clear();
    values.clear();
}

void TweenSetDictionary::Describe(Engine::Fields<TweenSetDictionary>& fields)
{
    fields.Add("keys", &TweenSetDictionary::keys);
    fields.Add("values", &TweenSetDictionary::values);
}

} // namespace TweenExtension
