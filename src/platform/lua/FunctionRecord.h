#pragma once

#include "lua/ScriptRef.h"

#include <lua.hpp>
#include <memory>
#include <string>

namespace Engine::Lua
{

class StateLink;

/// The one record of a script function that host callbacks were made from: a reference to the function and the
/// typed callback made from it. While a callback made from it lives, every adaptation of the same function finds
/// this record and so the same callback object; when the last one goes, the record goes and its reference is
/// released through the state's queue. Found and filled on the main thread; may die on any thread.
class FunctionRecord
{
public:
    FunctionRecord(ScriptRef function, const void* key, std::shared_ptr<StateLink> link);
    ~FunctionRecord();
    FunctionRecord(const FunctionRecord&) = delete;
    FunctionRecord& operator=(const FunctionRecord&) = delete;

    /// The record of the function at `index`, made if it has none.
    static std::shared_ptr<FunctionRecord> Of(lua_State* L, int index);

    const ScriptRef& Function() const noexcept { return m_Function; }
    const std::shared_ptr<StateLink>& Link() const noexcept { return m_Link; }

    /// The callback made from this function, or null. A callback of another type is a cast failure:
    /// a function serves one callback type.
    std::shared_ptr<void> Made(const std::string& type) const;
    void SetMade(const std::string& type, const std::shared_ptr<void>& callback);

private:
    ScriptRef m_Function;
    const void* m_Key;
    std::shared_ptr<StateLink> m_Link;
    std::weak_ptr<void> m_Made;
    const std::string* m_MadeType = nullptr;
};

} // namespace Engine::Lua
