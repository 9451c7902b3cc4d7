/*
 * Keeps one record per script function, found by the function's address, so that adapting it again
 * yields the callback already made.
 */
#include "lua/FunctionRecord.h"

#include "base/Failure.h"
#include "lua/State.h"
#include "lua/StateLink.h"

#include <fmt/format.h>

namespace Engine::Lua
{

FunctionRecord::FunctionRecord(ScriptRef function, const void* key, std::shared_ptr<StateLink> link)
    : m_Function(std::move(function)), m_Key(key), m_Link(std::move(link))
{
}

FunctionRecord::~FunctionRecord()
{
    // Runs before `m_Function` is released, so the entry goes while the address still belongs to
    // this function.
    m_Link->ForgetRecord(m_Key, this);
}

std::shared_ptr<FunctionRecord> FunctionRecord::Of(lua_State* L, int index)
{
    State& state = State::From(L);
    // While a record lives it holds its function, so the function's address names that function alone.
    const void* key = lua_topointer(L, index);
    if (auto found = state.Link()->FindRecord(key))
        return found;
    auto record = std::make_shared<FunctionRecord>(ScriptRef::At(L, index), key, state.Link());
    state.Link()->AddRecord(key, record);
    return record;
}

std::shared_ptr<void> FunctionRecord::Made(const std::string& type) const
{
    std::shared_ptr<void> made = m_Made.lock();
    // Type names are compared by address, so a type must pass the same long-lived string each
    // time. Once the callback has died, its type no longer counts.
    if (made && m_MadeType != &type)
        throw InvalidCastFailure(
            fmt::format("the script function is a {} already and cannot serve as a {}", *m_MadeType, type));
    return made;
}

void FunctionRecord::SetMade(const std::string& type, const std::shared_ptr<void>& callback)
{
    m_Made = callback;
    m_MadeType = &type;
}

} // namespace Engine::Lua
