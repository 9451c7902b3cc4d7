#pragma once

#include <lua.hpp>
#include <memory>

namespace Engine::Lua
{

class State;
class StateLink;

/// A script value held by host code through a registry reference: a table, a function or any other value.
/// Copies share the one reference; when the last copy goes, the reference is queued and released by
/// `State::ReleasePending`, so a reference may be dropped on any thread or after the state is closed.
/// An empty reference stands for nil. Pushing is main thread only.
class ScriptRef
{
public:
    ScriptRef() noexcept = default;

    /// A reference to the value at `index` of `L`'s stack; nil gives an empty reference.
    static ScriptRef At(lua_State* L, int index);

    explicit operator bool() const noexcept { return m_Holder != nullptr; }
    int Id() const noexcept;

    /// Pushes the value, or nil when the reference is empty or its state is gone. Returns the value's type.
    int Push(lua_State* L) const;
    /// Pushes onto the state's own main stack.
    int Push() const;

    /// The state the value lives in, or null when the reference is empty or the state is closed.
    State* Owner() const noexcept;

    /// True for copies of one reference.
    friend bool operator==(const ScriptRef& a, const ScriptRef& b) noexcept { return a.m_Holder == b.m_Holder; }

private:
    struct Holder
    {
        Holder(std::shared_ptr<StateLink> owner, int id) : link(std::move(owner)), reference(id) {}
        ~Holder();
        Holder(const Holder&) = delete;
        Holder& operator=(const Holder&) = delete;
        std::shared_ptr<StateLink> link;
        int reference;
    };

    std::shared_ptr<Holder> m_Holder;
};

/// A reference that holds a script table (or nothing).
class ScriptTable : public ScriptRef
{
public:
    ScriptTable() noexcept = default;
    /// The table at `index`; nil gives an empty reference, any other kind is an argument failure.
    static ScriptTable At(lua_State* L, int index);

private:
    explicit ScriptTable(ScriptRef ref) noexcept : ScriptRef(std::move(ref)) {}
};

/// A reference that holds a script function (or nothing).
class ScriptFunction : public ScriptRef
{
public:
    ScriptFunction() noexcept = default;
    /// The function at `index`; nil gives an empty reference, any other kind is an argument failure.
    static ScriptFunction At(lua_State* L, int index);

private:
    explicit ScriptFunction(ScriptRef ref) noexcept : ScriptRef(std::move(ref)) {}
};

} // namespace Engine::Lua
