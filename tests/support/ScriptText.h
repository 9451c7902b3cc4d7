#pragma once

#include "lua/State.h"

#include <gtest/gtest.h>
#include <string>

namespace Testing
{

/// The text of `expression` through tostring in `state`, or "<script error>" when it raises one; leaves the stack
/// as it found it.
inline std::string EvalText(Engine::Lua::State& state, const std::string& expression)
{
    const int top = state.Top();
    if (!state.DoChunk("return tostring(" + expression + ")", "=test", 1))
        return "<script error>";
    std::string text = lua_tostring(state.L(), -1);
    lua_settop(state.L(), top);
    return text;
}

/// The message of the error that `code` raises in `state`, or "<no error>".
inline std::string ErrorText(Engine::Lua::State& state, const std::string& code)
{
    return EvalText(state, "select(2, pcall(function() " + code + "\n end)) or '<no error>'");
}

/// Runs `code` in `state`; the running test fails, showing the chunk, when it raises a script error.
inline void ExpectRuns(Engine::Lua::State& state, const std::string& code)
{
    const std::string error = ErrorText(state, code);
    if (error != "<no error>")
        ADD_FAILURE() << error << "\nin the chunk:\n" << code;
}

} // namespace Testing
