#pragma once

#include "base/Failure.h"
#include "base/Ref.h"
#include "lua/Convert.h"
#include "lua/ScriptRef.h"

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>

namespace Velk
{

/// The bag of named values handed to a view when it opens. Contexts come from a pool of the running player:
/// `Get` takes an empty one, `Release` empties it and gives it back (a context already back is left alone). A
/// view root releases the contexts it no longer needs; whoever else keeps one must not release it. Values are
/// script values; callers inside the client may read them as a type of their own. Main thread only.
class UIContext : public std::enable_shared_from_this<UIContext>
{
public:
    static Engine::Ref<UIContext> Get();
    /// A pooled context holding every key of `values` (turned into text) with its value; nil gives an empty one.
    static Engine::Ref<UIContext> Get(const Engine::Lua::ScriptTable& values);
    /// A pooled context holding a copy of every entry of `values`.
    static Engine::Ref<UIContext> Get(const std::unordered_map<std::string, Engine::Lua::ScriptRef>& values);
    /// Returns `context` to the pool; null is ignored.
    static void Release(const Engine::Ref<UIContext>& context);

    /// The value, or nil when absent.
    Engine::Lua::ScriptRef Get(const std::string& name) const;
    /// Whether the name is present, and its value.
    std::tuple<bool, Engine::Lua::ScriptRef> TryGet(const std::string& name) const;
    UIContext& Set(const std::string& name, Engine::Lua::ScriptRef value);
    UIContext& Remove(const std::string& name);
    bool Contains(const std::string& name) const;

    /// The value as a `T`: the default of `T` when absent or nil. A value of another type is an
    /// InvalidCastFailure that names the key.
    template <class T>
    T GetAs(const std::string& name) const
    {
        return As<T>(name, Get(name));
    }
    /// Whether the name is present, and its value as a `T` (the default of `T` when absent or nil).
    template <class T>
    std::tuple<bool, T> TryGetAs(const std::string& name) const
    {
        const auto found = m_ValueDict.find(name);
        if (found == m_ValueDict.end())
            return {false, T{}};
        return {true, As<T>(name, found->second)};
    }

    std::size_t count() const noexcept { return m_ValueDict.size(); }
    void Clear() { m_ValueDict.clear(); }

private:
    template <class T>
    static int ReadInto(lua_State* L)
    {
        auto* out = static_cast<std::optional<T>*>(lua_touserdata(L, lua_upvalueindex(1)));
        out->emplace(Engine::Lua::Convert<T>::Check(L, 1));
        return 0;
    }

    // Converted inside a protected call: a conversion that the value does not fit raises a script error, which
    // becomes the cast failure here instead of leaving through the caller.
    template <class T>
    static T As(const std::string& name, const Engine::Lua::ScriptRef& value)
    {
        Engine::Lua::State* state = value.Owner();
        if (!value || !state)
            return T{};
        lua_State* L = state->L();
        const int top = lua_gettop(L);
        std::optional<T> out;
        lua_pushlightuserdata(L, &out);
        lua_pushcclosure(L, &ReadInto<T>, 1);
        value.Push(L);
        const bool nil = lua_isnil(L, top + 2);
        const bool fits = !nil && Engine::Lua::Convert<T>::Match(L, top + 2) && lua_pcall(L, 1, 0, 0) == LUA_OK;
        lua_settop(L, top);
        if (nil)
            return T{};
        if (!fits || !out)
            throw Engine::InvalidCastFailure("UIContext: the value of '" + name + "' is not of the type asked for");
        return std::move(*out);
    }

    std::unordered_map<std::string, Engine::Lua::ScriptRef> m_ValueDict;
};

} // namespace Velk
