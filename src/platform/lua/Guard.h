#pragma once

#include "base/Failure.h"

#include <exception>
#include <lua.hpp>
#include <string>

namespace Engine::Lua
{

/// Raises `text` as a script error; never returns.
[[noreturn]] void RaiseScriptError(lua_State* L, const std::string& text);

/// Runs host code inside a C function that a script called. A failure (or any std::exception) becomes a script
/// error carrying its full text. Script errors raised inside pass through untouched: they are Lua's own
/// unwinding, which nothing here may stop.
template <class Body>
int Guard(lua_State* L, Body&& body)
{
    std::string failure;
    try
    {
        return body();
    }
    catch (const Failure& caught)
    {
        failure = caught.FullText();
    }
    catch (const std::exception& caught)
    {
        failure = caught.what();
    }
    RaiseScriptError(L, failure);
}

} // namespace Engine::Lua
