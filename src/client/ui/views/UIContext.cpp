#include "client/ui/views/UIContext.h"

#include "base/Services.h"
#include "client/core/ObjectPool.h"
#include "client/ui/views/ScriptText.h"
#include "lua/State.h"

namespace Velk
{
namespace
{
using ContextRef = Engine::Ref<UIContext>;

struct ContextPoolState
{
    ObjectPool<ContextRef> pool{[] { return Engine::MakeRef<UIContext>(); }, nullptr,
                                [](const ContextRef& context)
                                {
                                    context->Clear();
                                }};
};

} // namespace

ContextRef UIContext::Get()
{
    return Engine::Service<ContextPoolState>().pool.Get();
}

ContextRef UIContext::Get(const Engine::Lua::ScriptTable& values)
{
    ContextRef context = Get();
    Engine::Lua::State* state = values.Owner();
    if (!state)
        return context;
    lua_State* L = state->L();
    const int top = lua_gettop(L);
    values.Push(L);
    lua_pushnil(L);
    while (lua_next(L, top + 1) != 0)
    {
        // tostring turns numbers into their usual text; a key that cannot be written as text is left out.
        if (std::optional<std::string> key = ScriptText(*state, -2))
            context->m_ValueDict[std::move(*key)] = Engine::Lua::ScriptRef::At(L, -1);
        lua_pop(L, 1);
    }
    lua_settop(L, top);
    return context;
}

ContextRef UIContext::Get(const std::unordered_map<std::string, Engine::Lua::ScriptRef>& values)
{
    ContextRef context = Get();
    context->m_ValueDict = values;
    return context;
}

void UIContext::Release(const ContextRef& context)
{
    if (context)
        Engine::Service<ContextPoolState>().pool.Release(context);
}

Engine::Lua::ScriptRef UIContext::Get(const std::string& name) const
{
    const auto found = m_ValueDict.find(name);
    return found == m_ValueDict.end() ? Engine::Lua::ScriptRef() : found->second;
}

std::tuple<bool, Engine::Lua::ScriptRef> UIContext::TryGet(const std::string& name) const
{
    const auto found = m_ValueDict.find(name);
    if (found == m_ValueDict.end())
        return {false, {}};
    return {true, found->second};
}

UIContext& UIContext::Set(const std::string& name, Engine::Lua::ScriptRef value)
{
    m_ValueDict[name] = std::move(value);
    return *this;
}

UIContext& UIContext::Remove(const std::string& name)
{
    m_ValueDict.erase(name);
    return *this;
}

bool UIContext::Contains(const std::string& name) const
{
    return m_ValueDict.contains(name);
}

} // namespace Velk
