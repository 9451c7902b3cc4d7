#pragma once

#include "base/Ref.h"
#include "lua/ScriptRef.h"

#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>

namespace Velk
{

/// The bag of named values handed to a view when it opens. Contexts come from a pool of the running player:
/// `Get` takes an empty one, `Release` empties it and gives it back (a context already back is left alone). A
/// view root releases the contexts it no longer needs; whoever else keeps one must not release it. Values are
/// script values. Main thread only.
class UIContext : public std::enable_shared_from_this<UIContext>
{
public:
    static Engine::Ref<UIContext> Get();
    /// A pooled context holding every key of `values` (turned into text) with its value; nil gives an empty one.
    static Engine::Ref<UIContext> Get(const Engine::Lua::ScriptTable& values);
    /// Returns `context` to the pool; null is ignored.
    static void Release(const Engine::Ref<UIContext>& context);

    /// The value, or nil when absent.
    Engine::Lua::ScriptRef Get(const std::string& name) const;
    /// Whether the name is present, and its value.
    std::tuple<bool, Engine::Lua::ScriptRef> TryGet(const std::string& name) const;
    UIContext& Set(const std::string& name, Engine::Lua::ScriptRef value);
    UIContext& Remove(const std::string& name);
    bool Contains(const std::string& name) const;

    std::size_t count() const noexcept { return m_ValueDict.size(); }
    void Clear() { m_ValueDict.clear(); }

private:
    std::unordered_map<std::string, Engine::Lua::ScriptRef> m_ValueDict;
};

} // namespace Velk
